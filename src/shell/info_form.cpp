#include "shell/info_form.h"

#include "ui/colours.h"

namespace tess::shell {

const QString InfoForm::kBiographyFirst = QStringLiteral(
    "    Orlimo（1822—1884），奥地利人，出生于一个贫苦的农民家庭，自幼热爱劳动，"
    "喜爱自然科学和数学。1858～1865年的七年间，他对多种植物进行了杂交实验，"
    "其中以对不同性状的豌豆研究最多。他选用具有明显相对性状的纯种豌豆，"
    "如高茎与矮茎、黄色种子与绿色种");

const QString InfoForm::kBiographyRest = QStringLiteral(
    "子、种皮光滑与种皮皱缩等，通过人工控制授粉进行杂交，研究相对性状的遗传规律。"
    "\r\n    经过坚持不懈的努力，他发现了基因的分离定律和基因的自由组合定律两大遗传规律，"
    "成为现代遗传学之父。"
    "\r\n    软件提供了《DNA是主要的遗传物质—噬菌体侵染细菌实验》、《基因决定生物性状——基因的复制、"
    "转录与翻译》、《一对相对性状杂合子的性状分离比模拟实验》、《自交模拟实验平台》、"
    "《测交模拟实验平台》、《杂交模拟实验平台》以及《人类色盲检测平台》。");

const QString InfoForm::kAim = QStringLiteral(
    "    本软件旨在通过自主使用软件对上述内容进行模拟，体会两大遗传定律的主要内容，"
    "并通过学习了解遗传的本质。");

InfoForm::InfoForm(ui::FormHost& host, const platform::Services& services, Navigator& navigator)
    : FormWith(host, services, QStringLiteral("软件信息"), QStringLiteral("Orlimo简介及软件信息"),
               QSize(11988, 8976)),
      navigator_(navigator) {}

void InfoForm::layOutControls(QWidget* w) {
  c->Image45 =
      ui::addBackground(w, "Image45", QStringLiteral(":/art/info/background.jpg"), 12000, 8985);
  const QFont text = ui::designFont(QStringLiteral("微软雅黑"), 10.8);
  const auto addText = [&](const char* name, const QString& caption, int x, int y, int width,
                           int height) {
    auto* label = ui::addLabel(w, name, caption, x, y, width, height);
    label->setFont(text);
    return label;
  };
  c->Label6 = addText("Label6", kBiographyFirst, 840, 5280, 3132, 2652);
  c->Label8 = addText("Label8", kBiographyRest, 4200, 3000, 3492, 4932);
  c->Label9 = addText("Label9", kAim, 8040, 2760, 3015, 1455);
  c->Label7 = ui::addCreditsLabel(w, "Label7", 720, 8280, 6135, 375);

  c->Image3 = ui::addButton(w, "Image3", QStringLiteral("返回 主选"), 9600, 8160, 1260, 495,
                            ui::kBrightGreen, Qt::white);
  // The music stops in the unload handler, which the button's way back runs too.
  QObject::connect(c->Image3, &ui::JCButton::clicked, c->Image3,
                   [this] { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/false); });
}

void InfoForm::onUnload() { navigator_.ReturnToMainMenu(*this, /*stopMusic=*/true); }

}  // namespace tess::shell
