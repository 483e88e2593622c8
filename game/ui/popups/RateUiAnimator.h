#pragma once
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/IUiAnimator.h"

namespace pruxa {

// The rate popup's animations: stars, info panel, title and rate button in turn on show; the thanks text
// after a low rating on hide; a shine spinning behind the stars while shown.
class RateUiAnimator : public engine::Component, public IUiAnimator {
  ENGINE_TYPE(RateUiAnimator)
 public:
  static constexpr float kStep = 0.25f, kHideTime = 0.3f, kThanksWait = 1.0f;

  void Awake() override;
  void PlayShowAnimation(std::function<void()> onComplete) override;
  void PlayHideAnimation(std::function<void()> onComplete, UiHideType hideType) override;
  void ResetUiState();

  int ShowStarAmount() const { return showStarAmount_; }
  bool IsRotating() const { return rotate_; }

  engine::Ref<engine::Image> Shine;
  engine::Ref<engine::CanvasGroup> CanvasGroup;
  engine::Ref<engine::Transform> PopupPanel, ThanksText, StarPanel, InfoPanel, TitleText;
  // The rate button's own looping clip; its object is the rate button.
  engine::Ref<engine::Animation> RateButton;
  engine::Ref<engine::Image> ModelImage;
  engine::Ref<engine::Text> InfoText;
  float InfoPanelTargetOffset = -120;
  float ShineRotateSpeed = 40;

 private:
  engine::Routine Spin();

  engine::RoutineHandle spin_;
  bool rotate_ = false;
  float infoPanelTargetPosition_ = 0;
  int showStarAmount_ = 5;
};

}  // namespace pruxa
