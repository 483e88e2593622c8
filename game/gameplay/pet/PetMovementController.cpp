/*
 * Drives the pet through its rigidbody. Move eases the velocity towards a direction and, with
 * jumps enabled, lets CheckJump replace the vertical part when a raised surface lies ahead.
 * FixedUpdate refreshes the grounding and, in follow mode, shifts the body towards Target.
 */
#include "game/gameplay/pet/PetMovementController.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace pruxa {

using engine::Physics;
using engine::Vector3;

namespace {
// Pickups are triggers: the pet neither hops onto nor stands on them.
constexpr engine::QueryTriggers kSolid = engine::QueryTriggers::Ignore;
}  // namespace

void PetMovementController::Awake() {
  rigidbody_ = GetComponent<engine::Rigidbody>();
  Speed = DefaultSpeed;
}

void PetMovementController::Move(Vector3 direction) {
  engine::Rigidbody* body = rigidbody_.Get();
  if (!body) return;
  const Vector3 v = body->Velocity();
  const Vector3 wanted{direction.x * Speed, v.y, direction.z * Speed};
  // A fifth of the gap closes per call: from rest towards 8 gives 1.6, then 2.88. The wanted y
  // equals the current y, so falling is left alone.
  Vector3 next = v + (wanted - v) * 0.2f;
  if (JumpEnabled) next = CheckJump(next);
  body->SetVelocity(next);
}

Vector3 PetMovementController::CheckJump(Vector3 nv) {
  engine::Rigidbody* body = rigidbody_.Get();
  if (!body) return nv;
  // Downward speed is dropped, so a falling pet probes ahead and not into the floor.
  const Vector3 dir = Vector3{nv.x, std::max(nv.y, 0.0f), nv.z}.Normalized();
  const Vector3 origin = body->Position() + RayStartOffset;
  engine::RaycastHit ahead;
  if (!Physics::Raycast(origin, dir, ahead, nv.Magnitude() * 0.5f, JumpLayer, kSolid)) return nv;
  engine::RaycastHit down;
  // The second ray drops from 10 above a point just past the hit, so 10 - down.distance is the
  // height of the top over that point. A distance of 9 means 1 up; with no offset and gravity y at
  // -10 the speed is 1 * 2 + 2.5 = 4.5.
  const Vector3 above = origin + dir * (ahead.distance + 0.05f) + Vector3{0, 10, 0};
  if (!Physics::Raycast(above, Vector3::Down(), down, 10, JumpLayer, kSolid)) return nv;
  nv.y = (10 - down.distance + JumpHeightOffset) * 2 + Physics::Gravity().y * -0.25f;
  OnJumped.Raise();
  return nv;
}

void PetMovementController::FixedUpdate() {
  engine::Rigidbody* body = rigidbody_.Get();
  if (!body) return;
  const Vector3 position = body->Position();
  engine::RaycastHit hit;
  IsGrounded = Physics::BoxCast(position + Vector3{0, 0.1f, 0}, {0.25f, 0, 0.25f}, Vector3::Down(), hit,
                                engine::Quaternion::Identity(), 0.2f, JumpLayer, kSolid);
  // FollowSpeed is the share of the gap closed per physics step; the clamp keeps the body from
  // overshooting the target.
  if (UseFollow)
    if (engine::Rigidbody* target = Target.Get())
      body->MovePosition(position + (target->Position() - position) * engine::Mathf::Clamp01(FollowSpeed));
}

}  // namespace pruxa
