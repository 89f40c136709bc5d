/*
 * Builds the phage form's controls and plays the infection animation through four timers.
 * layOutControls makes the pictures, buttons, answer lists and timers and wires every click and
 * tick to a handler; onLoad then resets frameIndex and fills the lists. A step click sets
 * frameIndex to that step's start and enables only that step's timer. Each tick shows the next
 * ImageList1 picture until the timer's end frame is reached. The release step and the whole run
 * both drive Timer4, with different starts.
 */
#include "demos/phage/form/phage_form.h"

#include "demos/phage/quiz.h"
#include "ui/colours.h"
#include "ui/twips.h"

namespace tess::phage {
namespace {

// Step and mark buttons share one width and the teal look; the mark buttons pass 500 for their
// height instead of the 495 default.
ui::JCButton* addButton(QWidget* w, const char* name, const QString& caption, int x, int y,
                        int height = 495) {
  return ui::addButton(w, name, caption, x, y, 1260, height, ui::kTeal, Qt::white);
}

// A list-only answer list: the student picks an entry and types nothing.
QComboBox* addAnswerList(QWidget* w, const char* name, int y) {
  auto* list = new QComboBox(w);
  ui::place(list, name, 9000, y, 855, 300);
  // Not editable, so currentText is one of the filled choices or empty when nothing is picked.
  list->setEditable(false);
  return list;
}

}  // namespace

PhageForm::PhageForm(ui::FormHost& host, const platform::Services& services,
                     shell::Navigator& navigator)
    : FormWith(host, services, QStringLiteral("侵染实验"), QStringLiteral("噬菌体侵染实验"),
               QSize(12000, 9072)),
      navigator_(navigator) {}

void PhageForm::layOutControls(QWidget* w) {
  c->Image45 =
      ui::addBackground(w, "Image45", QStringLiteral(":/art/phage/background.jpg"), 12000, 9072);
  c->Image1 = new ui::Picture(w);
  ui::place(c->Image1, "Image1", 870, 2700, 4060, 2830);
  // The first picture of the list shows before any step runs.
  c->Image1->setPicture(c->ImageList1.picture(1));
  c->Label1 = ui::addLabel(w, "Label1", kHint, 750, 5775, 4095, 615);

  const auto& steps = animationSegments();
  // Names and captions come from animationSegments in order, so steps[n] here is the segment the
  // matching onImage click handler starts.
  c->Image2 = addButton(w, steps[0].button, steps[0].caption, 840, 6840);
  c->Image3 = addButton(w, steps[1].button, steps[1].caption, 2280, 6840);
  c->Image4 = addButton(w, steps[2].button, steps[2].caption, 3720, 6840);
  c->Image5 = addButton(w, steps[3].button, steps[3].caption, 840, 7680);
  c->Image6 = addButton(w, steps[4].button, steps[4].caption, 2280, 7680);
  c->Image7 = addButton(w, "Image7", QStringLiteral("返回主选"), 3720, 7680);

  const auto& questions = quizQuestions();
  const QFont questionFont = ui::designFont(QStringLiteral("微软雅黑"), 10.8);
  c->Label2 = ui::addLabel(w, questions[0].label, questions[0].caption, 5640, 2520, 5655, 1575);
  c->Label3 = ui::addLabel(w, questions[1].label, questions[1].caption, 5640, 4080, 5660, 1700);
  c->Label4 = ui::addLabel(w, questions[2].label, questions[2].caption, 5640, 5880, 5660, 2170);
  for (ui::Label* label : {c->Label2, c->Label3, c->Label4}) label->setFont(questionFont);
  // Combo1 entries line up by index with questions 0 .. 2 and with Image8 .. Image10, which
  // CheckQuizAnswer relies on.
  c->Combo1 = {addAnswerList(w, "Combo1(0)", 3360), addAnswerList(w, "Combo1(1)", 5280),
               addAnswerList(w, "Combo1(2)", 7440)};
  const QString mark = QStringLiteral("批改答案");
  c->Image8 = addButton(w, questions[0].button, mark, 9960, 3360, 500);
  c->Image9 = addButton(w, questions[1].button, mark, 9960, 5280, 500);
  c->Image10 = addButton(w, questions[2].button, mark, 9960, 7440, 500);
  c->Label11 = ui::addCreditsLabel(w, "Label11", 5760, 8640, 6135, 375);

  // All four timers tick every kTickMilliseconds.
  c->Timer1 = services().timers->create();
  c->Timer2 = services().timers->create();
  c->Timer3 = services().timers->create();
  c->Timer4 = services().timers->create();
  for (platform::Timer* timer :
       {c->Timer1.get(), c->Timer2.get(), c->Timer3.get(), c->Timer4.get()}) {
    timer->setInterval(kTickMilliseconds);
  }
  c->Timer1->onTick = [this] { onTimer1Tick(); };
  c->Timer2->onTick = [this] { onTimer2Tick(); };
  c->Timer3->onTick = [this] { onTimer3Tick(); };
  c->Timer4->onTick = [this] { onTimer4Tick(); };

  // The button is the connection's context, so the connection ends when the button is destroyed.
  QObject::connect(c->Image2, &ui::JCButton::clicked, c->Image2, [this] { onImage2Click(); });
  QObject::connect(c->Image3, &ui::JCButton::clicked, c->Image3, [this] { onImage3Click(); });
  QObject::connect(c->Image4, &ui::JCButton::clicked, c->Image4, [this] { onImage4Click(); });
  QObject::connect(c->Image5, &ui::JCButton::clicked, c->Image5, [this] { onImage5Click(); });
  QObject::connect(c->Image6, &ui::JCButton::clicked, c->Image6, [this] { onImage6Click(); });
  QObject::connect(c->Image7, &ui::JCButton::clicked, c->Image7, [this] { onImage7Click(); });
  QObject::connect(c->Image8, &ui::JCButton::clicked, c->Image8, [this] { onImage8Click(); });
  QObject::connect(c->Image9, &ui::JCButton::clicked, c->Image9, [this] { onImage9Click(); });
  QObject::connect(c->Image10, &ui::JCButton::clicked, c->Image10, [this] { onImage10Click(); });
}

void PhageForm::onLoad() {
  // Only the counter is reset here; Image1 keeps whatever picture it has until the next tick.
  frameIndex = 0;
  for (QComboBox* list : c->Combo1) {
    list->addItems(answerChoices());
    // Filling a list chooses nothing.
    list->setCurrentIndex(-1);
  }
}

// Closing the form and the 返回主选 button both go back to the main menu without stopping the music.
void PhageForm::onUnload() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

void PhageForm::onImage7Click() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); }

void PhageForm::StartAnimationSegment(const AnimationSegment& segment) {
  c->Label1->setCaption(segment.status);
  // Clicking a step again, or another step, rewinds frameIndex to that step's start whatever frame
  // was showing.
  frameIndex = segment.start;
  platform::Timer* timers[] = {c->Timer1.get(), c->Timer2.get(), c->Timer3.get(), c->Timer4.get()};
  // The others stop first, so that no two ever run together.
  for (int n = 1; n <= 4; ++n) {
    // For the release step, Timer1 .. Timer3 are disabled and Timer4 enabled; clicking the whole
    // run while release plays keeps Timer4 running but rewinds frameIndex to 0.
    if (n != segment.timer) timers[n - 1]->setEnabled(false);
  }
  timers[segment.timer - 1]->setEnabled(true);
}

void PhageForm::AnimationTick(int endFrame) {
  // The counter moves on inside phage::AnimationTick even when the picture turns out null.
  const QPixmap frame = c->ImageList1.picture(phage::AnimationTick(frameIndex, endFrame));
  // A frame that cannot be shown is skipped; the next tick goes on.
  if (!frame.isNull()) c->Image1->setPicture(frame);
}

void PhageForm::CheckQuizAnswer(int question) {
  // An answer list with nothing chosen gives empty text, which matches no key and so is marked
  // wrong.
  const QuizMark mark =
      phage::CheckQuizAnswer(c->Combo1[question]->currentText(), quizQuestions()[question].key);
  // A right answer shows an information icon and a wrong one a critical icon, with QuizMark's
  // title and text.
  services().messages->show(
      mark.text, mark.right ? platform::MessageIcon::Information : platform::MessageIcon::Critical,
      mark.title);
}

}  // namespace tess::phage
