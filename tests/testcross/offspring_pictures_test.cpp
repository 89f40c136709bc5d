/*
 * Checks how a mother genotype's pattern selects one of the stored offspring pictures, what each
 * picture is declared to show, and what its pixels actually show. kPictures is the reference
 * table. pictureOf passes the split letters and the raw length to genotypePicture, and
 * storedPicture loads a picture from the resources. The image checks find soil mounds by flood
 * fill and merge a mound that its stem splits in two. For each plant they measure the green height
 * above the mound and how far down its lowest flower hangs. These are compared with the tallest
 * plant among pictures that have the same number of classes. Further tests cover the table's order
 * and distinct patterns, the set of stored files, the neutral picture, and choices made by length
 * alone.
 */
#include "testcross/offspring_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

namespace tess::testcross {
namespace {

// Every picture is 248 x 306 pixels.
const QSize kPictureSize(248, 306);

// The table of the pictures, as the laboratory's teachers wrote it down.
struct PictureCase {
  // 1 for the one- and two-pair pictures, 2 for the three-pair ones.
  int list;
  int number;
  const char* mother;   // an example mother of this pattern
  // Labels joined by ", "; picture 2/27 uses shortened labels.
  const char* classes;  // what the picture shows, in its order
};

void PrintTo(const PictureCase& c, std::ostream* os) {
  *os << "list " << c.list << " picture " << c.number << " for \"" << c.mother << '"';
}

const PictureCase kPictures[] = {
    {1, 2, "DD", "高茎"},
    {1, 3, "dd", "矮茎"},
    {1, 4, "Dd", "高茎, 矮茎"},
    {1, 5, "DDTT", "高茎腋生"},
    {1, 6, "DDtt", "高茎顶生"},
    {1, 7, "ddTT", "矮茎腋生"},
    {1, 8, "ddtt", "矮茎顶生"},
    {1, 9, "DdTt", "高茎腋生, 高茎顶生, 矮茎腋生, 矮茎顶生"},
    {1, 10, "ddTt", "矮茎腋生, 矮茎顶生"},
    {1, 11, "DDTt", "高茎腋生, 高茎顶生"},
    {1, 12, "Ddtt", "高茎顶生, 矮茎顶生"},
    {1, 13, "DdTT", "高茎腋生, 矮茎腋生"},
    {2, 1, "DDTTRR", "高茎腋生红花"},
    {2, 2, "DDTTrr", "高茎腋生白花"},
    {2, 3, "DDttRR", "高茎顶生红花"},
    {2, 4, "ddTTRR", "矮茎腋生红花"},
    {2, 5, "DDttrr", "高茎顶生白花"},
    {2, 6, "ddttRR", "矮茎顶生红花"},
    {2, 7, "ddTTrr", "矮茎腋生白花"},
    {2, 8, "ddttrr", "矮茎顶生白花"},
    {2, 9, "ddttRr", "矮茎顶生红花, 矮茎顶生白花"},
    {2, 10, "DDttRr", "高茎顶生红花, 高茎顶生白花"},
    {2, 11, "ddTTRr", "矮茎腋生红花, 矮茎腋生白花"},
    {2, 12, "DDTTRr", "高茎腋生红花, 高茎腋生白花"},
    {2, 13, "DDTtRR", "高茎腋生红花, 高茎顶生红花"},
    {2, 14, "DDTtrr", "高茎腋生白花, 高茎顶生白花"},
    {2, 15, "ddTtRR", "矮茎腋生红花, 矮茎顶生红花"},
    {2, 16, "ddTtrr", "矮茎腋生白花, 矮茎顶生白花"},
    {2, 17, "DdTTRR", "高茎腋生红花, 矮茎腋生红花"},
    {2, 18, "DdttRR", "高茎顶生红花, 矮茎顶生红花"},
    {2, 19, "DdTTrr", "高茎腋生白花, 矮茎腋生白花"},
    {2, 20, "Ddttrr", "高茎顶生白花, 矮茎顶生白花"},
    {2, 21, "DdTtrr", "高茎腋生白花, 高茎顶生白花, 矮茎腋生白花, 矮茎顶生白花"},
    {2, 22, "DdTtRR", "高茎腋生红花, 高茎顶生红花, 矮茎腋生红花, 矮茎顶生红花"},
    {2, 23, "DdttRr", "高茎顶生红花, 高茎顶生白花, 矮茎顶生红花, 矮茎顶生白花"},
    {2, 24, "DdTTRr", "高茎腋生红花, 高茎腋生白花, 矮茎腋生红花, 矮茎腋生白花"},
    {2, 25, "ddTtRr", "矮茎顶生红花, 矮茎顶生白花, 矮茎腋生红花, 矮茎腋生白花"},
    {2, 26, "DDTtRr", "高茎顶生红花, 高茎顶生白花, 高茎腋生红花, 高茎腋生白花"},
    {2, 27, "DdTtRr", "高顶红, 高腋红, 高顶白, 高腋白, 矮顶红, 矮腋红, 矮顶白, 矮腋白"},
};

std::string nameOf(const PictureCase& t) {
  // Gives test names such as ImageList2_27.
  return "ImageList" + std::to_string(t.list) + "_" + std::to_string(t.number);
}

std::optional<PictureRef> pictureOf(const QString& mother) {
  // The length goes in separately, so an odd length can pick the neutral picture and an empty box
  // none.
  return genotypePicture(genetics::SplitGenotype(mother), static_cast<int>(mother.size()));
}

QImage storedPicture(PictureRef n) {
  // Pixels are RGB32, so exact comparisons with the opaque qRgb constants below work.
  return QImage(QStringLiteral(":/art/%1/%2.png").arg(pictureFolder(n.list)).arg(n.number))
      .convertToFormat(QImage::Format_RGB32);
}

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, IsChosenByThePatternOfItsExampleMother) {
  const PictureCase& t = GetParam();
  EXPECT_EQ(pictureOf(QString::fromUtf8(t.mother)), (PictureRef{t.list, t.number}));
}

TEST_P(Picture, ShowsTheClassesOfItsRowInOrder) {
  const PictureCase& t = GetParam();
  const PictureContent content = pictureContent({t.list, t.number});
  const QString classes = QString::fromUtf8(t.classes);
  EXPECT_EQ(content.labels.join(QStringLiteral(", ")), classes);
  // Each class appears once, so every count is "1".
  EXPECT_EQ(content.counts, QStringList(content.labels.size(), QStringLiteral("1")));
  // One pair per two letters: "DdTtRr" gives 3.
  EXPECT_EQ(content.pairs, static_cast<int>(strlen(t.mother)) / 2);
  if (content.labels.size() == 1) {
    // The single-class caption has a blank after 全部为 only for one-pair pictures.
    const QString blank = content.pairs == 1 ? QStringLiteral(" ") : QString();
    EXPECT_EQ(content.caption, QStringLiteral("全部为") + blank + classes);
  } else {
    EXPECT_EQ(content.caption, QString());
  }
  // Upper-row colons belong only to the four-class, three-pair pictures 2/21 to 2/26.
  EXPECT_EQ(content.upperRowColons, t.list == 2 && t.number >= 21 && t.number <= 26);
  EXPECT_EQ(content.colon, QStringLiteral("："));
}

// The drawn picture itself: its size, one plant standing on its mound per
// class, the tall classes taller than the short ones, flowers along the stem
// or at its top, and violet flowers for 红花 classes and white ones for 白花.
const QRgb kSoil = qRgb(150, 108, 68);
// Flower colours are matched exactly, pixel by pixel.
const QRgb kViolet = qRgb(184, 116, 228);
const QRgb kWhiteFlower = qRgb(255, 255, 255);

// Bounding columns and top row of a soil region; its bottom is not kept.
struct Mound {
  int left = 0, right = 0, top = 0;
};

// Breadth-first flood fill over 4-connected soil pixels in row-major scan order, so each region
// starts at its topmost, then leftmost, pixel.
std::vector<Mound> mounds(const QImage& image) {
  std::vector<Mound> found;
  // Flags indexed y * width + x, one per pixel.
  std::vector<bool> seen(image.width() * image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (seen[y * image.width() + x] || image.pixel(x, y) != kSoil) continue;
      Mound m{x, x, y};
      std::deque<QPoint> todo{QPoint(x, y)};
      seen[y * image.width() + x] = true;
      while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop_front();
        m.left = std::min(m.left, p.x());
        m.right = std::max(m.right, p.x());
        m.top = std::min(m.top, p.y());
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + d;
          if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()]) continue;
          if (image.pixel(q) != kSoil) continue;
          seen[q.y() * image.width() + q.x()] = true;
          todo.push_back(q);
        }
      }
      found.push_back(m);
    }
  }

  // The stem standing on a mound cuts it in two; the halves are one mound.
  std::vector<Mound> merged;
  // A region joins the first merged mound whose top lies within 8 rows and whose column span
  // overlaps or comes within 8 columns; otherwise it starts a new mound.
  for (const Mound& m : found) {
    auto same = std::find_if(merged.begin(), merged.end(), [&](const Mound& other) {
      return std::abs(other.top - m.top) <= 8 && m.left <= other.right + 8 &&
             other.left <= m.right + 8;
    });
    if (same == merged.end()) {
      merged.push_back(m);
    } else {
      same->left = std::min(same->left, m.left);
      same->right = std::max(same->right, m.right);
      same->top = std::min(same->top, m.top);
    }
  }
  // Reading order: upper row first, left to right.
  std::sort(merged.begin(), merged.end(), [](const Mound& a, const Mound& b) {
    // Tops within 8 rows count as one row and are ordered by left edge: tops 200 and 205 compare
    // by left. Otherwise the higher mound comes first.
    return std::abs(a.top - b.top) > 8 ? a.top < b.top : a.left < b.left;
  });
  return merged;
}

// How far above its mound the plant reaches: green goes on upwards from the
// mound, with small gaps where a flower hides the stem.
int plantHeight(const QImage& image, const Mound& m) {
  // Searches a 13-pixel band centred on the mound for stem green.
  const int centre = (m.left + m.right) / 2;
  int top = m.top;
  int gap = 0;
  // Climbs upwards and stops after 13 non-green rows in a row, so a flower up to 12 rows tall can
  // interrupt the stem. The result is 0 when no green lies just above the mound.
  for (int y = m.top - 1; y >= 0 && gap <= 12; --y) {
    bool green = false;
    for (int x = centre - 6; x <= centre + 6 && !green; ++x) {
      const QColor c = image.pixelColor(x, y);
      // Green counts only above 90 and more than 30 over both red and blue.
      green = c.green() > 90 && c.green() > c.red() + 30 && c.green() > c.blue() + 30;
    }
    if (green) {
      top = y;
      gap = 0;
    } else {
      ++gap;
    }
  }
  return m.top - top;
}

// How far below the plant's top its lowest flower hangs, as a share of its
// height: little for flowers at the top, much for flowers along the stem.
double lowestFlower(const QImage& image, const Mound& m, int height) {
  const int centre = (m.left + m.right) / 2;
  int lowest = m.top - height;
  // Scans from the plant's top down to the row above the mound, 41 columns wide and clipped to the
  // image. It keeps the lowest row that has a flower colour: 0 means the top, near 1 means close
  // to the mound, and no flower gives 0.
  for (int y = m.top - height; y < m.top; ++y) {
    for (int x = std::max(0, centre - 20); x <= std::min(image.width() - 1, centre + 20); ++x) {
      const QRgb c = image.pixel(x, y);
      if (c == kViolet || c == kWhiteFlower) lowest = y;
    }
  }
  return double(lowest - (m.top - height)) / height;
}

// The tallest plant of the pictures with as many classes as `classes`.
int tallestOf(std::size_t classes) {
  // Cached per class count, because filling it loads and measures every picture of that count.
  static std::map<std::size_t, int> tallest;
  if (!tallest.count(classes)) {
    int most = 0;
    for (const OffspringPicture& picture : offspringPictures()) {
      if (pictureContent(picture.ref).classes.size() != classes) continue;
      const QImage image = storedPicture(picture.ref);
      for (const Mound& m : mounds(image)) most = std::max(most, plantHeight(image, m));
    }
    tallest[classes] = most;
  }
  return tallest[classes];
}

bool contains(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == colour) return true;
    }
  }
  return false;
}

TEST_P(Picture, IsDrawnAsItsRowSays) {
  const PictureCase& t = GetParam();
  const QImage image = storedPicture({t.list, t.number});
  ASSERT_EQ(image.size(), kPictureSize);
  const PictureContent content = pictureContent({t.list, t.number});
  const std::vector<Mound> plants = mounds(image);
  ASSERT_EQ(plants.size(), content.classes.size());

  const int tallest = tallestOf(content.classes.size());
  for (std::size_t i = 0; i < plants.size(); ++i) {
    SCOPED_TRACE(content.labels[i].toStdString());
    const PhenotypeClass& shown = content.classes[i];
    const int height = plantHeight(image, plants[i]);
    // dominant[0] is the stem pair. With a tallest plant of 150, a tall plant needs at least 127.5
    // and a short one must fall between 45 and 112.5.
    if (shown.dominant[0]) {
      EXPECT_GE(height, tallest * 0.85);
    } else {
      EXPECT_LE(height, tallest * 0.75);
      EXPECT_GE(height, tallest * 0.3);
    }
    // The second pair decides where the flowers sit; a share of 0.25 of the height separates the
    // two cases.
    if (content.pairs >= 2) {
      const double flowers = lowestFlower(image, plants[i], height);
      if (shown.dominant[1]) {
        EXPECT_GT(flowers, 0.25) << "腋生: flowers along the stem";
      } else {
        EXPECT_LT(flowers, 0.25) << "顶生: flowers at the top";
      }
    }
  }

  // The words on it: the classes of the table with their counts, and the colons.
  const QStringList drawn = image.text(QStringLiteral("Captions")).split(QLatin1Char('\n'));
  const QStringList classes = QString::fromUtf8(t.classes).split(QStringLiteral(", "));
  const QString colon = QStringLiteral("：");
  if (classes.size() == 1) {
    const QString blank = content.pairs == 1 ? QStringLiteral(" ") : QString();
    EXPECT_EQ(drawn, QStringList{QStringLiteral("全部为") + blank + classes[0]});
  } else {
    for (const QString& label : classes) EXPECT_EQ(drawn.count(label), 1) << label.toStdString();
    if (classes.size() == 2) {
      // Two classes show one "1 ： 1" line and one colon on its own.
      EXPECT_EQ(drawn.count(QStringLiteral("1 ： 1")), 1);
      EXPECT_EQ(drawn.count(colon), 1);
    } else {
      // Four or eight classes show one "1" per class, plus two colons only where upperRowColons is
      // set.
      EXPECT_EQ(drawn.count(QStringLiteral("1")), classes.size());
      EXPECT_EQ(drawn.count(colon), content.upperRowColons ? 2 : 0);
    }
  }

  // One pair shows no flowers, two pairs violet ones.
  bool red = content.pairs == 2;
  bool white = false;
  for (const PhenotypeClass& c : content.classes) {
    // The conditional picks which flag to set.
    if (content.pairs == 3) (c.dominant[2] ? red : white) = true;
  }
  EXPECT_EQ(contains(image, kViolet), red);
  EXPECT_EQ(contains(image, kWhiteFlower), white);
}

INSTANTIATE_TEST_SUITE_P(EveryPattern, Picture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return nameOf(info.param); });

TEST(PictureTable, HasOneRowForEachPictureAndPattern) {
  const auto& rows = offspringPictures();
  // Rows must follow kPictures' order exactly.
  ASSERT_EQ(rows.size(), std::size(kPictures));
  QSet<QString> patterns;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].ref, (PictureRef{kPictures[i].list, kPictures[i].number}));
    QString pattern;
    // Builds a pattern key from the PairState values; the set size then proves that no two rows
    // share a pattern.
    for (genetics::PairState s : rows[i].pattern) pattern += QString::number(static_cast<int>(s));
    patterns.insert(pattern);
  }
  EXPECT_EQ(patterns.size(), static_cast<qsizetype>(rows.size()));
}

// Each number from 1 to its list's size must load at kPictureSize and differ from every picture
// loaded before it.
TEST(PictureTable, AllFortyPicturesAreStoredAndDiffer) {
  std::vector<QImage> seen;
  const auto check = [&](PictureRef n) {
    const QImage image = storedPicture(n);
    EXPECT_EQ(image.size(), kPictureSize) << n.list << "/" << n.number;
    for (const QImage& other : seen) EXPECT_NE(image, other) << n.list << "/" << n.number;
    seen.push_back(image);
  };
  for (int list = 1; list <= 2; ++list) {
    const int size = kPictureListSizes[list - 1];
    for (int n = 1; n <= size; ++n) check({list, n});
    // The number after the last one must give a null image.
    EXPECT_TRUE(storedPicture({list, size + 1}).isNull());
  }
}

TEST(PictureTable, TheNeutralPictureShowsOnePlantAndNoResultYet) {
  const QImage neutral = storedPicture(kNeutralPicture);
  // One plant, and a caption saying that no result exists yet.
  EXPECT_EQ(mounds(neutral).size(), 1u);
  EXPECT_EQ(neutral.text(QStringLiteral("Captions")), QStringLiteral("暂无分析结果"));
}

struct LengthCase {
  const char* mother;
  // std::nullopt means that no picture is chosen.
  std::optional<PictureRef> picture;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << '"' << c.mother << '"'; }

class PictureByLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(PictureByLength, IsNeutralForAnOddLengthAndNoneForAnEmptyBox) {
  EXPECT_EQ(pictureOf(QString::fromUtf8(GetParam().mother)), GetParam().picture);
}

// "11" and "[[" count as recessive pure pairs, so "Dd[[" takes 1/12 like Ddtt, and "DD11RR" takes
// 2/3 like DDttRR.
INSTANTIATE_TEST_SUITE_P(
    Lengths, PictureByLength,
    ::testing::Values(LengthCase{"", std::nullopt}, LengthCase{"D", kNeutralPicture},
                      LengthCase{"DdT", kNeutralPicture}, LengthCase{"DdTtR", kNeutralPicture},
                      // Only the pattern counts, not the letters.
                      LengthCase{"MmKkhh", PictureRef{2, 21}}, LengthCase{"AaBb", PictureRef{1, 9}},
                      // The first letter of a pure pair decides.
                      LengthCase{"DDtt", PictureRef{1, 6}}, LengthCase{"ddTT", PictureRef{1, 7}},
                      // A pure pair of characters that have no
                      // lower case (pasted into the box) is recessive.
                      LengthCase{"11", PictureRef{1, 3}}, LengthCase{"[[", PictureRef{1, 3}},
                      LengthCase{"Dd[[", PictureRef{1, 12}},
                      LengthCase{"DD11RR", PictureRef{2, 3}}));

}  // namespace
}  // namespace tess::testcross
