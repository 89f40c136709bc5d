/*
 * Holds the five step buttons' table and moves the frame counter on one tick at a time toward a
 * step's end frame.
 */
#include "demos/phage/animation.h"

namespace tess::phage {

const std::array<AnimationSegment, 5>& animationSegments() {
  // Each start is one below the end frame of the step before, so a step's first tick shows that
  // frame again: 注入 starts at 13 and plays 14 .. 24.
  static const std::array<AnimationSegment, 5> segments = {{
      {"Image2", QStringLiteral("吸附演示"),
       QStringLiteral("    吸附：噬菌体吸附到细菌有表面并与之结合。"), 0, 1},
      {"Image3", QStringLiteral("注入演示"),
       QStringLiteral("    注入：噬菌体将DNA注入至细菌体内，蛋白质外壳依然在外面。"), 13, 2},
      {"Image4", QStringLiteral("复制装配"),
       QStringLiteral(
           "    复制与装配：在菌体内进行噬菌体的DNA复制和蛋白质合成，并装配子代噬菌体。"),
       23, 3},
      {"Image5", QStringLiteral("释放演示"),
       QStringLiteral(
           "    释放：进行复制和装配时消耗了菌体内物质并使菌体裂解，子代噬菌体释放出来。"),
       30, 4},
      {"Image6", QStringLiteral("连续演示"),
       QStringLiteral("    连续动画演示：演示噬菌体侵染细菌的几个重要环节。"), 0, 4},
  }};
  return segments;
}

int AnimationTick(int& frameIndex, int endFrame) {
  // At endFrame the counter stays put, so later ticks keep showing the last frame.
  if (frameIndex != endFrame) ++frameIndex;
  return frameIndex;
}

}  // namespace tess::phage
