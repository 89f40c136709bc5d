#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QSignalSpy>

#include "form_driver.h"
#include "ui/controls.h"

namespace tess::ui {
namespace {

TEST(JCButton, ClicksOnReleaseEnterSpaceAndAccessKey) {
  QWidget form;
  auto* button = new JCButton(&form, QStringLiteral("退出&X"));
  button->setGeometry(10, 10, 100, 30);
  form.show();
  QSignalSpy clicks(button, &JCButton::clicked);

  QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
  EXPECT_EQ(clicks.count(), 0) << "no click before the release";
  QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
  EXPECT_EQ(clicks.count(), 1);

  QTest::mouseClick(button, Qt::RightButton, {}, button->rect().center());
  EXPECT_EQ(clicks.count(), 1) << "the right button does not click";

  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 2);
  QTest::keyPress(button, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 2) << "Space clicks on release";
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 3);

  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
  QTest::keyClick(button, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(clicks.count(), 4);
}

TEST(Label, KeepsItsCaptionExactlyAndShowsLineBreaks) {
  QWidget form;
  Label label(&form);
  label.setCaption(QStringLiteral("\r\n    第一行\r\n第二行\r第三行"));
  EXPECT_EQ(label.caption(), QStringLiteral("\r\n    第一行\r\n第二行\r第三行"));
  EXPECT_EQ(label.text(), QStringLiteral("\n    第一行\n第二行\n第三行"));
}

TEST(MessageArea, StartsWithItsDesignCaption) {
  QWidget form;
  MessageArea area(&form);
  EXPECT_EQ(area.caption(), QStringLiteral("   消息及结果栏："));
}

// Every design font must resolve to a font that really holds Chinese glyphs.
TEST(DesignFonts, RenderChineseCaptions) {
  const QString sample = QStringLiteral("噬菌体侵染细菌实验豌豆杂交返回主选消息及结果栏：");
  for (const char* family : {"微软雅黑", "黑体", "宋体", "Tahoma"}) {
    const QFont font = designFont(QString::fromUtf8(family), 12);
    const QFontMetrics metrics(font);
    for (const QChar ch : sample) {
      EXPECT_TRUE(metrics.inFont(ch)) << family << " lacks " << QString(ch).toStdString() << " ("
                                      << QFontInfo(font).family().toStdString() << ")";
    }
  }
}

}  // namespace
}  // namespace tess::ui
