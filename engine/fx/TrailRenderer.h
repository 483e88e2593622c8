#pragma once

#include <vector>

#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon behind a moving object: while emitting, a world point is dropped each time the object has moved
// MinVertexDistance from the last one; points fade out Time seconds (scaled) after they were dropped.
class TrailRenderer : public Renderer {
  ENGINE_TYPE(TrailRenderer)
 public:
  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer& other);  // settings only; the copy starts without points

  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds > 0 ? seconds : 0.0f; }
  float StartWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float EndWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  const Gradient& ColorGradient() const { return gradient_; }
  void SetColorGradient(Gradient g) { gradient_ = std::move(g); }
  float MinVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d > 0 ? d : 0.0f; }
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool on) { emitting_ = on; }

  void Clear() { points_.clear(); }
  // Oldest first.
  int PositionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;  // throws ArgumentOutOfRange
  // Width and colour along the trail, t = 0 at the newest point, 1 at the oldest.
  float WidthAt(float t) const { return Mathf::Lerp(startWidth_, endWidth_, t); }
  Color ColorAt(float t) const { return gradient_.Evaluate(t); }

  void Step(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vector3 position;
    float age;
  };

  float time_ = 5.0f;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Gradient gradient_;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  std::vector<Point> points_;
};

}  // namespace engine
