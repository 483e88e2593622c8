#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace pruxa {

class CharacterController;

// The corridor the runner is kept in: local x across the runway, y up, z along it. Size.x is the full width,
// Size.y the full height range; an infinite component removes that limit.
struct CharacterBounds {
  engine::Vector3 Center;
  engine::Quaternion Rotation = engine::Quaternion::Identity();
  engine::Vector2 Size{engine::Mathf::Infinity, engine::Mathf::Infinity};

  CharacterBounds() = default;
  CharacterBounds(engine::Vector3 center, engine::Quaternion rotation, engine::Vector2 size);
  // Copies the transform's world pose now; later moves of the transform do not move the bounds.
  CharacterBounds(const engine::Transform& transform, engine::Vector2 size);

  engine::Vector3 ClampPositionInsideBounds(engine::Vector3 position) const;
};

// The width and lateral centre of a body's bounds, as the bounds changers tween them.
class CharacterBoundsUtils {
 public:
  static float GetBoundsSize(const CharacterController& controller);
  static void SetBoundsSize(CharacterController& controller, float size);
  static float GetBoundsCenter(const CharacterController& controller);
  static void SetBoundsCenter(CharacterController& controller, float center);
};

}  // namespace pruxa
