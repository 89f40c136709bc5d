#include "app/forms.h"

namespace tess::app {

Forms::Forms(ui::FormHost& host, const platform::Services& services,
             const office::OfficeServices& office, shell::Navigator& navigator,
             platform::WindowFinder& finder)
    : menu_(host, services, navigator, finder),
      info_(host, services, navigator),
      selfCross_(host, services, navigator),
      cross_(host, services, office, navigator),
      testCross_(host, services, navigator),
      phage_(host, services, navigator),
      protein_(host, services, navigator),
      segregation_(host, services, navigator),
      colourVision_(host, services, office, navigator),
      questionBank_(host, services, office, navigator) {
  using shell::Destination;
  navigator.setMenu(&menu_);
  navigator.setForm(Destination::Information, &info_);
  navigator.setForm(Destination::Cross, &cross_);
  navigator.setForm(Destination::SelfCross, &selfCross_);
  navigator.setForm(Destination::TestCross, &testCross_);
  navigator.setForm(Destination::Phage, &phage_);
  navigator.setForm(Destination::Protein, &protein_);
  navigator.setForm(Destination::Segregation, &segregation_);
  navigator.setForm(Destination::ColourVision, &colourVision_);
  navigator.setForm(Destination::QuestionBank, &questionBank_);
}

std::vector<ui::Form*> Forms::all() {
  return {&menu_,  &info_,    &selfCross_,   &cross_,        &testCross_,
          &phage_, &protein_, &segregation_, &colourVision_, &questionBank_};
}

}  // namespace tess::app
