#pragma once
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/popups/IUiAnimator.h"

namespace pruxa {

// The notification popup's animations: a 3D backdrop copy for as long as it is shown, the bell and its shine
// popping in and looping, the buttons and the info box rising after them.
class NotifConcentUiAnimator : public engine::Component, public IUiAnimator {
  ENGINE_TYPE(NotifConcentUiAnimator)
 public:
  static constexpr float kFade = 0.3f, kPop = 0.25f, kGap = 0.2f;

  void Awake() override;
  void PlayShowAnimation(std::function<void()> onComplete) override;
  void PlayHideAnimation(std::function<void()> onComplete, UiHideType hideType) override;
  void ResetUiState();

  engine::GameObject* ActiveBackgroundScene() const { return activeBackgroundScene_.Get(); }

  const engine::Template* BackgroundScene = nullptr;
  // Looping clips; each one's object is what pops in.
  engine::Ref<engine::Animation> Bell, Shine, AcceptButton;
  engine::Ref<engine::Transform> ButtonGroup, InfoBox, LaterButton;
  engine::Ref<engine::CanvasGroup> CanvasGroup;
  float InfoBoxTargetOffset = 140;

 private:
  float infoBoxDefaultPosition_ = 0;
  engine::Ref<engine::GameObject> activeBackgroundScene_;
};

}  // namespace pruxa
