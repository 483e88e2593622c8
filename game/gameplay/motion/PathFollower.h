#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/motion/Path.h"

namespace pruxa {

// Carries the character along a zipline path each physics step while active, speeding up towards MaxSpeed.
class PathFollower : public engine::Component {
  ENGINE_TYPE(PathFollower)
 public:
  bool IsActive = false;
  float MaxSpeed = 8;
  float Acceleration = 3;
  float Speed = 0;

  pruxa::Path* Path() const { return path_.Get(); }
  float TraversedDistance() const { return traversedDistance_; }
  void AssignPath(pruxa::Path* path);
  // False without a path: the zipline state then lasts until another state is set.
  bool EndOfPathReached() const;
  void MoveOnPath(float speed) { traversedDistance_ += speed; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Ref<pruxa::Path> path_;
  float traversedDistance_ = 0;
};

}  // namespace pruxa
