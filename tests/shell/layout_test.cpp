// The menu and the information form as their designs lay them out.
#include <gtest/gtest.h>

#include <optional>

#include "layout.h"
#include "shell_fixture.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace tess::shell {
namespace {

// A control of the design with its font and colours.
struct Look : testing::Placed {
  // A null font leaves the family and size unchecked.
  const char* font = nullptr;
  qreal points = 0;
  // Only buttons read back; for them both colours must be set, or the dereference below has
  // nothing to compare.
  std::optional<QColor> back = std::nullopt;
  std::optional<QColor> fore = std::nullopt;  // a label's text colour
  // A label that wraps holds its whole text; one that does not is one line.
  std::optional<bool> wraps = std::nullopt;
};

// Shared colours of the design: the light-green lab buttons with dark text, the small dark-green
// buttons, and white or black text.
const QColor kLabBack(192, 255, 192), kLabFore(0, 64, 0), kSmallBack(0, 192, 0);
const QColor kWhite(255, 255, 255), kBlack(0, 0, 0);

// Runs the shared placement check of each named control, then this file's font, colour and wrap
// checks on it.
void expectLayout(QWidget* w, const std::vector<Look>& table) {
  testing::expectLayout(w, table, [](QWidget* widget, const Look& p) {
    if (p.font) {
      EXPECT_EQ(widget->font().family(), QString::fromUtf8(p.font));
      EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), p.points);
    }
    // Buttons always compare both colours. Other widgets compare only their text colour, and only
    // when the row gives one.
    if (auto* button = qobject_cast<ui::JCButton*>(widget)) {
      EXPECT_EQ(button->backColor(), *p.back);
      EXPECT_EQ(button->foreColor(), *p.fore);
    } else if (p.fore) {
      EXPECT_EQ(widget->palette().color(QPalette::WindowText), *p.fore);
    }
    // wraps must only be set on rows whose control is a ui::Label, since anything else fails the
    // assertion.
    if (p.wraps) {
      auto* label = qobject_cast<ui::Label*>(widget);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->wordWrap(), *p.wraps);
      if (*p.wraps) {
        // A wrapping label must be tall enough for its whole text at its current width.
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
      }
    }
  });
}

struct Layout : testing::ShellFixture {};

TEST_F(Layout, TheMenu) {
  menu.show();
  QWidget* w = menu.window();
  EXPECT_EQ(w->size(), ui::twipsSize(12000, 8820));
  const char* yahei = "微软雅黑";
  // Rectangles are left, top, width, height in twips. At 15 twips per pixel, Image4's 6600, 2880,
  // 3810, 735 becomes 440, 192, 254, 49, as the navigation test checks.
  expectLayout(
      w,
      {
          {{"Image45", {0, 0, 12090, 8820}}},
          {{"Image1", {1680, 2880, 3810, 735}}, yahei, 15.6, kLabBack, kLabFore},
          {{"Image2", {1680, 3960, 3810, 735}}, yahei, 15.6, kLabBack, kLabFore},
          {{"Image3", {1680, 5040, 3810, 735}}, yahei, 15.6, kLabBack, kLabFore},
          {{"Image9", {1680, 6120, 3810, 735}}, yahei, 15.6, kLabBack, kLabFore},
          {{"Image4", {6600, 2880, 3810, 735}}, yahei, 15.6, kLabBack, kLabFore},
          {{"Image5", {6600, 3960, 3810, 735}}, yahei, 15.6, kLabBack, kLabFore},
          {{"Image6", {6600, 5040, 3810, 735}}, yahei, 15.6, kLabBack, kLabFore},
          {{"Image10", {6600, 6120, 3810, 735}}, yahei, 15.6, kLabBack, kLabFore},
          {{"Image8", {7440, 8040, 1650, 495}}, "Tahoma", 8.4, kSmallBack, kBlack},
          {{"Image7", {9720, 8040, 1650, 495}}, "Tahoma", 8.4, kSmallBack, kBlack},
          {{"Label1", {2730, 7200, 6900, 345}}, nullptr, 0, std::nullopt, QColor(0, 128, 0), false},
          {{"Label2", {720, 8280, 6132, 372}}, nullptr, 0, std::nullopt, kWhite, false},
      });
  // The buttons' icons: a magnifying glass, a question mark, a cross.
  const std::pair<const char*, int> icons[] = {{":/art/menu/magnifier.png", 16},
                                               {":/art/menu/question.png", 32},
                                               {":/art/menu/cross.png", 16}};
  // Each icon resource must be square at its listed size: 16 pixels for two of them, 32 for the
  // question mark.
  for (const auto& [icon, size] : icons) {
    EXPECT_EQ(QPixmap(QString::fromLatin1(icon)).size(), QSize(size, size)) << icon;
  }
}

TEST_F(Layout, TheInformationForm) {
  info.show();
  QWidget* w = info.window();
  EXPECT_EQ(w->size(), ui::twipsSize(11988, 8976));
  const char* yahei = "微软雅黑";
  // The three wrapping labels hold the form's long texts, and each must fit its whole text in its
  // rectangle. Label7 sets no wrap and is not checked for it.
  expectLayout(
      w, {
             {{"Image45", {0, 0, 12000, 8985}}},
             {{"Label6", {840, 5280, 3132, 2652}}, yahei, 10.8, std::nullopt, std::nullopt, true},
             {{"Label8", {4200, 3000, 3492, 4932}}, yahei, 10.8, std::nullopt, std::nullopt, true},
             {{"Label9", {8040, 2760, 3015, 1455}}, yahei, 10.8, std::nullopt, std::nullopt, true},
             {{"Label7", {720, 8280, 6135, 375}}, nullptr, 0, std::nullopt, kWhite},
             {{"Image3", {9600, 8160, 1260, 495}}, "Tahoma", 8.4, kSmallBack, kWhite},
         });
  // Unloads the information form before the fixture is torn down.
  info.unload();
}

}  // namespace
}  // namespace tess::shell
