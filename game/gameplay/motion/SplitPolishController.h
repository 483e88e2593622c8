#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "game/core/AnimationCurveAsset.h"

namespace pruxa {

// A small leg bounce of the split pose each time the rails are hit, as strong as the fall onto them.
class SplitPolishController : public engine::Component {
  ENGINE_TYPE(SplitPolishController)
 public:
  engine::Ref<engine::Transform> LeftLegTargetTransform;
  engine::Ref<engine::Transform> RightLegTargetTransform;
  engine::Ref<engine::Transform> ModelToMove;
  engine::Ref<AnimationCurveAsset> AnimationCurveToPolish;

  void Polish();
  bool IsBouncing() const { return sequence_.IsPlaying(); }
  float VelocityBeforePhysicsUpdate() const { return velocityBeforePhysicsUpdate_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void BuildBounce();

  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Sequence sequence_;
  bool shouldPolish_ = true;
  float velocityBeforePhysicsUpdate_ = 0;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
