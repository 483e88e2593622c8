/*
 * Keeps a position inside a rotated rectangle given by its centre, rotation and full size, and
 * lets callers read or change the width and the centre's x on a CharacterController.
 */
#include "game/gameplay/runner/CharacterBounds.h"

#include "engine/core/Transform.h"
#include "game/gameplay/runner/CharacterController.h"

namespace pruxa {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

CharacterBounds::CharacterBounds(Vector3 center, Quaternion rotation, engine::Vector2 size)
    : Center(center), Rotation(rotation), Size(size) {}

CharacterBounds::CharacterBounds(const engine::Transform& transform, engine::Vector2 size)
    : Center(transform.Position()), Rotation(transform.Rotation()), Size(size) {}

Vector3 CharacterBounds::ClampPositionInsideBounds(Vector3 position) const {
  // Moves the point into the rectangle's own axes, where the limits are plain x and y ranges; the
  // return line turns it back.
  Vector3 local = Quaternion::Inverse(Rotation) * (position - Center);
  // Size is the full extent: a width of 4 allows -2 to 2, so a local x of 3 becomes 2. Local z is
  // left as it is.
  local.x = Mathf::Clamp(local.x, -Size.x / 2, Size.x / 2);
  local.y = Mathf::Clamp(local.y, -Size.y / 2, Size.y / 2);
  return Center + Rotation * local;
}

float CharacterBoundsUtils::GetBoundsSize(const CharacterController& c) { return c.Bounds.Size.x; }
void CharacterBoundsUtils::SetBoundsSize(CharacterController& c, float size) { c.Bounds.Size.x = size; }
float CharacterBoundsUtils::GetBoundsCenter(const CharacterController& c) { return c.Bounds.Center.x; }
// Sets the world x only; the centre's y and z and the rotation stay.
void CharacterBoundsUtils::SetBoundsCenter(CharacterController& c, float center) { c.Bounds.Center.x = center; }

}  // namespace pruxa
