#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
class Transform;
}

namespace pruxa {

enum class Space { World, Self };

// A pose record: world position and rotation (or local ones, after SetLocal) and the local scale.
struct TransformSerializable {
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 scale = engine::Vector3::One();

  TransformSerializable() = default;
  explicit TransformSerializable(const engine::Transform& t);  // world position and rotation, local scale
  TransformSerializable& SetLocal(const engine::Transform& t);
  void Apply(engine::Transform& t, Space space = Space::World) const;
  void ApplyLocal(engine::Transform& t) const;
};
ENGINE_JSON(TransformSerializable, position, rotation, scale)

}  // namespace pruxa
