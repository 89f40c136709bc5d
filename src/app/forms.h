#pragma once

#include <vector>

#include "cross/form/cross_form.h"
#include "demos/colour_vision/form/colour_vision_form.h"
#include "demos/phage/form/phage_form.h"
#include "demos/protein/form/protein_form.h"
#include "demos/segregation/form/segregation_form.h"
#include "question_bank/form/question_bank_form.h"
#include "selfcross/form/selfcross_form.h"
#include "shell/info_form.h"
#include "shell/main_menu.h"
#include "shell/navigation.h"
#include "testcross/form/testcross_form.h"

namespace tess::app {

// Every form of the program, each set up as the menu's destination for its
// button, so that the program and the tests that drive all of it wire them
// in one place.
class Forms {
 public:
  Forms(ui::FormHost& host, const platform::Services& services,
        const office::OfficeServices& office, shell::Navigator& navigator,
        platform::WindowFinder& finder);
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  shell::MainMenu& menu() { return menu_; }
  // The menu first, then every form it opens.
  std::vector<ui::Form*> all();

 private:
  shell::MainMenu menu_;
  shell::InfoForm info_;
  selfcross::SelfCrossForm selfCross_;
  cross::CrossForm cross_;
  testcross::TestCrossForm testCross_;
  phage::PhageForm phage_;
  protein::ProteinForm protein_;
  segregation::SegregationForm segregation_;
  colour_vision::ColourVisionForm colourVision_;
  question_bank::QuestionBankForm questionBank_;
};

}  // namespace tess::app
