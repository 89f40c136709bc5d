#pragma once
// The main menu 主选届面: the hub that opens every laboratory.

#include <memory>

#include "platform/services.h"
#include "shell/navigation.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tess::shell {

// The main window's title, by which a second instance finds the first.
inline const QString ProductTitle = QStringLiteral("Tessaline");

// The controls of MainMenu, made at each load.
struct MainMenuControls {
  ui::Picture* Image45 = nullptr;
  ui::JCButton* Image1 = nullptr;
  ui::JCButton* Image2 = nullptr;
  ui::JCButton* Image3 = nullptr;
  ui::JCButton* Image4 = nullptr;
  ui::JCButton* Image5 = nullptr;
  ui::JCButton* Image6 = nullptr;
  ui::JCButton* Image7 = nullptr;
  ui::JCButton* Image8 = nullptr;
  ui::JCButton* Image9 = nullptr;
  ui::JCButton* Image10 = nullptr;
  ui::Label* Label1 = nullptr;
  ui::Label* Label2 = nullptr;
};

class MainMenu final : public ui::FormWith<MainMenuControls> {
 public:
  MainMenu(ui::FormHost& host, const platform::Services& services, Navigator& navigator,
           platform::WindowFinder& finder);

  // The whole load handler: a second instance raises the first one's menu
  // and ends here, before any window shows.
  void SingleInstanceCheck();

 protected:
  void layOutControls(QWidget* window) override;
  void onLoad() override { SingleInstanceCheck(); }

 private:
  void onImage7Click();

  Navigator& navigator_;
  platform::WindowFinder& finder_;
};

}  // namespace tess::shell
