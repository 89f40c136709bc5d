#include "shell/navigation.h"

#include "shell/sounds.h"

namespace tess::shell {

ui::Form* Navigator::form(Destination destination) const {
  const auto it = forms_.find(destination);
  return it == forms_.end() ? nullptr : it->second;
}

void Navigator::OpenFromMainMenu(Destination destination, bool loadFirst) {
  // The click is heard even where the demonstration is not there yet.
  if (destination == Destination::Phage) PlayWave(services_, ClickSound(services_));
  ui::Form* target = form(destination);
  if (!target) return;
  menu_->unload();
  if (loadFirst) target->load();
  target->show();
}

void Navigator::ReturnToMainMenu(ui::Form& form, bool stopMusic) {
  if (stopMusic) StopBackgroundMusic(services_);
  form.unload();
  menu_->show();
}

}  // namespace tess::shell
