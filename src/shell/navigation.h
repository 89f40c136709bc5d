#pragma once
// The moves between the main menu and the other forms.

#include <map>

#include "platform/services.h"
#include "ui/form.h"

namespace tess::shell {

// The places a menu control leads to.
enum class Destination {
  Phage,         // 侵染实验
  Protein,       // 蛋白质的表达
  Segregation,   // 分离定理
  ColourVision,  // 色觉实验室
  Cross,         // 杂交实验
  SelfCross,     // 遗传
  TestCross,     // 测交实验
  QuestionBank,  // 遗传题库
  Information,   // 软件信息
};

class Navigator {
 public:
  explicit Navigator(const platform::Services& services) : services_(services) {}

  void setMenu(ui::Form* menu) { menu_ = menu; }
  // A destination with no form yet leads nowhere.
  void setForm(Destination destination, ui::Form* form) { forms_[destination] = form; }
  ui::Form* form(Destination destination) const;

  // Unloads the menu and shows the destination; `loadFirst` loads it before
  // showing it. The phage demonstration is announced by the click sound.
  void OpenFromMainMenu(Destination destination, bool loadFirst = false);

  // Leaves `form` for the menu; `stopMusic` for the forms that have music.
  // Run by a form's return button and by its unload handler alike.
  void ReturnToMainMenu(ui::Form& form, bool stopMusic);

 private:
  const platform::Services& services_;
  ui::Form* menu_ = nullptr;
  std::map<Destination, ui::Form*> forms_;
};

}  // namespace tess::shell
