#pragma once
// The main menu 主选届面: the hub that opens every laboratory.

#include <memory>

#include "platform/instance_link.h"
#include "shell/navigation.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tess::shell {

// The main window's title, by which a second instance finds the first.
inline const QString ProductTitle = QStringLiteral("Tessaline");

class MainMenu final : public ui::Form {
 public:
  MainMenu(ui::FormHost& host, const platform::Services& services, Navigator& navigator,
           platform::WindowFinder& finder);

  // The whole load handler: a second instance raises the first one's menu
  // and ends here, before any window shows.
  void SingleInstanceCheck();

 protected:
  void createControls(QWidget* window) override;
  void destroyControls() override { c.reset(); }
  void onLoad() override { SingleInstanceCheck(); }

 private:
  struct Controls {
    ui::Picture* Image45;
    ui::JCButton* Image1;
    ui::JCButton* Image2;
    ui::JCButton* Image3;
    ui::JCButton* Image4;
    ui::JCButton* Image5;
    ui::JCButton* Image6;
    ui::JCButton* Image7;
    ui::JCButton* Image8;
    ui::JCButton* Image9;
    ui::JCButton* Image10;
    ui::Label* Label1;
    ui::Label* Label2;
  };

  void onImage7Click();

  Navigator& navigator_;
  platform::WindowFinder& finder_;
  std::unique_ptr<Controls> c;
};

}  // namespace tess::shell
