#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "ui/controls.h"

namespace tess::shell {
namespace {

using testing::clickOn;
using testing::control;

struct Navigation : testing::ShellFixture {};

TEST_F(Navigation, TheMenuOpensWithTheProductTitleAndItsControls) {
  menu.show();
  QWidget* w = shownWindow();
  ASSERT_EQ(w, menu.window());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Tessaline"));
  // 800 by 588 pixels is the design's 12000 by 8820 twips at 15 twips per pixel.
  EXPECT_EQ(w->size(), QSize(800, 588));
  // Showing the menu searches once, by the product title, for an earlier instance's window.
  EXPECT_EQ(finder.searches, QStringList{QStringLiteral("Tessaline")});
  const std::pair<const char*, const char*> captions[] = {
      {"Image1", "噬菌体侵染细菌实验"}, {"Image2", "DNA复制转录与翻译"},
      {"Image3", "性状分离比模拟实验"}, {"Image9", "人类色盲检测实验室"},
      {"Image4", "豌豆杂交模拟实验室"}, {"Image5", "豌豆自交模拟实验室"},
      {"Image6", "豌豆测交模拟实验室"}, {"Image10", "遗传学自学测试题库"},
      {"Image8", "软件信息"},           {"Image7", "退出程序"}};
  for (const auto& [name, caption] : captions) {
    auto* button = control<ui::JCButton>(w, name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->text(), QString::fromUtf8(caption));
  }
  // 6600, 2880, 3810 and 735 twips divided by 15 give 440, 192, 254 and 49 pixels.
  EXPECT_EQ(control<ui::JCButton>(w, "Image4")->geometry(), QRect(440, 192, 254, 49));
  EXPECT_EQ(control<ui::Label>(w, "Label1")->caption(),
            QStringLiteral(
                "说明：本软件用于Orlimo遗传定律自主学习用，点击相应按钮进入对应模块进行学习。"));
}

TEST_F(Navigation, EachButtonLeadsToItsFormAndBackOnce) {
  const std::pair<const char*, Destination> table[] = {
      {"Image1", Destination::Phage},       {"Image2", Destination::Protein},
      {"Image3", Destination::Segregation}, {"Image9", Destination::ColourVision},
      {"Image4", Destination::Cross},       {"Image5", Destination::SelfCross},
      {"Image6", Destination::TestCross},   {"Image10", Destination::QuestionBank}};
  menu.show();
  // For each button, clicking unloads the menu and loads its form once. Closing the form unloads
  // it once and loads the menu again, and that menu load repeats the window search, so the search
  // count grows by exactly one.
  for (const auto& [button, destination] : table) {
    SCOPED_TRACE(button);
    testing::StandInForm& target = *standIns.at(destination);
    clickOn(control(menu.window(), button));
    EXPECT_FALSE(menu.isLoaded());
    EXPECT_EQ(shownWindow(), target.window());
    EXPECT_EQ(target.loads, 1);

    const int searches = finder.searches.size();
    testing::closeBox(target.window());
    EXPECT_EQ(target.unloads, 1);
    EXPECT_EQ(shownWindow(), menu.window());
    EXPECT_EQ(finder.searches.size(), searches + 1) << "the menu loads once on the way back";
    // Resets the counters so the next button's checks start from zero.
    target.loads = target.unloads = 0;
  }
  // No step of the round trips ends the program.
  EXPECT_EQ(quitCode, -1);
}

TEST_F(Navigation, ThePhageButtonPlaysTheClickSoundFirst) {
  menu.show();
  clickOn(control(menu.window(), "Image1"));
  // A single click plays exactly one sound file.
  EXPECT_EQ(fakes.wave.played, QStringList{QStringLiteral("/opt/lab/music/9.wav")});
}

// A button whose form is still to come keeps the menu; the phage button
// is heard all the same.
TEST_F(Navigation, AButtonWithoutItsFormKeepsTheMenu) {
  const std::pair<const char*, Destination> table[] = {{"Image1", Destination::Phage},
                                                       {"Image2", Destination::Protein}};
  menu.show();
  for (const auto& [button, destination] : table) {
    SCOPED_TRACE(button);
    // With no form for the destination, the click leaves the menu shown. The phage button still
    // plays its one sound, and the protein button plays none.
    navigator.setForm(destination, nullptr);
    fakes.wave.played.clear();
    clickOn(control(menu.window(), button));
    EXPECT_EQ(shownWindow(), menu.window());
    EXPECT_EQ(fakes.wave.played.size(), destination == Destination::Phage ? 1 : 0);
  }
  EXPECT_EQ(quitCode, -1);
}

TEST_F(Navigation, OnlyThePhageButtonPlaysASound) {
  menu.show();
  clickOn(control(menu.window(), "Image5"));
  EXPECT_TRUE(fakes.wave.played.isEmpty());
}

TEST_F(Navigation, TheCreditsLineOpensTheQuestionBank) {
  menu.show();
  // The credits label is clickable and leads to the same form as Image10.
  clickOn(control(menu.window(), "Label2"));
  EXPECT_EQ(shownWindow(), standIns.at(Destination::QuestionBank)->window());
}

TEST_F(Navigation, ExitButtonEndsTheProgram) {
  menu.show();
  // The exit button unloads the menu, sets quit code 0 and leaves no window shown.
  clickOn(control(menu.window(), "Image7"));
  EXPECT_FALSE(menu.isLoaded());
  EXPECT_EQ(quitCode, 0);
  EXPECT_EQ(shownWindow(), nullptr);
}

TEST_F(Navigation, TheMenusCloseBoxEndsTheProgram) {
  menu.show();
  // Closing the menu itself ends the program, whereas closing any other form returns to the menu,
  // as checked above.
  testing::closeBox(menu.window());
  EXPECT_EQ(quitCode, 0);
  EXPECT_EQ(shownWindow(), nullptr);
}

TEST_F(Navigation, ASecondInstanceRaisesTheFirstAndEndsBeforeShowingAnything) {
  // With an earlier instance reported, showing the menu raises that instance's window, handle 42,
  // and quits with code 0 before any window of its own appears.
  finder.previous = true;
  menu.show();
  EXPECT_EQ(finder.raised, std::vector<quintptr>{42});
  EXPECT_EQ(quitCode, 0);
  EXPECT_EQ(shownWindow(), nullptr);
}

TEST_F(Navigation, TheInformationButtonOpensTheInformationForm) {
  // Opens the information form by clicking Image8 on the menu.
  openFromMenu(info, "Image8");
  QWidget* w = info.window();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Orlimo简介及软件信息"));
  EXPECT_EQ(control<ui::JCButton>(w, "Image3")->text(), QStringLiteral("返回 主选"));
}

TEST_F(Navigation, TheBiographyReadsAsOneTextCutInMidWord) {
  EXPECT_TRUE(InfoForm::kBiographyFirst.startsWith(QStringLiteral("    Orlimo")));
  // The last word of the first label ("绿色种") goes on as "子" in the second.
  EXPECT_TRUE(InfoForm::kBiographyFirst.endsWith(QStringLiteral("绿色种")));
  EXPECT_TRUE(InfoForm::kBiographyRest.startsWith(QStringLiteral("子")));
  // After a CRLF and a four-space indent, the rest of the text lists the program's modules.
  EXPECT_TRUE(InfoForm::kBiographyRest.contains(QStringLiteral(
      "\r\n    "
      "软件提供了《DNA是主要的遗传物质—噬菌体侵染细菌实验》、《基因决定生物性状——基因的复制、转录与"
      "翻译》、"
      "《一对相对性状杂合子的性状分离比模拟实验》、《自交模拟实验平台》、《测交模拟实验平台》、"
      "《杂交模拟实验平台》以及《人类色盲检测平台》。")));
  // The aim text must match exactly, including its four-space indent.
  EXPECT_EQ(InfoForm::kAim, QStringLiteral("    "
                                           "本软件旨在通过自主使用软件对上述内容进行模拟，体会两大"
                                           "遗传定律的主要内容，并通过学习了解遗传的本质。"));
}

}  // namespace
}  // namespace tess::shell
