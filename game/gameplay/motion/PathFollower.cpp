/*
 * Advances a travelled distance along the assigned path in fixed steps and puts the object at the
 * matching point.
 */
#include "game/gameplay/motion/PathFollower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace pruxa {

void PathFollower::Awake() { rigidbody_ = GetComponent<engine::Rigidbody>(); }

void PathFollower::AssignPath(pruxa::Path* path) {
  // Only the distance restarts; Speed carries over from before.
  path_ = path;
  traversedDistance_ = 0;
}

bool PathFollower::EndOfPathReached() const {
  const pruxa::Path* path = path_.Get();
  return path && traversedDistance_ >= path->Length();
}

void PathFollower::FixedUpdate() {
  pruxa::Path* path = path_.Get();
  if (!IsActive || !path) return;
  const float dt = engine::Time::FixedDeltaTime();
  // Acceleration fades with the square of the speed ratio: at 4 of 8 it is 3 * (1 - 0.25) = 2.25.
  // Above MaxSpeed the clamp makes it zero, without braking.
  const float r = engine::Mathf::Clamp01(Speed / MaxSpeed);
  Speed += Acceleration * (1 - r * r) * dt;
  traversedDistance_ += Speed * dt;
  // Unclamped, so she is carried on past the end while active, whereas the handle stops there.
  const engine::Vector3 point = path->GetPointByDistance(traversedDistance_, false);
  path->MoveHandleToDistance(traversedDistance_);
  transform()->SetPosition(point);
}

}  // namespace pruxa
