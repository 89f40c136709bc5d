/*
 * Builds question banks as docx::DocumentModel for the tests: a heading in 黑体, then one bookmarked
 * block per key with the key written into its text. Three keys get special shapes (two paragraphs,
 * a bold font, a picture), and questionText gives the exact text each bookmark covers, so a test
 * can compare what it extracts. fewKeys and everyKey take their keys from question_bank, so the
 * fixture follows the bank's sizes.
 */
#include "bank_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "question_bank/bank.h"

namespace tess::testing {
namespace {

using docx::Alignment;
using docx::CharFormat;

const QString kFirst = QStringLiteral("单选题第1题");
const QString kBold = QStringLiteral("简答题第1题");
const QString kPicture = QStringLiteral("实验题第15题");
// The four choices are separated by tabs, on the paragraph after the stem.
const QString kChoices = QStringLiteral("A．1/4\tB．1/2\tC．3/4\tD．1");

// Each question's text starts with its key, so a rendered document shows which question stands
// where.
QString stem(const QString& key) {
  return key + QStringLiteral("：豌豆的高茎对矮茎为显性，下列叙述正确的是（  ）");
}

std::shared_ptr<docx::Picture> tallPicture() {
  // A flask on a stand, drawn in a few strokes.
  QImage image(240, 420, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 120, 60), 4));
  p.drawLine(40, 400, 200, 400);
  p.drawLine(60, 400, 60, 60);
  p.setBrush(QColor(200, 235, 210));
  p.drawEllipse(QPointF(140, 300), 60, 60);
  p.drawRect(125, 150, 30, 95);
  p.drawLine(60, 200, 125, 200);
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  auto picture = std::make_shared<docx::Picture>();
  picture->data = bytes;
  picture->contentType = QStringLiteral("image/png");
  // 9525 EMU per pixel is 96 pixels per inch at 914400 EMU per inch, so the width is 2,286,000
  // EMU, 2.5 inches.
  picture->widthEmu = 240 * 9525;
  picture->heightEmu = 420 * 9525;
  return picture;
}

}  // namespace

QStringList fewKeys() {
  using question_bank::QuestionKey;
  QStringList keys;
  for (question_bank::QuestionType t : question_bank::kQuestionTypes) {
    // Key 1, key 2 and the last key of each type; a type whose bank held only two questions would
    // list key 2 twice.
    keys << QuestionKey(t, 1) << QuestionKey(t, 2) << QuestionKey(t, question_bank::bankSize(t));
  }
  return keys;
}

// nullopt asks question_bank for the full list.
QStringList everyKey() { return question_bank::questionList(std::nullopt).keys; }

docx::DocumentModel fixtureBank(const QStringList& keys) {
  const CharFormat song{QStringLiteral("宋体"), 10.5};
  const CharFormat hei{QStringLiteral("黑体"), 12};
  docx::DocumentModel d;
  d.appendText(u"Tessaline 测试题库", hei);
  d.appendParagraphEnd(Alignment::Center, hei);
  for (const QString& key : keys) {
    // The position is taken before the question's text, so the bookmark starts at its first
    // character.
    const qsizetype start = d.size();
    if (key == kFirst) {
      d.appendText(stem(key), song);
      d.appendParagraphEnd(Alignment::Justify, song);
      d.appendText(kChoices, song);
    } else if (key == kPicture) {
      d.appendText(key + QStringLiteral("：观察下图的实验装置："), song);
      d.appendParagraphEnd(Alignment::Left, song);
      d.appendPicture(tallPicture(), song);
      d.appendParagraphEnd(Alignment::Center, song);
      d.appendText(u"回答装置中各部分的作用。", song);
    } else {
      d.appendText(stem(key), key == kBold ? hei : song);
    }
    // The bookmark ends before the closing paragraph end appended on the next line, while the
    // inner paragraph ends of the two special questions fall inside it.
    d.addBookmark(key, start, d.size());
    d.appendParagraphEnd(Alignment::Left, song);
  }
  return d;
}

QString questionText(const QString& key) {
  // The '\r' stands for the paragraph end between the stem and the choices.
  if (key == kFirst) return stem(key) + QLatin1Char('\r') + kChoices;
  if (key == kPicture)
    return key + QStringLiteral("：观察下图的实验装置：\r") + QChar(0xFFFC) +
           QStringLiteral("\r回答装置中各部分的作用。");
  return stem(key);
}

}  // namespace tess::testing
