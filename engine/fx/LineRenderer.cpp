/*
 * Gives range-checked access to a line's points and turns them into world positions; the indexed
 * calls all go through Check, WorldPosition by way of GetPosition.
 */
#include "engine/fx/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Clamped before the cast, since a negative int would become a huge size_t.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::Check(int index) const {
  if (index < 0 || index >= PositionCount())
    throw ArgumentOutOfRange("Line position index " + std::to_string(index) + " out of range (" +
                             std::to_string(PositionCount()) + " positions)");
}

Vector3 LineRenderer::GetPosition(int index) const {
  Check(index);
  return positions_[index];
}

void LineRenderer::SetPosition(int index, Vector3 point) {
  Check(index);
  positions_[index] = point;
}

Vector3 LineRenderer::WorldPosition(int index) const {
  const Vector3 p = GetPosition(index);
  // The transform is read on each call, so local points follow the object.
  return worldSpace_ ? p : transform()->TransformPoint(p);
}

}  // namespace engine
