#pragma once
// Which stored picture shows the phenotype classes of the test-cross
// offspring, and what each picture shows. The artwork program draws the
// pictures from this same table.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "genetics/genotype.h"
#include "genetics/picture_ref.h"

namespace tess::testcross {

// A picture by its list (1 or 2) and its number in that list.
using genetics::PictureRef;

inline constexpr PictureRef kNeutralPicture{1, 1};
// Pictures in lists 1 and 2.
inline constexpr std::array<int, 2> kPictureListSizes{13, 27};
// The resource folder of a list: ":/art/<folder>/<n>.png".
QString pictureFolder(int list);

// One phenotype class: for each pair of the mother, whether it shows the
// dominant trait.
struct PhenotypeClass {
  std::vector<bool> dominant;

  // The trait words in pair order ("高茎顶生红花").
  QString label() const;
  // One character per trait ("高顶红").
  QString shortLabel() const;
  bool operator==(const PhenotypeClass&) const = default;
};

// One row of the table: a picture and the pattern of pair states it shows.
struct OffspringPicture {
  PictureRef ref;
  std::vector<genetics::PairState> pattern;
  // The pairs from the slowest-varying class to the fastest, and the pairs
  // whose recessive class comes first; the pictures keep these orders.
  std::array<int, genetics::kMaxPairs> order{1, 2, 3};
  std::vector<int> recessiveFirst;
};

// What one of the class pictures shows, besides its sign and background.
struct PictureContent {
  // Pairs of the mother: 1, 2 or 3.
  int pairs = 0;
  // In the picture's order: left to right, top to bottom.
  std::vector<PhenotypeClass> classes;
  // One label per class: the trait words, or one character per trait when
  // there are eight classes.
  QStringList labels;
  // The count under each class (two classes show them as one ratio line).
  QStringList counts;
  // A single class: 全部为 and its words.
  QString caption;
  // The separator between two labels or counts side by side.
  QString colon;
  // Four classes whose upper row also has the colons.
  bool upperRowColons = false;
};

// Every pattern of one, two and three pairs with its picture (the neutral
// picture is not in it).
const std::vector<OffspringPicture>& offspringPictures();

// One of the table's pictures.
PictureContent pictureContent(PictureRef ref);

// The picture for a mother of `length` letters; none for an empty box.
std::optional<PictureRef> genotypePicture(const genetics::AlleleLetters& letters, int length);

}  // namespace tess::testcross
