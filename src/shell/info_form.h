#pragma once
// The information form 软件信息: the scientist, the aim and the laboratories.

#include <memory>

#include "shell/navigation.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tess::shell {

class InfoForm final : public ui::Form {
 public:
  // The biography, cut in mid-word across the two labels.
  static const QString kBiographyFirst;
  static const QString kBiographyRest;
  static const QString kAim;

  InfoForm(ui::FormHost& host, const platform::Services& services, Navigator& navigator);

 protected:
  void createControls(QWidget* window) override;
  void destroyControls() override { c.reset(); }
  void onUnload() override;

 private:
  struct Controls {
    ui::Picture* Image45;
    ui::Label* Label6;
    ui::Label* Label8;
    ui::Label* Label9;
    ui::Label* Label7;
    ui::JCButton* Image3;
  };

  Navigator& navigator_;
  std::unique_ptr<Controls> c;
};

}  // namespace tess::shell
