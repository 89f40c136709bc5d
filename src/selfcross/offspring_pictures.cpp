#include "selfcross/offspring_pictures.h"

#include <algorithm>

namespace tess::selfcross {
namespace {

using genetics::PairState;

// The patterns of the pictures, list by list, in their numbered order; per
// pair D pure dominant, R pure recessive, H mixed.
const std::array<QStringList, 3> kPatterns{
    QStringList{"", "D", "R", "H", "DD", "RD", "DR", "RR", "HD", "HR", "DH", "RH", "HH"},
    QStringList{"DDD", "RDD", "DRD", "DDR", "RRR", "RDR", "DRR", "RRD"},
    QStringList{"HDD", "HRD", "HRR", "HDR", "DHD", "RHD", "RHR", "DHR", "DDH", "RDH", "RRH", "DRH",
                "DHH", "RHH", "HRH", "HDH", "HHR", "HHD", "HHH"}};

std::vector<PairState> patternOf(const QString& letters) {
  std::vector<PairState> pattern;
  for (const QChar c : letters) {
    pattern.push_back(c == QLatin1Char('D')   ? PairState::HomozygousDominant
                      : c == QLatin1Char('R') ? PairState::HomozygousRecessive
                                              : PairState::Heterozygous);
  }
  return pattern;
}

// The mixed pairs (0-based) from the fastest-varying to the slowest, so that
// the classes come in the order in which the pictures set them out.
std::vector<int> readingOrder(const std::vector<PairState>& pattern) {
  std::vector<int> mixed;
  for (int pair = 0; pair < int(pattern.size()); ++pair) {
    if (pattern[pair] == PairState::Heterozygous) mixed.push_back(pair);
  }
  if (mixed.size() == 3) return {1, 0, 2};
  // Of two mixed pairs, pair 2 varies faster than the others and pair 3 faster than pair 1.
  std::sort(mixed.begin(), mixed.end(), [](int a, int b) {
    constexpr int rank[] = {2, 0, 1};
    return rank[a] < rank[b];
  });
  return mixed;
}

// A pure pair gives every offspring one word; a mixed pair splits them 3 : 1
// between its dominant and its recessive word.
std::vector<PhenotypeClass> classesOf(const std::vector<PairState>& pattern) {
  const std::vector<int> order = readingOrder(pattern);
  std::vector<PhenotypeClass> classes;
  for (int index = 0; index < (1 << order.size()); ++index) {
    PhenotypeClass c;
    for (const PairState state : pattern)
      c.dominant.push_back(state != PairState::HomozygousRecessive);
    for (std::size_t digit = 0; digit < order.size(); ++digit) {
      const bool recessive = (index >> digit) & 1;
      c.dominant[order[digit]] = !recessive;
      c.number *= recessive ? 1 : 3;
    }
    for (std::size_t pair = 0; pair < pattern.size(); ++pair) {
      const genetics::TraitPair& row = genetics::TraitTable()[pair];
      const QString word = c.dominant[pair] ? row.dominantWord() : row.recessiveWord();
      c.name += word;
      c.shortName += word.front();
    }
    classes.push_back(c);
  }
  return classes;
}

std::vector<OffspringPicture> buildPictures() {
  std::vector<OffspringPicture> pictures;
  for (int list = 1; list <= 3; ++list) {
    const QStringList& patterns = kPatterns[list - 1];
    for (int n = 1; n <= patterns.size(); ++n)
      pictures.push_back({{list, n}, patternOf(patterns[n - 1])});
  }
  return pictures;
}

}  // namespace

QString pictureFolder(int list) { return QStringLiteral("selfcross/%1").arg(list); }

PictureKind PictureContent::kind() const {
  switch (classes.size()) {
    case 0: return PictureKind::Neutral;
    case 1: return PictureKind::OneClass;
    case 2: return PictureKind::TwoClasses;
    case 4: return PictureKind::FourClasses;
    default: return PictureKind::EightClasses;
  }
}

QStringList PictureContent::captions() const {
  switch (kind()) {
    case PictureKind::Neutral: return {QStringLiteral("暂无分析结果")};
    case PictureKind::OneClass:
      // A single word stands apart from 全部为.
      return {QStringLiteral("全部为") + (pairs == 1 ? QStringLiteral(" ") : QString()) +
              classes[0].name};
    case PictureKind::TwoClasses:
      return {classes[0].name + QStringLiteral("：") + classes[1].name,
              QStringLiteral("%1 ： %2").arg(classes[0].number).arg(classes[1].number)};
    case PictureKind::FourClasses: {
      QStringList captions;
      for (const PhenotypeClass& c : classes) captions << c.name << QString::number(c.number);
      return captions;
    }
    case PictureKind::EightClasses: {
      QStringList captions;
      for (const PhenotypeClass& c : classes) captions << c.shortName + QString::number(c.number);
      return captions;
    }
  }
  return {};
}

const std::vector<OffspringPicture>& offspringPictures() {
  static const std::vector<OffspringPicture> pictures = buildPictures();
  return pictures;
}

PictureContent pictureContent(PictureRef ref) {
  const std::vector<PairState>& pattern = genetics::RowOfPicture(offspringPictures(), ref).pattern;
  PictureContent content{int(pattern.size()), {}};
  if (!pattern.empty()) content.classes = classesOf(pattern);
  return content;
}

std::optional<PictureRef> genotypePicture(const genetics::AlleleLetters& letters, int length) {
  return genetics::GenotypePicture(offspringPictures(), kNeutralPicture, genetics::StateOf, letters,
                                   length);
}

}  // namespace tess::selfcross
