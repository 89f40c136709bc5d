/*
 * Drives the phage form through the shell fixture, whose fakes record timers, sounds, message
 * boxes and MIDI. The form is opened from the menu, and the tests check its layout and question
 * captions, the frame-by-frame animation, quiz marking, and leaving and reopening it. Most tests
 * first call open(), then click picture buttons by control name and advance the fake clock. The
 * shown picture is compared against the numbered frame resources, and the count of enabled timers
 * shows whether the animation is running.
 */
#include "demos/phage/form/phage_form.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "layout.h"
#include "print_qt.h"
#include "shell/sounds.h"
#include "shell_fixture.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace tess::phage {
namespace {

using platform::MessageIcon;
using testing::clickOn;
using testing::control;

// Converted to the same format image1() returns, so that the two compare pixel for pixel.
QImage frame(int n) {
  return QImage(QStringLiteral(":/art/phage/%1.png").arg(n)).convertToFormat(QImage::Format_ARGB32);
}

// The status caption expected right after opening, and again after reopening.
const QString kHint = QStringLiteral("提示：请点击相关按钮观看分步演示及连续演示。");

struct PhageLab : testing::ShellFixture {
  // Registers this form with the navigator so that opening from the menu and leaving it route
  // through this fixture's form.
  PhageLab() { navigator.setForm(shell::Destination::Phage, &form); }

  // The student opens the demonstration from the menu.
  void open() { openFromMenu(form, "Image1"); }

  QWidget* w() const { return form.window(); }
  void click(const char* button) { clickOn(control(w(), button)); }
  QImage image1() const {
    return control<ui::Picture>(w(), "Image1")
        ->picture()
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
  }
  QString status() const { return control<ui::Label>(w(), "Label1")->caption(); }
  QComboBox* answers(int k) const {
    // The answer lists form a control array, so the name carries the index, for example
    // "Combo1(2)" for the third question.
    return control<QComboBox>(w(), QStringLiteral("Combo1(%1)").arg(k).toLatin1().constData());
  }
  void tick() { fakes.timers.advance(300); }

  // Ticks `frames` times, expecting each of them in turn, 300 ms apart.
  void expectFrames(const std::vector<int>& frames) {
    for (int n : frames) {
      const QImage before = image1();
      // Checking at 299 ms and then at 300 ms pins the interval: a timer that fired early, or one
      // that needed more than 300 ms, fails here. When a frame is held, the picture does not
      // change and the first check passes anyway.
      fakes.timers.advance(299);
      EXPECT_EQ(image1(), before) << "not before its tick, frame " << n;
      fakes.timers.advance(1);
      EXPECT_EQ(image1(), frame(n)) << "frame " << n;
      // A running animation must use exactly one timer, even after a step was switched in the
      // middle.
      EXPECT_EQ(fakes.timers.enabledCount(), 1);
    }
  }

  // Declared as a member so that it is built after the fixture base, whose host, services and
  // navigator it needs. The constructor body registers it only after that.
  PhageForm form{host, fakes.services, navigator};
};

// Both ends are included, so run(24, 31) gives eight frames. When first is greater than last, the
// list is empty.
std::vector<int> run(int first, int last) {
  std::vector<int> frames;
  for (int n = first; n <= last; ++n) frames.push_back(n);
  return frames;
}

// --- The load ------------------------------------------------------------

TEST_F(PhageLab, OpensAfterTheClickSoundStillOnFrameOne) {
  open();
  // Opening plays only the click sound, once.
  EXPECT_EQ(fakes.wave.played, QStringList{shell::ClickSound(fakes.services)});
  EXPECT_EQ(w()->windowTitle(), QStringLiteral("噬菌体侵染实验"));
  // The form is sized in twips; Image45 in the layout table covers this same 12000 by 9072 area.
  EXPECT_EQ(w()->size(), ui::twipsSize(12000, 9072));
  EXPECT_EQ(image1(), frame(1));
  EXPECT_EQ(status(), kHint);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_NE(answers(k), nullptr);
    EXPECT_FALSE(answers(k)->isEditable());
    ASSERT_EQ(answers(k)->count(), 4);
    // The items are the single letters A to D.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(answers(k)->itemText(i), QString(QChar(u'A' + i)));
    EXPECT_EQ(answers(k)->currentIndex(), -1) << "nothing chosen";
    EXPECT_EQ(answers(k)->currentText(), QString());
  }
  // Three seconds with no button pressed shows that no timer starts on its own.
  fakes.timers.advance(3000);
  EXPECT_EQ(fakes.timers.enabledCount(), 0) << "no timer until a step button";
  EXPECT_EQ(image1(), frame(1));
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(fakes.midi.commands.isEmpty());
}

TEST_F(PhageLab, ControlsStandWhereTheDesignPutsThem) {
  open();
  // Each entry gives a control name, its rectangle in twips as left, top, width and height, and
  // its caption, or nullptr where none is given.
  const testing::Placed table[] = {
      {"Image45", {0, 0, 12000, 9072}, nullptr},
      {"Image1", {870, 2700, 4060, 2830}, nullptr},
      {"Label1", {750, 5775, 4095, 615}, "提示：请点击相关按钮观看分步演示及连续演示。"},
      {"Image2", {840, 6840, 1260, 495}, "吸附演示"},
      {"Image3", {2280, 6840, 1260, 495}, "注入演示"},
      {"Image4", {3720, 6840, 1260, 495}, "复制装配"},
      {"Image5", {840, 7680, 1260, 495}, "释放演示"},
      {"Image6", {2280, 7680, 1260, 495}, "连续演示"},
      {"Image7", {3720, 7680, 1260, 495}, "返回主选"},
      {"Label2", {5640, 2520, 5655, 1575}, nullptr},
      {"Combo1(0)", {9000, 3360, 855, 300}, nullptr},
      {"Image8", {9960, 3360, 1260, 500}, "批改答案"},
      {"Label3", {5640, 4080, 5660, 1700}, nullptr},
      {"Combo1(1)", {9000, 5280, 855, 300}, nullptr},
      {"Image9", {9960, 5280, 1260, 500}, "批改答案"},
      {"Label4", {5640, 5880, 5660, 2170}, nullptr},
      {"Combo1(2)", {9000, 7440, 855, 300}, nullptr},
      {"Image10", {9960, 7440, 1260, 500}, "批改答案"},
      {"Label11", {5760, 8640, 6135, 375}, nullptr},
  };
  // The callback runs for each placed widget; only the JCButton controls get the colour and font
  // checks.
  testing::expectLayout(w(), table, [](QWidget* widget, const testing::Placed&) {
    if (auto* button = qobject_cast<ui::JCButton*>(widget)) {
      EXPECT_EQ(button->backColor(), QColor(0, 192, 192));
      EXPECT_EQ(button->foreColor(), QColor(Qt::white));
      EXPECT_EQ(button->font().family(), QStringLiteral("Tahoma"));
      EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8.4);
    }
  });
  for (const char* label : {"Label2", "Label3", "Label4"}) {
    EXPECT_EQ(control(w(), label)->font().family(), QStringLiteral("微软雅黑")) << label;
    EXPECT_DOUBLE_EQ(control(w(), label)->font().pointSizeF(), 10.8) << label;
  }
}

// The choice lines keep their runs of blanks; single carriage returns part
// the lines and are shown as line breaks.
TEST_F(PhageLab, QuestionsCarryTheirCaptionsLineByLine) {
  open();
  const QStringList expected[] = {
      {QStringLiteral("1.用一个32P标记的噬菌体侵染细菌。若该细菌解体后释放出32个大小、形状一样的"
                      "噬菌体，则其中含有32P的噬菌体有："),
       QStringLiteral("A.0个            B.2个    "), QStringLiteral("C.30个           D.32个 ")},
      {QStringLiteral(
           "2.科学家通过T2噬菌体侵染细菌的实验证明DNA是遗传物质，实验包括4个步骤：①培养"
           "噬菌体，②35S和32P标记噬菌体，③放射性检测，④离心分离。实验步骤的先后顺序为："),
       QStringLiteral("A.①②④③       B.④②①③   "), QStringLiteral("C.②①④③       D.②①③④  ")},
      {QStringLiteral(
           "3.在噬菌体侵染细菌实验中，如果细菌体内的DNA和蛋白质分别含有31P和32S，噬菌体"
           "中的DNA和蛋白质分别含有32p和35s，噬菌体在细菌体内复制了三次，那么从细菌体内释"
           "放出子代噬菌体中含有32p的噬菌体和含有32S的噬菌体分别占子代噬菌体总数的："),
       QStringLiteral("A.3／4和0        B.1／4和O    "),
       QStringLiteral("C.3／4和1        D.1／4和1 ")},
  };
  const char* labels[] = {"Label2", "Label3", "Label4"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(labels[k]);
    const auto* label = control<ui::Label>(w(), labels[k]);
    // The caption keeps carriage returns between lines, while the displayed text has them turned
    // into newlines.
    EXPECT_EQ(label->caption(), expected[k].join(QChar(u'\r')));
    EXPECT_EQ(label->text(), expected[k].join(QChar(u'\n')));
  }
}

// --- The animation -------------------------------------------------------

struct Step {
  const char* name;
  const char* button;
  const char* status;
  // The first and last frame numbers of the step. Neighbouring steps share their boundary frame,
  // for example 14 and 24.
  int first;
  int last;
};

// Lets gtest show a failing case by its step name instead of its raw bytes.
void PrintTo(const Step& step, std::ostream* os) { *os << step.name; }

struct PhageSteps : PhageLab, ::testing::WithParamInterface<Step> {};

TEST_P(PhageSteps, PlayTheirFramesEvery300MsAndHoldTheLast) {
  const Step& step = GetParam();
  open();
  click(step.button);
  EXPECT_EQ(status(), QString::fromUtf8(step.status));
  // A click changes the status text at once, but the picture only at the first tick.
  EXPECT_EQ(image1(), frame(1)) << "the picture changes only at the first tick";
  EXPECT_EQ(fakes.timers.enabledCount(), 1);
  // After the step's frames the first of them is shown again; then it holds.
  std::vector<int> frames = run(step.first, step.last);
  // Three more ticks past the last frame check that the animation holds it rather than wrapping or
  // stopping on another frame. For Adsorption that makes 17 ticks: frames 1 to 14, then 14 three
  // more times.
  frames.insert(frames.end(), {step.last, step.last, step.last});
  expectFrames(frames);
}

INSTANTIATE_TEST_SUITE_P(
    EachButton, PhageSteps,
    ::testing::Values(
        Step{"Adsorption", "Image2", "    吸附：噬菌体吸附到细菌有表面并与之结合。", 1, 14},
        Step{"Injection", "Image3", "    注入：噬菌体将DNA注入至细菌体内，蛋白质外壳依然在外面。",
             14, 24},
        Step{"Assembly", "Image4",
             "    复制与装配：在菌体内进行噬菌体的DNA复制和蛋白质合成，并装配子代噬菌体。", 24, 31},
        Step{"Release", "Image5",
             "    释放：进行复制和装配时消耗了菌体内物质并使菌体裂解，子代噬菌体释放出来。", 31,
             39},
        Step{"WholeRun", "Image6", "    连续动画演示：演示噬菌体侵染细菌的几个重要环节。", 1, 39}),
    [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

// Adsorption needs 14 ticks to reach frame 14, because its first tick shows frame 1. Injection
// then starts at 14, so frame 14 is shown once more before 15.
TEST_F(PhageLab, InjectionAfterAdsorptionShowsFrame14OnceMore) {
  open();
  click("Image2");
  fakes.timers.advance(14 * 300);
  EXPECT_EQ(image1(), frame(14));
  click("Image3");
  expectFrames({14, 15, 16});
}

// Four Assembly ticks show 24, 25, 26 and 27. The second click comes 150 ms into an interval, and
// expectFrames then needs a full 300 ms before frame 24, so the interval restarts from the click.
TEST_F(PhageLab, AStepClickedAgainStartsAfresh) {
  open();
  click("Image4");
  fakes.timers.advance(4 * 300);
  EXPECT_EQ(image1(), frame(27));
  fakes.timers.advance(150);
  click("Image4");
  expectFrames({24, 25});
}

// Ten ticks of the whole run reach frame 10. Release then takes over the same timer and runs 31 to
// 39 from the click; one extra tick checks that 39 is held.
TEST_F(PhageLab, ReleaseDuringTheWholeRunJumpsToFrame31OnTheSharedTimer) {
  open();
  click("Image6");
  fakes.timers.advance(10 * 300);
  EXPECT_EQ(image1(), frame(10));
  click("Image5");
  EXPECT_EQ(status(),
            QStringLiteral(
                "    释放：进行复制和装配时消耗了菌体内物质并使菌体裂解，子代噬菌体释放出来。"));
  std::vector<int> frames = run(31, 39);
  frames.push_back(39);
  expectFrames(frames);
}

// Thirty ticks reach frame 30. Assembly then restarts at 24 and holds 31, so the whole run does
// not carry on to 39.
TEST_F(PhageLab, AssemblyDuringTheWholeRunStopsIt) {
  open();
  click("Image6");
  fakes.timers.advance(30 * 300);
  EXPECT_EQ(image1(), frame(30));
  click("Image4");
  std::vector<int> frames = run(24, 31);
  frames.insert(frames.end(), {31, 31, 31});
  expectFrames(frames);
}

TEST_F(PhageLab, EveryStepDuringAnotherLeavesOneTimerRunning) {
  open();
  // 700 ms is two ticks plus 100 ms, so each click lands mid-interval while another step is
  // running.
  for (const char* button : {"Image2", "Image6", "Image3", "Image5", "Image4", "Image6"}) {
    click(button);
    EXPECT_EQ(fakes.timers.enabledCount(), 1) << button;
    fakes.timers.advance(700);
  }
  click("Image2");
  // After all of these, Image2 still begins again from frame 1.
  expectFrames({1, 2, 3});
}

// --- The quiz ------------------------------------------------------------

struct Marking {
  int question;  // 1 .. 3
  char choice;   // 0: nothing chosen
  bool right;
};

// Prints '-' when no choice was made.
void PrintTo(const Marking& m, std::ostream* os) {
  *os << "question " << m.question << " with " << (m.choice ? m.choice : '-');
}

struct PhageQuiz : PhageLab, ::testing::WithParamInterface<Marking> {};

TEST_P(PhageQuiz, MarksTheChosenAnswer) {
  const Marking& m = GetParam();
  const char* buttons[] = {"Image8", "Image9", "Image10"};
  open();
  QComboBox* list = answers(m.question - 1);
  if (m.choice) {
    list->setFocus();
    // A key press on the focused list selects the item starting with that letter.
    QTest::keyClick(list, m.choice);
    ASSERT_EQ(list->currentText(), QString(QChar(m.choice)));
  }
  click(buttons[m.question - 1]);
  // Marking twice must show the same message both times; marking does not clear the choice or
  // change its result.
  click(buttons[m.question - 1]);
  const testing::ShownMessage right{QStringLiteral("系统提示：恭喜您！答对了！"),
                                    MessageIcon::Information, QStringLiteral("答案正确")};
  const testing::ShownMessage wrong{QStringLiteral("系统提示：请再试一试！加油哦！"),
                                    MessageIcon::Critical, QStringLiteral("答案错误")};
  const testing::ShownMessage expected = m.right ? right : wrong;
  EXPECT_EQ(fakes.messages.shown, (std::vector{expected, expected})) << "marked again alike";
  EXPECT_EQ(list->currentText(), m.choice ? QString(QChar(m.choice)) : QString())
      << "the choice stays";
  // Choosing in one list leaves the other lists with nothing chosen.
  for (int k = 0; k < 3; ++k) {
    if (k != m.question - 1) {
      EXPECT_EQ(answers(k)->currentIndex(), -1);
    }
  }
}

std::vector<Marking> everyMarking() {
  // The right letter for questions 1, 2 and 3, in that order.
  const char keys[] = {'B', 'C', 'D'};
  std::vector<Marking> all;
  for (int q = 1; q <= 3; ++q) {
    for (char choice : {'\0', 'A', 'B', 'C', 'D'})
      all.push_back({q, choice, choice == keys[q - 1]});
  }
  return all;
}

// Names the cases like "Question2_C" or "Question1_Nothing".
INSTANTIATE_TEST_SUITE_P(EveryChoice, PhageQuiz, ::testing::ValuesIn(everyMarking()),
                         [](const ::testing::TestParamInfo<Marking>& info) {
                           const Marking& m = info.param;
                           return "Question" + std::to_string(m.question) + "_" +
                                  (m.choice ? std::string(1, m.choice) : std::string("Nothing"));
                         });

// --- Leaving and coming back -----------------------------------------------

TEST_F(PhageLab, BothWaysOutStopTheAnimation) {
  // Each way out is taken in the middle of another step.
  const std::pair<Way, const char*> cases[] = {{Way::Button, "Image6"}, {Way::CloseBox, "Image2"}};
  // Each case opens the form again and starts a different step before leaving by the return button
  // or the close box.
  for (const auto& [way, step] : cases) {
    SCOPED_TRACE(wayName(way));
    open();
    click(step);
    // 900 ms is three ticks, so the animation is mid-step when the form is left.
    fakes.timers.advance(900);
    leave(form, "Image7", way);
    EXPECT_EQ(fakes.timers.enabledCount(), 0);
    // Three more seconds show that no timer fires after the form has gone and the menu is shown.
    fakes.timers.advance(3000);
    EXPECT_EQ(shownWindow(), menu.window());
    EXPECT_TRUE(fakes.midi.commands.isEmpty()) << "this form has no music to stop";
    // Lets pending window events finish before the next case opens the form.
    testing::settle();
  }
}

TEST_F(PhageLab, ReopeningStartsFromFrameOneWithNothingChosen) {
  open();
  // A choice is made before leaving, so that the reopened form can be checked for a cleared
  // choice.
  QTest::keyClick(answers(0), 'B');
  click("Image6");
  fakes.timers.advance(12 * 300);
  testing::closeBox(w());
  testing::settle();

  open();
  EXPECT_EQ(image1(), frame(1));
  EXPECT_EQ(status(), kHint);
  EXPECT_EQ(fakes.timers.enabledCount(), 0);
  for (int k = 0; k < 3; ++k) {
    // Still four items, not eight: reopening does not append the letters a second time.
    EXPECT_EQ(answers(k)->count(), 4) << "filled once per visit";
    EXPECT_EQ(answers(k)->currentIndex(), -1);
  }
  click("Image5");
  // From a fresh start, Release shows frame 31 at its first tick.
  expectFrames({31});
}

}  // namespace
}  // namespace tess::phage
