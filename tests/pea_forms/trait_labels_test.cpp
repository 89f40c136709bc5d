/*
 * Checks that the three trait header and caption labels are added under their object names at
 * fixed positions, with the trait table's texts, green 12-point captions, and the cross or lab
 * tooltip the form asks for.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "form_driver.h"
#include "pea_forms/trait_labels.h"

namespace tess::pea_forms {
namespace {

using namespace genetics;

using testing::control;

TEST(TraitLabels, StandUnderTheirHeadersWithTheFormsTooltips) {
  // Both tooltip choices give the same labels and positions; only the captions' tooltips differ.
  for (TraitTooltips tips : {TraitTooltips::Cross, TraitTooltips::Lab}) {
    QWidget form;
    const TraitLabels labels = addTraitLabels(&form, tips);
    const char* headers[] = {"Label2", "Label5", "Label6"};
    const char* captions[] = {"bx01", "bx02", "bx03"};
    // Headers are one row above their captions; the middle caption is narrower than the other two.
    const QRect headerRects[] = {{48, 152, 153, 17}, {200, 152, 153, 17}, {344, 152, 153, 17}};
    const QRect captionRects[] = {{48, 176, 105, 25}, {200, 176, 97, 25}, {344, 176, 105, 25}};
    for (int k = 0; k < 3; ++k) {
      auto* header = control<ui::Label>(&form, headers[k]);
      auto* caption = control<ui::Label>(&form, captions[k]);
      ASSERT_TRUE(header && caption);
      EXPECT_EQ(header, labels.headers[k]);
      EXPECT_EQ(caption, labels.captions[k]);
      EXPECT_EQ(header->caption(), TraitTable()[k].header);
      EXPECT_EQ(caption->caption(), TraitTable()[k].caption);
      EXPECT_EQ(header->geometry(), headerRects[k]);
      EXPECT_EQ(caption->geometry(), captionRects[k]);
      EXPECT_TRUE(header->toolTip().isEmpty());
      EXPECT_EQ(caption->toolTip(), tips == TraitTooltips::Cross ? TraitTable()[k].crossTooltip
                                                                 : TraitTable()[k].labTooltip);
      // Only the captions carry the green text colour and the larger font.
      EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0, 128, 0));
      EXPECT_EQ(caption->font().pointSizeF(), 12);
    }
    EXPECT_EQ(control<ui::Label>(&form, "bx02")->toolTip(),
              tips == TraitTooltips::Cross ? QStringLiteral("花的位置为腋生或顶生")
                                           : QStringLiteral("花着生的位置是叶腋或茎顶"));
  }
}

}  // namespace
}  // namespace tess::pea_forms
