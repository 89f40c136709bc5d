// The program as it starts itself, with a student who opens the question bank,
// previews its first question and writes a paper: with the design settings,
// or with the four counts given as arguments (单选题 多选题 简答题 实验题).
// Every message box is answered and its text printed; when no box is open any
// more the program says "running" and ends.
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "app/application.h"
#include "form_driver.h"
#include "ui/list_box.h"

namespace {

QWidget* shownWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !qobject_cast<QMessageBox*>(w)) return w;
  return nullptr;
}

void answerBoxes() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    std::printf("box: %s\n", box->text().toUtf8().constData());
    std::fflush(stdout);
    box->accept();
  }
}

void endWhenNoBoxIsOpen() {
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(100, endWhenNoBoxIsOpen);
    return;
  }
  std::printf("running\n");
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  return tess::app::run(argc, argv, [](QApplication& app) {
    auto* boxes = new QTimer(&app);
    QObject::connect(boxes, &QTimer::timeout, boxes, answerBoxes);
    boxes->start(20);
    QTimer::singleShot(0, &app, [] {
      using tess::testing::control;
      tess::testing::clickOn(control(shownWindow(), "Image10"));
      QWidget* bank = shownWindow();
      control<tess::ui::ListBox>(bank, "List1")->setListIndex(0);
      const QStringList counts = QCoreApplication::arguments().mid(1);
      const char* boxNames[] = {"Text1", "Text3", "Text5", "Text4"};
      for (int i = 0; i < 4 && i < counts.size(); ++i)
        control<QLineEdit>(bank, boxNames[i])->setText(counts[i]);
      tess::testing::clickOn(control(bank, "Image1"));
      QTimer::singleShot(500, endWhenNoBoxIsOpen);
    });
  });
}
