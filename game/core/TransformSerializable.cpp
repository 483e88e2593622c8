/*
 * Copies poses between a transform and a plain record. The record does not store its space, so one
 * filled by SetLocal belongs with ApplyLocal, and one built from a transform with the default
 * World.
 */
#include "game/core/TransformSerializable.h"

#include "engine/core/Transform.h"

namespace pruxa {

TransformSerializable::TransformSerializable(const engine::Transform& t)
    : position(t.Position()), rotation(t.Rotation()), scale(t.LocalScale()) {}

TransformSerializable& TransformSerializable::SetLocal(const engine::Transform& t) {
  position = t.LocalPosition();
  rotation = t.LocalRotation();
  scale = t.LocalScale();
  return *this;
}

void TransformSerializable::Apply(engine::Transform& t, Space space) const {
  if (space == Space::World) {
    t.SetPositionAndRotation(position, rotation);
  } else {
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
  }
  // Scale is local in both cases, as both ways of capturing store it.
  t.SetLocalScale(scale);
}

void TransformSerializable::ApplyLocal(engine::Transform& t) const { Apply(t, Space::Self); }

}  // namespace pruxa
