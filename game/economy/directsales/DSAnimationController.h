#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/economy/DSManager.h"

namespace pruxa {

// Campaign decorations that sway behind the offer screens, each back and forth to its target forever.
class DSAnimationController : public engine::Component {
  ENGINE_TYPE(DSAnimationController)
 public:
  enum class MoveType { Position = 0, Rotation = 1 };
  struct DirectSalesMovableObject {
    pruxa::DSType DSType = pruxa::DSType::None;
    engine::Ref<engine::Transform> Movable;
    DSAnimationController::MoveType MoveType = MoveType::Position;
    engine::Ref<engine::Transform> TargetPos;
    engine::Vector3 TargetRot;
    float _duration = 1;
  };

  std::vector<DirectSalesMovableObject> MovableList;

  void PlayMovable();
  // Ends every running sway at the end of its current swing.
  void KillSequence();
  size_t SequenceCount() const { return sequences_.size(); }

 private:
  std::vector<engine::Sequence> sequences_;
};

}  // namespace pruxa
