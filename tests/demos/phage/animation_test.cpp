/*
 * Tests the frame stepping used by the phage animation and the table of its step buttons, where
 * each step begins where the previous one ended and the whole run covers every frame.
 */
#include "demos/phage/animation.h"

#include <gtest/gtest.h>

namespace tess::phage {
namespace {

TEST(AnimationTick, MovesOnUntilTheEndFrameAndThenHoldsIt) {
  struct Case {
    int before, end, shown, after;
  };
  // Each case reads as index before, end frame, frame shown, index after: {13, 24, 14, 14} moves
  // 13 to 14, and {14, 14, 14, 14} stays at the end frame.
  const Case cases[] = {{0, 14, 1, 1},    {13, 14, 14, 14}, {14, 14, 14, 14},
                        {13, 24, 14, 14}, {38, 39, 39, 39}, {39, 39, 39, 39}};
  for (const Case& c : cases) {
    int frameIndex = c.before;
    EXPECT_EQ(AnimationTick(frameIndex, c.end), c.shown) << c.before << " to " << c.end;
    EXPECT_EQ(frameIndex, c.after);
  }
}

TEST(AnimationSegments, EachStepStartsOneBeforeTheFrameThePreviousEndedOn) {
  const auto& steps = animationSegments();
  // The last entry is the whole run, which starts at 0, so the loop stops one short of it.
  for (size_t k = 1; k + 1 < steps.size(); ++k) {
    EXPECT_EQ(steps[k].start, steps[k - 1].endFrame() - 1) << steps[k].button;
  }
  EXPECT_EQ(steps.front().start, 0);
  EXPECT_EQ(steps.back().start, 0) << "the whole run starts from the beginning";
  EXPECT_EQ(steps.back().endFrame(), kFrameCount);
  EXPECT_EQ(steps[3].timer, steps[4].timer) << "release and the whole run share a timer";
}

}  // namespace
}  // namespace tess::phage
