#pragma once
// A picture of a pea laboratory's picture stores, by the store (1 for
// ImageList1, 2 for ImageList2, ...) and its number there (from 1), and the
// look-ups both laboratories make in their picture tables, whose rows hold a
// picture's `ref` and the `pattern` of pair states it shows.

#include <algorithm>
#include <optional>
#include <vector>

#include "genetics/genotype.h"

namespace tess::genetics {

struct PictureRef {
  int list = 0;
  int number = 0;
  bool operator==(const PictureRef&) const = default;
};

// The row of `ref`, which must be in the table.
template <typename Table>
const auto& RowOfPicture(const Table& table, PictureRef ref) {
  return *std::find_if(table.begin(), table.end(),
                       [ref](const auto& row) { return row.ref == ref; });
}

// How a laboratory reads the state of a pair; none for a pair it cannot read.
using PairStateRule = std::optional<PairState> (*)(const AllelePair&);

// The picture for a genotype of `length` letters whose pairs are in
// `letters`: `neutral` for 1, 3 or 5 letters, else the row of the pattern
// `stateOf` reads; none for 0 letters, an unread pair or a pattern the table
// lacks.
template <typename Table>
std::optional<PictureRef> GenotypePicture(const Table& table, PictureRef neutral,
                                          PairStateRule stateOf, const AlleleLetters& letters,
                                          int length) {
  if (length == 1 || length == 3 || length == 5) return neutral;
  if (!isCompleteLength(length)) return std::nullopt;
  std::vector<PairState> pattern;
  for (int k = 1; k <= length / 2; ++k) {
    const std::optional<PairState> state = stateOf(PairOf(letters, k));
    if (!state) return std::nullopt;
    pattern.push_back(*state);
  }
  for (const auto& row : table) {
    if (row.pattern == pattern) return row.ref;
  }
  return std::nullopt;
}

}  // namespace tess::genetics
