/*
 * Each click handler forwards a fixed segment to StartAnimationSegment or a fixed question to
 * CheckQuizAnswer, and each timer handler forwards its end frame to AnimationTick. The one
 * frameIndex ties a step's start to the ticks that follow.
 */
#pragma once
// The phage demonstration 侵染实验: the infection played in four steps or as
// a whole, and three questions on the phage experiment.

#include <QComboBox>
#include <array>
#include <memory>

#include "demos/phage/animation.h"
#include "platform/timer.h"
#include "shell/navigation.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_list.h"

namespace tess::phage {

// The controls of PhageForm, made at each load.
struct PhageFormControls {
  ui::Picture* Image45 = nullptr;
  ui::Picture* Image1 = nullptr;
  // Shows kHint at first, then the status text of the step last started.
  ui::Label* Label1 = nullptr;
  ui::JCButton* Image2 = nullptr;
  ui::JCButton* Image3 = nullptr;
  ui::JCButton* Image4 = nullptr;
  ui::JCButton* Image5 = nullptr;
  ui::JCButton* Image6 = nullptr;
  ui::JCButton* Image7 = nullptr;
  ui::Label* Label2 = nullptr;
  ui::Label* Label3 = nullptr;
  ui::Label* Label4 = nullptr;
  // One answer list per question, in question order.
  std::array<QComboBox*, 3> Combo1{};
  ui::JCButton* Image8 = nullptr;
  ui::JCButton* Image9 = nullptr;
  ui::JCButton* Image10 = nullptr;
  ui::Label* Label11 = nullptr;
  // Owned here, so the timers go with the controls; their onTick callbacks call back into the
  // form.
  std::unique_ptr<platform::Timer> Timer1;
  std::unique_ptr<platform::Timer> Timer2;
  std::unique_ptr<platform::Timer> Timer3;
  std::unique_ptr<platform::Timer> Timer4;
  // The pictures that AnimationTick picks by frame number.
  ui::PictureList ImageList1{QStringLiteral("phage"), kFrameCount};
};

class PhageForm final : public ui::FormWith<PhageFormControls> {
 public:
  static inline const QString kHint =
      QStringLiteral("提示：请点击相关按钮观看分步演示及连续演示。");

  PhageForm(ui::FormHost& host, const platform::Services& services, shell::Navigator& navigator);

 protected:
  void layOutControls(QWidget* window) override;
  void onLoad() override;
  void onUnload() override;

 private:
  // Image2 .. Image6 map to segments 0 .. 4, the order in which layOutControls names the buttons.
  void onImage2Click() { StartAnimationSegment(animationSegments()[0]); }
  void onImage3Click() { StartAnimationSegment(animationSegments()[1]); }
  void onImage4Click() { StartAnimationSegment(animationSegments()[2]); }
  void onImage5Click() { StartAnimationSegment(animationSegments()[3]); }
  void onImage6Click() { StartAnimationSegment(animationSegments()[4]); }
  void onImage7Click();
  void onImage8Click() { CheckQuizAnswer(0); }
  void onImage9Click() { CheckQuizAnswer(1); }
  void onImage10Click() { CheckQuizAnswer(2); }
  // Timer n passes entry n - 1 of kTimerEndFrames, the same frame AnimationSegment::endFrame gives
  // for a segment using timer n.
  void onTimer1Tick() { AnimationTick(kTimerEndFrames[0]); }
  void onTimer2Tick() { AnimationTick(kTimerEndFrames[1]); }
  void onTimer3Tick() { AnimationTick(kTimerEndFrames[2]); }
  void onTimer4Tick() { AnimationTick(kTimerEndFrames[3]); }

  void StartAnimationSegment(const AnimationSegment& segment);
  void AnimationTick(int endFrame);
  // Question 0 .. 2.
  void CheckQuizAnswer(int question);

  // Held by reference, so the navigator must outlive the form.
  shell::Navigator& navigator_;
  // One counter for every segment; StartAnimationSegment keeps a single timer enabled, so no two
  // ticks compete for it.
  int frameIndex = 0;
};

}  // namespace tess::phage
