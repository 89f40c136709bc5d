/*
 * Checks how a self-cross picks and describes its result picture. genotypePicture maps a split
 * genotype and its typed length to a PictureRef by the pattern of homozygous dominant, homozygous
 * recessive and heterozygous pairs. pictureContent turns a ref into phenotype classes and
 * captions, and offspringPictures is the 40-entry table tying refs to patterns. kRows is the
 * single source of expectations: each row is checked from pattern to ref, with other letters, and
 * against the table's stored pattern and classes, and the table is checked for exactly one row per
 * picture. Every picture's image resource is then checked for size, format and the captions and
 * plant lines stored in its text metadata.
 */
#include "selfcross/offspring_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <algorithm>

#include "genetics/genotype.h"

namespace tess::selfcross {
namespace {

// The typed length goes in alongside the pairs, because lengths that give no whole pairs lead to
// the neutral picture or to none.
std::optional<PictureRef> pictureOf(const QString& genotype) {
  return genotypePicture(genetics::SplitGenotype(genotype), int(genotype.size()));
}

// A genotype of the pattern, written with the letters of `alphabet`.
QString genotypeOf(const QString& pattern, const QString& alphabet = QStringLiteral("ABC")) {
  QString genotype;
  for (int pair = 0; pair < pattern.size(); ++pair) {
    const QChar upper = alphabet[pair].toUpper();
    const QChar lower = alphabet[pair].toLower();
    // 'D' gives two capitals, 'R' two lower-case letters, and anything else (the tables use 'H')
    // one of each. So "HDR" with the default alphabet gives AaBBcc. The pattern must be no longer
    // than the alphabet.
    switch (pattern[pair].unicode()) {
      case 'D': genotype += QString(2, upper); break;
      case 'R': genotype += QString(2, lower); break;
      default: genotype += QString(upper) + lower;
    }
  }
  return genotype;
}

// One expected picture: its list and number, its pair pattern and its classes as shown.
struct PictureRow {
  int list;
  int number;
  const char* pattern;
  const char* shown;  // "全部为 …" or "name n, name n; name n, …"
};

void PrintTo(const PictureRow& row, std::ostream* os) {
  *os << "list " << row.list << " picture " << row.number << " (" << row.pattern << ")";
}

// 12 rows in list 1, 8 in list 2 and 19 in list 3 make 39, which with the neutral picture, the
// only one without a row, gives the table's 40. Class counts follow 3:1 per heterozygous pair: one
// H gives 3, 1, two give 9, 3, 3, 1, and three give eight classes from 27 down to 1.
const PictureRow kRows[] = {
    {1, 2, "D", "全部为 高茎"},
    {1, 3, "R", "全部为 矮茎"},
    {1, 4, "H", "高茎 3, 矮茎 1"},
    {1, 5, "DD", "全部为高茎腋生"},
    {1, 6, "RD", "全部为矮茎腋生"},
    {1, 7, "DR", "全部为高茎顶生"},
    {1, 8, "RR", "全部为矮茎顶生"},
    {1, 9, "HD", "高茎腋生 3, 矮茎腋生 1"},
    {1, 10, "HR", "高茎顶生 3, 矮茎顶生 1"},
    {1, 11, "DH", "高茎腋生 3, 高茎顶生 1"},
    {1, 12, "RH", "矮茎腋生 3, 矮茎顶生 1"},
    {1, 13, "HH", "高茎腋生 9, 高茎顶生 3; 矮茎腋生 3, 矮茎顶生 1"},
    {2, 1, "DDD", "全部为高茎腋生红花"},
    {2, 2, "RDD", "全部为矮茎腋生红花"},
    {2, 3, "DRD", "全部为高茎顶生红花"},
    {2, 4, "DDR", "全部为高茎腋生白花"},
    {2, 5, "RRR", "全部为矮茎顶生白花"},
    {2, 6, "RDR", "全部为矮茎腋生白花"},
    {2, 7, "DRR", "全部为高茎顶生白花"},
    {2, 8, "RRD", "全部为矮茎顶生红花"},
    {3, 1, "HDD", "高茎腋生红花 3, 矮茎腋生红花 1"},
    {3, 2, "HRD", "高茎顶生红花 3, 矮茎顶生红花 1"},
    {3, 3, "HRR", "高茎顶生白花 3, 矮茎顶生白花 1"},
    {3, 4, "HDR", "高茎腋生白花 3, 矮茎腋生白花 1"},
    {3, 5, "DHD", "高茎腋生红花 3, 高茎顶生红花 1"},
    {3, 6, "RHD", "矮茎腋生红花 3, 矮茎顶生红花 1"},
    {3, 7, "RHR", "矮茎腋生白花 3, 矮茎顶生白花 1"},
    {3, 8, "DHR", "高茎腋生白花 3, 高茎顶生白花 1"},
    {3, 9, "DDH", "高茎腋生红花 3, 高茎腋生白花 1"},
    {3, 10, "RDH", "矮茎腋生红花 3, 矮茎腋生白花 1"},
    {3, 11, "RRH", "矮茎顶生红花 3, 矮茎顶生白花 1"},
    {3, 12, "DRH", "高茎顶生红花 3, 高茎顶生白花 1"},
    {3, 13, "DHH", "高茎腋生红花 9, 高茎顶生红花 3; 高茎腋生白花 3, 高茎顶生白花 1"},
    {3, 14, "RHH", "矮茎腋生红花 9, 矮茎顶生红花 3; 矮茎腋生白花 3, 矮茎顶生白花 1"},
    {3, 15, "HRH", "高茎顶生红花 9, 高茎顶生白花 3; 矮茎顶生红花 3, 矮茎顶生白花 1"},
    {3, 16, "HDH", "高茎腋生红花 9, 高茎腋生白花 3; 矮茎腋生红花 3, 矮茎腋生白花 1"},
    {3, 17, "HHR", "高茎腋生白花 9, 高茎顶生白花 3; 矮茎腋生白花 3, 矮茎顶生白花 1"},
    {3, 18, "HHD", "高茎腋生红花 9, 高茎顶生红花 3; 矮茎腋生红花 3, 矮茎顶生红花 1"},
    {3, 19, "HHH",
     "高腋红 27, 高顶红 9, 矮腋红 9, 矮顶红 3; 高腋白 9, 高顶白 3, 矮腋白 3, 矮顶白 1"},
};

class PictureTable : public ::testing::TestWithParam<PictureRow> {};

// Pattern to picture: the genotype built from the row's pattern must select the row's picture.
TEST_P(PictureTable, PatternChoosesThePicture) {
  const PictureRow& row = GetParam();
  const QString genotype = genotypeOf(QString::fromLatin1(row.pattern));
  EXPECT_EQ(pictureOf(genotype), (PictureRef{row.list, row.number})) << genotype.toStdString();
}

// With "mkh", "HDR" becomes MmKKhh and must still pick the same picture, so only each pair's state
// counts, not which letters are used.
TEST_P(PictureTable, LettersDoNotMatterOnlyThePattern) {
  const PictureRow& row = GetParam();
  const QString genotype = genotypeOf(QString::fromLatin1(row.pattern), QStringLiteral("mkh"));
  EXPECT_EQ(pictureOf(genotype), (PictureRef{row.list, row.number})) << genotype.toStdString();
}

TEST_P(PictureTable, ShowsTheClassesOfTheSelfCross) {
  const PictureRow& row = GetParam();
  const PictureRef ref{row.list, row.number};
  const PictureContent content = pictureContent(ref);
  std::vector<genetics::PairState> pattern;
  // Maps letters to pair states exactly as genotypeOf does, so the table's stored pattern can be
  // compared with the row.
  for (const char c : std::string(row.pattern)) {
    pattern.push_back(c == 'D'   ? genetics::PairState::HomozygousDominant
                      : c == 'R' ? genetics::PairState::HomozygousRecessive
                                 : genetics::PairState::Heterozygous);
  }
  // Picture to pattern: the table's row for this ref must hold the same pattern, and the content
  // must have one pair per letter.
  EXPECT_EQ(genetics::RowOfPicture(offspringPictures(), ref).pattern, pattern);
  EXPECT_EQ(content.pairs, int(pattern.size()));
  const QString shown = QString::fromUtf8(row.shown);
  // A uniform row has a single class, and its one caption is the shown text exactly, including the
  // space after the prefix that only one-pair rows have.
  if (shown.startsWith(QStringLiteral("全部为"))) {
    ASSERT_EQ(content.classes.size(), 1u);
    EXPECT_EQ(content.kind(), PictureKind::OneClass);
    EXPECT_EQ(content.captions(), QStringList{shown});
    return;
  }
  QStringList names;
  QList<int> numbers;
  // Segregating text splits on ", " or "; " into "name count" entries, so "高茎腋生 9, 高茎顶生 3; 矮茎腋生 3,
  // 矮茎顶生 1" yields four names with counts 9, 3, 3, 1 in order.
  for (const QString& entry : shown.split(QRegularExpression(QStringLiteral("[,;] ")))) {
    const QStringList parts = entry.split(QLatin1Char(' '));
    names << parts[0];
    numbers << parts[1].toInt();
  }
  ASSERT_EQ(content.classes.size(), std::size_t(names.size()));
  for (int i = 0; i < names.size(); ++i) {
    const PhenotypeClass& c = content.classes[i];
    // Only the eight-class rows are written with short names, so those are compared with shortName
    // and all the others with name.
    EXPECT_EQ(names.size() == 8 ? c.shortName : c.name, names[i]) << i;
    EXPECT_EQ(c.number, numbers[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, PictureTable, ::testing::ValuesIn(kRows));

TEST(PictureTable, EveryPictureOnceInItsList) {
  const auto& pictures = offspringPictures();
  // The table must hold the pictures list by list in number order, as the loops over
  // kPictureListSizes walk them.
  ASSERT_EQ(pictures.size(), 40u);
  int index = 0;
  for (int list = 1; list <= 3; ++list) {
    for (int n = 1; n <= kPictureListSizes[list - 1]; ++n) {
      EXPECT_EQ(pictures[index++].ref, (PictureRef{list, n}));
    }
  }
  EXPECT_EQ(pictureContent(kNeutralPicture).kind(), PictureKind::Neutral);
  // Every other picture has its row above, and only one.
  for (const OffspringPicture& picture : pictures) {
    if (picture.ref == kNeutralPicture) continue;
    // A count of exactly one catches both a picture missing from kRows and a duplicated row.
    EXPECT_EQ(std::count_if(std::begin(kRows), std::end(kRows),
                            [&](const PictureRow& row) {
                              return PictureRef{row.list, row.number} == picture.ref;
                            }),
              1)
        << picture.ref.list << "/" << picture.ref.number;
  }
}

// Caption layout by kind. Neutral and uniform pictures give one line. One heterozygous pair gives
// a names line and a "3 ： 1" line. Two pairs alternate names and counts, and three pairs give
// eight short names with their counts attached.
TEST(PictureCaptions, InTheLayoutOfEachKind) {
  EXPECT_EQ(pictureContent({1, 1}).captions(), QStringList{"暂无分析结果"});
  EXPECT_EQ(pictureContent({1, 2}).captions(), QStringList{"全部为 高茎"});
  EXPECT_EQ(pictureContent({1, 5}).captions(), QStringList{"全部为高茎腋生"});
  EXPECT_EQ(pictureContent({1, 4}).captions(), (QStringList{"高茎：矮茎", "3 ： 1"}));
  EXPECT_EQ(pictureContent({3, 1}).captions(),
            (QStringList{"高茎腋生红花：矮茎腋生红花", "3 ： 1"}));
  EXPECT_EQ(pictureContent({1, 13}).captions(),
            (QStringList{"高茎腋生", "9", "高茎顶生", "3", "矮茎腋生", "3", "矮茎顶生", "1"}));
  EXPECT_EQ(pictureContent({3, 19}).captions(),
            (QStringList{"高腋红27", "高顶红9", "矮腋红9", "矮顶红3", "高腋白9", "高顶白3",
                         "矮腋白3", "矮顶白1"}));
}

struct GenotypeCase {
  const char* genotype;
  std::optional<PictureRef> picture;
};

void PrintTo(const GenotypeCase& c, std::ostream* os) { *os << '"' << c.genotype << '"'; }

class PictureOfGenotype : public ::testing::TestWithParam<GenotypeCase> {};

TEST_P(PictureOfGenotype, ByLengthAndPattern) {
  const QString genotype = QString::fromUtf8(GetParam().genotype);
  EXPECT_EQ(pictureOf(genotype), GetParam().picture);
}

// Lengths 2 and 4 pick list 1 and length 6 picks list 2 or 3. Odd lengths give the neutral
// picture, and empty text gives none. The non-letter cases show that '1' reads as dominant and '|'
// as recessive, while "[[" gives no picture even after a valid pair.
INSTANTIATE_TEST_SUITE_P(
    Genotypes, PictureOfGenotype,
    ::testing::Values(
        GenotypeCase{"DdUu", PictureRef{1, 13}}, GenotypeCase{"DD", PictureRef{1, 2}},
        GenotypeCase{"dd", PictureRef{1, 3}}, GenotypeCase{"Dd", PictureRef{1, 4}},
        GenotypeCase{"DDuu", PictureRef{1, 7}}, GenotypeCase{"ddUu", PictureRef{1, 12}},
        GenotypeCase{"MmKK", PictureRef{1, 9}}, GenotypeCase{"DdUU", PictureRef{1, 9}},
        GenotypeCase{"AABBCC", PictureRef{2, 1}}, GenotypeCase{"aabbcc", PictureRef{2, 5}},
        GenotypeCase{"DdTtRr", PictureRef{3, 19}}, GenotypeCase{"MmKkhh", PictureRef{3, 17}},
        GenotypeCase{"mmKkHh", PictureRef{3, 14}}, GenotypeCase{"AAbbCc", PictureRef{3, 12}},
        GenotypeCase{"ddUUrr", PictureRef{2, 6}},
        // Lengths without pairs to read.
        GenotypeCase{"", std::nullopt}, GenotypeCase{"D", kNeutralPicture},
        GenotypeCase{"DdU", kNeutralPicture}, GenotypeCase{"DdUuR", kNeutralPicture},
        // The state is read from the first letter's code: 91 is neither case.
        GenotypeCase{"[[", std::nullopt}, GenotypeCase{"11", PictureRef{1, 2}},
        GenotypeCase{"||", PictureRef{1, 3}}, GenotypeCase{"Dd[[", std::nullopt}));

// The artwork drew each picture from the same table and left its captions in it.
class DrawnPicture : public ::testing::TestWithParam<int> {};

// Ties each image resource to the content the program shows: the image's "Captions" text, split on
// newlines, must equal pictureContent's captions for the same ref.
TEST_P(DrawnPicture, MatchesItsRow) {
  const OffspringPicture& picture = offspringPictures()[GetParam()];
  const PictureContent content = pictureContent(picture.ref);
  const QString resource = QStringLiteral(":/art/%1/%2.png")
                               .arg(pictureFolder(picture.ref.list))
                               .arg(picture.ref.number);
  const QImage image(resource);
  ASSERT_FALSE(image.isNull()) << resource.toStdString();
  EXPECT_EQ(image.size(), QSize(248, 306));
  EXPECT_FALSE(image.hasAlphaChannel()) << "24-bit colour";
  EXPECT_EQ(image.text(QStringLiteral("Captions")).split(QLatin1Char('\n')), content.captions());

  // Each class's plant: its stem by pair 1, its flowers' place by pair 2 (no
  // flowers for one pair) and their colour by pair 3 (violet for two pairs).
  QStringList plants;
  // One "stem place colour" line per class from its dominant flags. A three-pair class with flags
  // true, false, false reads "tall top white", a two-pair class always reads violet, and a
  // one-pair class ends in "none -".
  for (const PhenotypeClass& c : content.classes) {
    const std::size_t pairs = c.dominant.size();
    plants << QStringLiteral("%1 %2 %3")
                  .arg(c.dominant[0] ? "tall" : "short",
                       pairs == 1 ? "none" : (c.dominant[1] ? "axils" : "top"),
                       pairs == 1 ? "-" : (pairs == 2 || c.dominant[2] ? "violet" : "white"));
  }
  EXPECT_EQ(image.text(QStringLiteral("Plants")), plants.join(QLatin1Char('\n')));
}

// Range(0, 40) covers every table index, matching the size asserted above.
INSTANTIATE_TEST_SUITE_P(All, DrawnPicture, ::testing::Range(0, 40));

// The resource one past each list's size must not exist, so no folder holds more images than its
// list.
TEST(DrawnPicture, NoMoreThanTheListsHold) {
  for (int list = 1; list <= 3; ++list) {
    EXPECT_TRUE(QImage(QStringLiteral(":/art/%1/%2.png")
                           .arg(pictureFolder(list))
                           .arg(kPictureListSizes[list - 1] + 1))
                    .isNull());
  }
}

}  // namespace
}  // namespace tess::selfcross
