#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/motion/RigWeightFixer.h"

namespace pruxa {

// The split pose of the rails and the roller: legs apart through the rig and a body box as wide as the stack.
class SplitController : public engine::Component {
  ENGINE_TYPE(SplitController)
 public:
  static constexpr float kSplitDuration = 0.35f;
  static constexpr float kUnsplitDuration = 0.2f;

  SplitController() = default;

  engine::Event<> OnSplit;
  engine::Event<> OnUnsplit;

  engine::Ref<CharacterController> controller;
  engine::Ref<pruxa::HeelController> heelController;
  engine::Ref<engine::BoxCollider> boxCollider;
  RigWeightFixer rig;

  void EnableSplit();
  void DisableSplit();
  void SetSpinePositionValue(engine::Vector3 spinePosition) { rig.spinePosition = spinePosition; }
  engine::Vector3 DefaultColliderSize() const { return defaultColliderSize_; }

 private:
  void SetCollider();
  void SetSlideAnimation();
  void ResetCollider();
  void ResetSlideAnimation();
  void TweenSplitWeight(float weight, float duration);

  engine::Vector3 defaultColliderSize_;
};

}  // namespace pruxa
