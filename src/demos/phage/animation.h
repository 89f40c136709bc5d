#pragma once
// The infection animation: 39 frames played in steps, one step per button,
// each step on the timer that belongs to its end frame.

#include <QString>
#include <array>

namespace tess::phage {

constexpr int kFrameCount = 39;
constexpr int kTickMilliseconds = 300;

// Timer1 .. Timer4 end on these frames; the release step and the whole run
// share Timer4.
constexpr std::array<int, 4> kTimerEndFrames = {14, 24, 31, 39};

struct AnimationSegment {
  const char* button;  // the step button's control name
  QString caption;
  QString status;  // the StatusLine text while the step plays
  int start;       // frameIndex right after the click: one below the first frame
  int timer;       // 1 .. 4
  int endFrame() const { return kTimerEndFrames[timer - 1]; }
};

// 吸附, 注入, 复制装配, 释放 and the whole run, in the order of Image2 .. Image6.
const std::array<AnimationSegment, 5>& animationSegments();

// One tick of the timer that ends on `endFrame`: the frame to show, with
// `frameIndex` moved on to it unless it has reached the end frame.
int AnimationTick(int& frameIndex, int endFrame);

}  // namespace tess::phage
