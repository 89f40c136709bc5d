// Every form goes back to the menu by its return button and by its close box
// alike: the menu shows again, loaded once, and the program runs on.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <tuple>

#include "app/forms.h"
#include "office_fakes.h"
#include "shell_fixture.h"

namespace tess {
namespace {

using shell::Destination;
using Way = testing::ShellFixture::Way;

struct Exit {
  const char* name;
  Destination destination;
  const char* menuButton;
  const char* returnButton;
  // How often leaving by the return button stops and closes the music: the
  // forms with music stop it at the button and again as they unload. The
  // close box stops it once at most.
  int buttonStops;
};

void PrintTo(const Exit& exit, std::ostream* os) { *os << exit.name; }

const Exit kExits[] = {
    {"Information", Destination::Information, "Image8", "Image3", 1},
    {"Phage", Destination::Phage, "Image1", "Image7", 0},
    {"Protein", Destination::Protein, "Image2", "Image5", 0},
    {"Segregation", Destination::Segregation, "Image3", "Image5", 2},
    {"ColourVision", Destination::ColourVision, "Image9", "Image3", 0},
    {"Cross", Destination::Cross, "Image4", "Image6", 2},
    {"SelfCross", Destination::SelfCross, "Image5", "Image6", 0},
    {"TestCross", Destination::TestCross, "Image6", "Image6", 0},
    {"QuestionBank", Destination::QuestionBank, "Image10", "Image2", 0},
};

struct ReturnToMenu : testing::ShellFixture, ::testing::WithParamInterface<std::tuple<Exit, Way>> {
  // The program's forms behind the fixture's own menu, whose loads the
  // finder counts.
  ReturnToMenu() { navigator.setMenu(&menu); }

  QTemporaryDir dir;
  testing::FakeOffice office{fakes, dir.filePath(QStringLiteral("docs"))};
  app::Forms forms{host, fakes.services, office.services, navigator, finder};
};

TEST_P(ReturnToMenu, ShowsTheMenuOnce) {
  const auto& [exit, way] = GetParam();
  ui::Form& form = *navigator.form(exit.destination);
  openFromMenu(form, exit.menuButton);
  fakes.midi.commands.clear();
  const auto said = fakes.messages.shown.size();
  const auto searches = finder.searches.size();
  leave(form, exit.returnButton, way);
  EXPECT_FALSE(form.isLoaded());
  EXPECT_EQ(shownWindow(), menu.window());
  EXPECT_EQ(finder.searches.size(), searches + 1) << "the menu loads once";
  EXPECT_EQ(quitCode, -1);
  QStringList stops;
  for (int n = way == Way::Button ? exit.buttonStops : std::min(exit.buttonStops, 1); n > 0; --n)
    stops << QStringLiteral("stop midi") << QStringLiteral("close midi");
  EXPECT_EQ(fakes.midi.commands, stops);
  EXPECT_EQ(fakes.messages.shown.size(), said) << "leaving says nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ReturnToMenu,
                         ::testing::Combine(::testing::ValuesIn(kExits),
                                            ::testing::ValuesIn(testing::ShellFixture::kBothWays)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  testing::ShellFixture::wayTestName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tess
