#pragma once
// The genotype entry rule under fuzzing: the bytes choose how the boxes are
// wired (the cross form's father and mother, the self-cross plant, the
// test-cross mother with her tester) and a run of edits on them: keys with any
// text, pastes, drops, clicks and the program's own writes. After every edit
// the rule's invariants are checked; a broken one aborts.

#include <cstddef>
#include <cstdint>

namespace tess::testing {

// Needs a QApplication.
void fuzzGenotypeEntry(const std::uint8_t* data, std::size_t size);

}  // namespace tess::testing
