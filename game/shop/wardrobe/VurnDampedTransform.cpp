/*
 * Makes one transform trail another. Awake records the starting offset, distance and relative
 * rotation, and Update then eases part of the way toward the pose its target had one frame
 * earlier. The target's present pose is stored last, because it is the goal of the next frame.
 * Without a target neither method changes anything.
 */
#include "game/shop/wardrobe/VurnDampedTransform.h"

#include <algorithm>

namespace pruxa {

using engine::Quaternion;
using engine::Vector3;

void VurnDampedTransform::Awake() {
  engine::Transform* target = TargetTransform.Get();
  if (!target) return;
  _positionOffset = transform()->Position() - target->Position();
  _positionMagnitude = _positionOffset.Magnitude();
  _rotationOffset = transform()->Rotation() * Quaternion::Inverse(target->Rotation());
}

void VurnDampedTransform::Update() {
  engine::Transform* target = TargetTransform.Get();
  if (!target) return;
  engine::Transform& self = *transform();
  const Quaternion targetRotation = target->Rotation();
  const Vector3 targetPosition = target->Position();
  // The rotation that carries the rest offset is the product of the bone's and its target's rotations.
  const Quaternion q = self.Rotation() * targetRotation;
  self.SetRotation(Quaternion::Lerp(self.Rotation(), _dampedRotation * _rotationOffset, std::clamp(RotationAmount, 0.0f, 1.0f)));
  Vector3 p = self.Position();
  p = p + ((_dampedPosition + q * _positionOffset) - p) * std::clamp(PositionAmount, 0.0f, 1.0f);
  const Vector3 d = p - targetPosition;
  // With PositionPercentLimit at 0.2, a bone that started 0.5 from its target may be at most 0.6
  // away.
  const float limit = _positionMagnitude * (1 + PositionPercentLimit);
  if (d.Magnitude() > limit) p = targetPosition + (q * d.Normalized()) * limit;
  self.SetPosition(p);
  _dampedPosition = targetPosition;
  _dampedRotation = targetRotation;
}

}  // namespace pruxa
