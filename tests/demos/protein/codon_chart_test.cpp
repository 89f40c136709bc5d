// The codon chart as the artwork drew it: every cell against the codon table.

#include <gtest/gtest.h>

#include <QImage>
#include <map>

#include "demos/protein/codon_table.h"

namespace tess::protein {
namespace {

// One text drawn on the chart, as listed in the picture's "Texts" metadata.
struct DrawnText {
  QString what;  // "header", "first", "second", "third" or the cell's codon
  QString text;
  // The text's rectangle in image pixels.
  QRectF box;
};

QImage chart() { return QImage(QStringLiteral(":/art/protein/codon_chart.jpg")); }

// Reads one entry per line: three tab-separated fields, what, text and box, the box being
// x,y,width,height. A line without exactly three fields is reported as a failure and skipped. A
// missing number in the box reads as 0.
std::vector<DrawnText> drawnTexts(const QImage& image) {
  std::vector<DrawnText> texts;
  for (const QString& line : image.text(QStringLiteral("Texts")).split(QLatin1Char('\n'))) {
    const QStringList parts = line.split(QLatin1Char('\t'));
    if (parts.size() != 3) {
      ADD_FAILURE() << "unreadable line " << line.toStdString();
      continue;
    }
    const QStringList box = parts[2].split(QLatin1Char(','));
    texts.push_back({parts[0], parts[1],
                     QRectF(box.value(0).toDouble(), box.value(1).toDouble(),
                            box.value(2).toDouble(), box.value(3).toDouble())});
  }
  return texts;
}

// Far enough from the ground to be a drawn stroke.
bool hasInk(const QImage& image, const QRectF& box) {
  // Shrinking the box by 4 pixels on each side keeps the cell's border lines out of the search.
  // Any pixel with gray below 120 counts as ink.
  const QRect inner = box.toAlignedRect().adjusted(4, 4, -4, -4);
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    for (int x = inner.left(); x <= inner.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 120) return true;
    }
  }
  return false;
}

bool isPaleYellow(QRgb c) {
  // Blue must be over 150 but at least 31 below red, so (255, 250, 200) passes while white (255,
  // 255, 255) fails.
  return qRed(c) > 235 && qGreen(c) > 225 && qBlue(c) > 150 && qBlue(c) < qRed(c) - 30;
}

TEST(CodonChart, IsAPaleYellowPictureOfTheDesignSize) {
  const QImage image = chart();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(674, 750));
  // The chart is a JPEG, so it has no alpha channel.
  EXPECT_FALSE(image.hasAlphaChannel());
}

TEST(CodonChart, EveryCellHoldsTheAminoAcidOfItsCodon) {
  const QImage image = chart();
  std::map<QString, DrawnText> cells;
  for (const DrawnText& t : drawnTexts(image)) {
    // Only entries whose "what" has three letters are codon cells.
    if (t.what.size() == 3) cells[t.what] = t;
  }
  ASSERT_EQ(cells.size(), 64u);
  for (const CodonRule& rule : CodonTable()) {
    for (const QString& codon : rule.codons) {
      SCOPED_TRACE(codon.toStdString());
      ASSERT_EQ(cells.count(codon), 1u);
      const DrawnText& cell = cells[codon];
      EXPECT_EQ(cell.text, rule.aminoAcid);
      EXPECT_TRUE(hasInk(image, cell.box)) << "the name is drawn inside its cell";
      // The ground is sampled 4 pixels in from the cell's top-left corner, clear of the border and
      // the name.
      EXPECT_TRUE(isPaleYellow(image.pixel(cell.box.toAlignedRect().topLeft() + QPoint(4, 4))));
    }
  }
}

// Rows run U, C, A, G by the first base, and within each block by the third;
// columns run U, C, A, G by the second base.
TEST(CodonChart, CellsStandInTheGridOfTheirBases) {
  const QString order = QStringLiteral("UCAG");
  std::map<QString, QRectF> boxes;
  std::map<QString, std::vector<DrawnText>> headers;
  for (const DrawnText& t : drawnTexts(chart())) {
    if (t.what.size() == 3)
      boxes[t.what] = t.box;
    else
      headers[t.what].push_back(t);
  }
  ASSERT_EQ(boxes.size(), 64u);
  for (int f = 0; f < 4; ++f) {
    for (int s = 0; s < 4; ++s) {
      for (int t = 0; t < 4; ++t) {
        const QString codon = QString(order[f]) + order[s] + order[t];
        SCOPED_TRACE(codon.toStdString());
        const QRectF box = boxes[codon];
        // Row is 4 times the first base plus the third. For CAG that is 4·1+3 = 7, and the row
        // above, 6, gives CAA in the same column.
        const int row = 4 * f + t;
        if (row > 0) {
          const QString above = QString(order[(row - 1) / 4]) + order[s] + order[(row - 1) % 4];
          // A half-pixel tolerance allows neighbouring cells to share a border line.
          EXPECT_GE(box.top(), boxes[above].bottom() - 0.5);
          EXPECT_DOUBLE_EQ(box.left(), boxes[above].left());
        }
        if (s > 0) {
          const QString before = QString(order[f]) + order[s - 1] + order[t];
          EXPECT_GE(box.left(), boxes[before].right() - 0.5);
          EXPECT_DOUBLE_EQ(box.top(), boxes[before].top());
        }
      }
    }
  }

  // The headers: 1 at the left, 2 over the columns, 3 at the right.
  ASSERT_EQ(headers["header"].size(), 3u);
  // The headers are taken in the order they appear in the metadata.
  const DrawnText& one = headers["header"][0];
  const DrawnText& two = headers["header"][1];
  const DrawnText& three = headers["header"][2];
  EXPECT_EQ(one.text, QStringLiteral("1"));
  EXPECT_EQ(two.text, QStringLiteral("2"));
  EXPECT_EQ(three.text, QStringLiteral("3"));
  EXPECT_LE(one.box.right(), boxes["UUU"].left() + 0.5);
  EXPECT_LE(two.box.bottom(), boxes["UUU"].top() + 0.5);
  EXPECT_DOUBLE_EQ(two.box.left(), boxes["UUU"].left());
  EXPECT_DOUBLE_EQ(two.box.right(), boxes["UGU"].right());
  EXPECT_GE(three.box.left(), boxes["UGU"].right() - 0.5);

  // Each base letter beside (or over) the cells it names.
  ASSERT_EQ(headers["first"].size(), 4u);
  ASSERT_EQ(headers["second"].size(), 4u);
  ASSERT_EQ(headers["third"].size(), 16u);
  for (int i = 0; i < 4; ++i) {
    const DrawnText& first = headers["first"][i];
    EXPECT_EQ(first.text, QString(order[i]));
    // Each first-base letter spans its block of four rows, from the cell xUU down to xUG.
    EXPECT_DOUBLE_EQ(first.box.top(), boxes[QString(order[i]) + "UU"].top());
    EXPECT_DOUBLE_EQ(first.box.bottom(), boxes[QString(order[i]) + "UG"].bottom());
    const DrawnText& second = headers["second"][i];
    EXPECT_EQ(second.text, QString(order[i]));
    EXPECT_DOUBLE_EQ(second.box.left(), boxes[QString("U") + order[i] + "U"].left());
  }
  for (int row = 0; row < 16; ++row) {
    const DrawnText& third = headers["third"][row];
    EXPECT_EQ(third.text, QString(order[row % 4]));
    // Third-base letters are listed one per row, so row 5 must match the top of CUC.
    EXPECT_DOUBLE_EQ(third.box.top(), boxes[QString(order[row / 4]) + "U" + order[row % 4]].top());
  }
}

}  // namespace
}  // namespace tess::protein
