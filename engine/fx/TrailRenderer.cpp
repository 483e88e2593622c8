/*
 * Records where the object has been as a list of aged world points. Each Step drops expired points
 * first, then may append the current position, which keeps the list ordered oldest to newest.
 * FxSystem calls Step between OnEnable and OnDisable.
 */
#include "engine/fx/TrailRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/FxSystem.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      time_(other.time_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      gradient_(other.gradient_),
      minVertexDistance_(other.minVertexDistance_),
      emitting_(other.emitting_) {}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount())
    throw ArgumentOutOfRange("Trail position index " + std::to_string(index) + " out of range");
  return points_[index].position;
}

void TrailRenderer::Step(float dt) {
  // A zero dt ages nothing, yet a point can still be added below.
  if (dt > 0) {
    for (Point& p : points_) p.age += dt;
    std::erase_if(points_, [&](const Point& p) { return p.age > time_; });
  }
  if (!emitting_) return;
  const Vector3 head = transform()->Position();
  // Distance is measured from the last stored point, not the last frame: at 0.1, two moves of 0.06
  // in one direction add a point on the second.
  if (points_.empty() || Vector3::Distance(points_.back().position, head) >= minVertexDistance_)
    points_.push_back({head, 0.0f});
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  world().System<FxSystem>().Add(*this);
}

void TrailRenderer::OnDisable() {
  world().System<FxSystem>().Remove(*this);
  Renderer::OnDisable();
}

}  // namespace engine
