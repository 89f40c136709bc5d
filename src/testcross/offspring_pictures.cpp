/*
 * Holds the table that ties each pattern of pair states to a stored picture, and expands a row
 * into its phenotype classes and the labels the picture shows. classesOf turns a row's pattern,
 * order and recessiveFirst into classes in picture order. pictureContent builds the labels, the
 * counts and the single-class caption from those classes. genotypePicture finds a mother's picture
 * through the shared genetics lookup, with pictureState as the way a typed pair is classified.
 */
#include "testcross/offspring_pictures.h"

#include <algorithm>

namespace tess::testcross {

using genetics::PairState;

namespace {

constexpr PairState dom = PairState::HomozygousDominant;
constexpr PairState rec = PairState::HomozygousRecessive;
constexpr PairState het = PairState::Heterozygous;

// The state of a pair as this picture's own tests decide it: two letters
// that differ exactly are mixed; an equal pair is dominant when lower-casing
// changes its letter and recessive otherwise, whatever the character.
std::optional<PairState> pictureState(const genetics::AllelePair& pair) {
  // Any two unequal characters count as mixed, whether they differ only in case or are different
  // letters.
  if (pair.first != pair.second) return PairState::Heterozygous;
  return pair.first.toLower() != pair.first ? PairState::HomozygousDominant
                                            : PairState::HomozygousRecessive;
}

// Most rows keep the default order, pair 1 slowest, and put the dominant class first for every
// mixed pair.
OffspringPicture entry(int list, int number, std::vector<PairState> pattern,
                       std::array<int, genetics::kMaxPairs> order = {1, 2, 3},
                       std::vector<int> recessiveFirst = {}) {
  return {{list, number}, std::move(pattern), order, std::move(recessiveFirst)};
}

// The classes of a row, pair by pair in its order: a pure pair gives every
// class one side, a mixed pair splits each class in two.
std::vector<PhenotypeClass> classesOf(const OffspringPicture& row) {
  const int pairs = static_cast<int>(row.pattern.size());
  // Seeds one class, all dominant. Each visited pair then overwrites its own entry, so the seed
  // values never survive.
  std::vector<PhenotypeClass> result{PhenotypeClass{std::vector<bool>(pairs, true)}};
  for (int k : row.order) {
    // order always has kMaxPairs entries. For a one- or two-pair row the pairs past its pattern
    // are skipped, so {1, 2, 3} visits only 1 and 2 for two pairs.
    if (k > pairs) continue;
    std::vector<bool> sides;
    switch (row.pattern[k - 1]) {
      case PairState::HomozygousDominant: sides = {true}; break;
      case PairState::HomozygousRecessive: sides = {false}; break;
      case PairState::Heterozygous: {
        const bool recessiveLeads = std::find(row.recessiveFirst.begin(), row.recessiveFirst.end(),
                                              k) != row.recessiveFirst.end();
        // A mixed pair gives the dominant side first unless it is listed in recessiveFirst. For
        // row 2/27 (order {1, 3, 2}, recessiveFirst {2}), pair 2 varies fastest, recessive before
        // dominant. That yields 2 × 2 × 2 = 8 classes.
        sides = {!recessiveLeads, recessiveLeads};
        break;
      }
    }
    std::vector<PhenotypeClass> next;
    for (const PhenotypeClass& c : result) {
      for (bool side : sides) {
        PhenotypeClass grown = c;
        // order holds 1-based pair numbers, hence k - 1.
        grown.dominant[k - 1] = side;
        next.push_back(grown);
      }
    }
    result = std::move(next);
  }
  return result;
}

}  // namespace

// List 2 gives the folder "testcross/2".
QString pictureFolder(int list) { return QStringLiteral("testcross/%1").arg(list); }

QString PhenotypeClass::label() const {
  QString words;
  for (std::size_t k = 0; k < dominant.size(); ++k) {
    const genetics::TraitPair& row = genetics::TraitTable()[k];
    // Indexes TraitTable by pair position, so the pair at position k takes the words of trait row
    // k.
    words += dominant[k] ? row.dominantWord() : row.recessiveWord();
  }
  return words;
}

QString PhenotypeClass::shortLabel() const {
  QString letters;
  const QString words = label();
  // Takes characters 0, 2, 4… of the full label. This keeps one character per trait only while
  // every trait word is two characters long.
  for (int i = 0; i < words.size(); i += 2) letters += words.at(i);
  return letters;
}

const std::vector<OffspringPicture>& offspringPictures() {
  // Built once on first call as a function-local static and shared by every caller.
  static const std::vector<OffspringPicture> rows{
      entry(1, 2, {dom}),
      entry(1, 3, {rec}),
      entry(1, 4, {het}),
      entry(1, 5, {dom, dom}),
      entry(1, 6, {dom, rec}),
      entry(1, 7, {rec, dom}),
      entry(1, 8, {rec, rec}),
      entry(1, 9, {het, het}),
      entry(1, 10, {rec, het}),
      entry(1, 11, {dom, het}),
      entry(1, 12, {het, rec}),
      entry(1, 13, {het, dom}),
      entry(2, 1, {dom, dom, dom}),
      entry(2, 2, {dom, dom, rec}),
      entry(2, 3, {dom, rec, dom}),
      entry(2, 4, {rec, dom, dom}),
      entry(2, 5, {dom, rec, rec}),
      entry(2, 6, {rec, rec, dom}),
      entry(2, 7, {rec, dom, rec}),
      entry(2, 8, {rec, rec, rec}),
      entry(2, 9, {rec, rec, het}),
      entry(2, 10, {dom, rec, het}),
      entry(2, 11, {rec, dom, het}),
      entry(2, 12, {dom, dom, het}),
      entry(2, 13, {dom, het, dom}),
      entry(2, 14, {dom, het, rec}),
      entry(2, 15, {rec, het, dom}),
      entry(2, 16, {rec, het, rec}),
      entry(2, 17, {het, dom, dom}),
      entry(2, 18, {het, rec, dom}),
      entry(2, 19, {het, dom, rec}),
      entry(2, 20, {het, rec, rec}),
      entry(2, 21, {het, het, rec}),
      entry(2, 22, {het, het, dom}),
      entry(2, 23, {het, rec, het}),
      entry(2, 24, {het, dom, het}),
      entry(2, 25, {rec, het, het}, {1, 2, 3}, {2}),
      entry(2, 26, {dom, het, het}, {1, 2, 3}, {2}),
      entry(2, 27, {het, het, het}, {1, 3, 2}, {2}),
  };
  return rows;
}

PictureContent pictureContent(PictureRef ref) {
  const OffspringPicture& row = genetics::RowOfPicture(offspringPictures(), ref);
  PictureContent content;
  content.pairs = static_cast<int>(row.pattern.size());
  content.classes = classesOf(row);
  content.colon = QStringLiteral("：");
  // Eight classes arise only from three mixed pairs, and only those pictures get the one-character
  // labels.
  const bool shortLabels = content.classes.size() == 8;
  for (const PhenotypeClass& c : content.classes) {
    content.labels << (shortLabels ? c.shortLabel() : c.label());
    // Every class of a test cross counts one, so all counts are "1".
    content.counts << QStringLiteral("1");
  }
  // A single class means no pair is mixed.
  if (content.classes.size() == 1) {
    // Only the one-pair pictures leave a blank after 全部为.
    content.caption = QStringLiteral("全部为") +
                      (content.pairs == 1 ? QStringLiteral(" ") : QString()) +
                      content.labels.front();
  }
  // In list 2, which holds the three-pair rows, four classes means exactly two mixed pairs.
  content.upperRowColons = ref.list == 2 && content.classes.size() == 4;
  return content;
}

// Hands this table, the neutral picture and this file's pair classifier to the shared lookup.
std::optional<PictureRef> genotypePicture(const genetics::AlleleLetters& letters, int length) {
  return genetics::GenotypePicture(offspringPictures(), kNeutralPicture, pictureState, letters,
                                   length);
}

}  // namespace tess::testcross
