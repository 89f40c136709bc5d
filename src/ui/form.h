#pragma once
// The life of a form. A form object lives for the whole run; its window and
// controls exist only while it is loaded. Loading creates the controls with
// their design values and runs the load handler; unloading runs the unload
// handler and destroys them. Fields of the form survive. Load, show and
// unload run at once, nested inside whatever handler asked for them.

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/services.h"

namespace tess::ui {

class Form;

// The set of forms of one run; the program ends when the handler that
// unloaded the last form is done and no form is loaded.
class FormHost {
 public:
  explicit FormHost(std::function<void(int)> quit);

  int loadedCount() const { return loaded_; }
  // Ends the program at once: every form is hidden and the loop is left.
  void endProgram(int code = 0);
  bool ending() const { return ending_; }

 private:
  friend class Form;
  void formLoaded() { ++loaded_; }
  void formUnloaded();

  std::function<void(int)> quit_;
  int loaded_ = 0;
  bool ending_ = false;
  // Carries the pending end, which goes with the host.
  QObject lifetime_;
};

class Form {
 public:
  // `name` is the form's own name, `clientTwips` its client area.
  Form(FormHost& host, const platform::Services& services, QString name, QString caption,
       QSize clientTwips);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const QString& name() const { return name_; }
  bool isLoaded() const { return window_ != nullptr; }
  // The window while loaded, else nullptr.
  QWidget* window() const { return window_; }

  void load();
  void show();
  void unload();

  QString caption() const;
  void setCaption(const QString& caption);

 protected:
  // Builds the controls on `window` with their design values.
  virtual void createControls(QWidget* window) = 0;
  // Forgets the controls; the widgets themselves go with the window.
  virtual void destroyControls() = 0;
  virtual void onLoad() {}
  virtual void onUnload() {}

  FormHost& host() { return host_; }
  const platform::Services& services() const { return services_; }

 private:
  friend class FormWindow;
  const platform::Services& services_;
  FormHost& host_;
  QString name_;
  QString designCaption_;
  QSize clientTwips_;
  QWidget* window_ = nullptr;
  bool unloading_ = false;
};

// A form whose controls live in one struct `c`: made before the controls are
// laid out at each load, dropped at unload.
template <class Controls>
class FormWith : public Form {
 public:
  using Form::Form;

 protected:
  // Lays out the controls on `window` with their design values, into `c`.
  virtual void layOutControls(QWidget* window) = 0;

  std::unique_ptr<Controls> c;

 private:
  void createControls(QWidget* window) final {
    c = std::make_unique<Controls>();
    layOutControls(window);
  }
  void destroyControls() final { c.reset(); }
};

}  // namespace tess::ui
