#pragma once
// The pictures of the self-cross offspring's phenotype classes: which picture
// each pattern of pair states has, and what each picture shows. The artwork
// program draws the pictures from this table and the form chooses from it.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "genetics/genotype.h"
#include "genetics/picture_ref.h"

namespace tess::selfcross {

// A picture by its list (1 to 3) and its number in that list.
using genetics::PictureRef;

// The neutral picture: no analysis result yet.
inline constexpr PictureRef kNeutralPicture{1, 1};
// Pictures in lists 1, 2 and 3.
inline constexpr std::array<int, 3> kPictureListSizes{13, 8, 19};
// The resource folder of a list: ":/art/<folder>/<n>.png".
QString pictureFolder(int list);

enum class PictureKind { Neutral, OneClass, TwoClasses, FourClasses, EightClasses };

struct PhenotypeClass {
  std::vector<bool> dominant;  // per pair of the genotype: its dominant word shows
  QString name;                // the pair words joined: 高茎腋生
  QString shortName;           // the first character of each word: 高腋
  int number = 1;              // its share among the offspring
};

// One row of the table: a picture and the pattern of pair states it shows.
struct OffspringPicture {
  PictureRef ref;
  std::vector<genetics::PairState> pattern;  // per pair; empty for the neutral picture
};

// What one picture shows, besides its sign and background.
struct PictureContent {
  int pairs = 0;                        // of the genotype; 0 for the neutral picture
  std::vector<PhenotypeClass> classes;  // in reading order: by rows, left to right

  PictureKind kind() const;
  // Every caption the picture carries, in reading order.
  QStringList captions() const;
};

// All 40 pictures, list by list.
const std::vector<OffspringPicture>& offspringPictures();

// One of the table's pictures.
PictureContent pictureContent(PictureRef ref);

// The picture for a genotype of `length` letters whose pairs are in
// `letters`: the neutral one for 1, 3 or 5 letters, none for 0 letters or
// for a pair that has no state.
std::optional<PictureRef> genotypePicture(const genetics::AlleleLetters& letters, int length);

}  // namespace tess::selfcross
