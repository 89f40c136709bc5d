#include "shell/main_menu.h"

#include "ui/colours.h"
#include "ui/twips.h"

namespace tess::shell {
namespace {

ui::JCButton* labButton(QWidget* form, const char* name, const QString& caption, int x, int y) {
  auto* button = new ui::JCButton(form, caption);
  ui::place(button, name, x, y, 3810, 735);
  button->setFont(ui::designFont(QStringLiteral("微软雅黑"), 15.6));
  button->setBackColor(ui::kPaleGreen);
  button->setForeColor(ui::kDarkGreen);
  button->setPictureNormal(QPixmap(QStringLiteral(":/art/menu/magnifier.png")));
  return button;
}

ui::JCButton* smallButton(QWidget* form, const char* name, const QString& caption, int x,
                          const QString& icon) {
  auto* button = ui::addButton(form, name, caption, x, 8040, 1650, 495, ui::kBrightGreen);
  button->setPictureNormal(QPixmap(icon));
  return button;
}

}  // namespace

MainMenu::MainMenu(ui::FormHost& host, const platform::Services& services, Navigator& navigator,
                   platform::WindowFinder& finder)
    : FormWith(host, services, QStringLiteral("主选届面"), ProductTitle, QSize(12000, 8820)),
      navigator_(navigator),
      finder_(finder) {}

void MainMenu::layOutControls(QWidget* w) {
  c->Image45 =
      ui::addBackground(w, "Image45", QStringLiteral(":/art/menu/background.jpg"), 12090, 8820);
  c->Image1 = labButton(w, "Image1", QStringLiteral("噬菌体侵染细菌实验"), 1680, 2880);
  c->Image2 = labButton(w, "Image2", QStringLiteral("DNA复制转录与翻译"), 1680, 3960);
  c->Image3 = labButton(w, "Image3", QStringLiteral("性状分离比模拟实验"), 1680, 5040);
  c->Image9 = labButton(w, "Image9", QStringLiteral("人类色盲检测实验室"), 1680, 6120);
  c->Image4 = labButton(w, "Image4", QStringLiteral("豌豆杂交模拟实验室"), 6600, 2880);
  c->Image5 = labButton(w, "Image5", QStringLiteral("豌豆自交模拟实验室"), 6600, 3960);
  c->Image6 = labButton(w, "Image6", QStringLiteral("豌豆测交模拟实验室"), 6600, 5040);
  c->Image10 = labButton(w, "Image10", QStringLiteral("遗传学自学测试题库"), 6600, 6120);
  c->Image8 = smallButton(w, "Image8", QStringLiteral("软件信息"), 7440,
                          QStringLiteral(":/art/menu/question.png"));
  c->Image7 = smallButton(w, "Image7", QStringLiteral("退出程序"), 9720,
                          QStringLiteral(":/art/menu/cross.png"));

  c->Label1 = ui::addLabel(
      w, "Label1",
      QStringLiteral(
          "说明：本软件用于Orlimo遗传定律自主学习用，点击相应按钮进入对应模块进行学习。"),
      2730, 7200, 6900, 345);
  c->Label1->setWordWrap(false);
  c->Label1->setTextColor(ui::kGreen);

  c->Label2 = ui::addCreditsLabel(w, "Label2", 720, 8280, 6132, 372);
  c->Label2->setCursor(Qt::PointingHandCursor);

  const std::pair<ui::JCButton*, Destination> targets[] = {
      {c->Image1, Destination::Phage},       {c->Image2, Destination::Protein},
      {c->Image3, Destination::Segregation}, {c->Image9, Destination::ColourVision},
      {c->Image4, Destination::Cross},       {c->Image5, Destination::SelfCross},
      {c->Image6, Destination::TestCross},   {c->Image10, Destination::QuestionBank},
      {c->Image8, Destination::Information},
  };
  for (const auto& [button, destination] : targets) {
    // Only the bank's own button loads it explicitly before showing it.
    const bool loadFirst = button == c->Image10;
    QObject::connect(button, &ui::JCButton::clicked, button, [this, d = destination, loadFirst] {
      navigator_.OpenFromMainMenu(d, loadFirst);
    });
  }
  QObject::connect(c->Label2, &ui::Label::clicked, c->Label2,
                   [this] { navigator_.OpenFromMainMenu(Destination::QuestionBank); });
  QObject::connect(c->Image7, &ui::JCButton::clicked, c->Image7, [this] { onImage7Click(); });
}

void MainMenu::SingleInstanceCheck() {
  // Blank first, so that the search cannot find this menu itself.
  setCaption(QStringLiteral(" "));
  const quintptr other = finder_.findWindow(ProductTitle);
  if (finder_.previousInstance()) {
    finder_.restoreAndRaise(other);
    host().endProgram(0);
    return;
  }
  setCaption(ProductTitle);
}

void MainMenu::onImage7Click() {
  unload();
  host().endProgram(0);
}

}  // namespace tess::shell
