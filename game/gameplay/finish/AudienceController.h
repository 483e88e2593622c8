#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// A spectator by the podium: stands or sits, and applauds once, 1.5 s after the podium's end is reached.
class AudienceController : public engine::Component {
  ENGINE_TYPE(AudienceController)
 public:
  static constexpr float kApplauseDelay = 1.5f;
  bool StandOnAwake = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ApplauseDelayed();
  void TriggerApplause();
  bool IsApplauding() const { return isApplauding_; }

 private:
  engine::Ref<engine::Animator> animator_;
  bool isApplauding_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
