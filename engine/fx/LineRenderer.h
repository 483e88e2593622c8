#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A strip through a list of points, in world space or in the object's local space.
class LineRenderer : public Renderer {
  ENGINE_TYPE(LineRenderer)
 public:
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);  // new points at the origin; below 0 counts as 0
  Vector3 GetPosition(int index) const;        // throws ArgumentOutOfRange
  void SetPosition(int index, Vector3 point);  // throws ArgumentOutOfRange
  const std::vector<Vector3>& Positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
  // Point i where it is drawn.
  Vector3 WorldPosition(int index) const;

  bool UseWorldSpace() const { return worldSpace_; }
  void SetUseWorldSpace(bool on) { worldSpace_ = on; }
  float StartWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float EndWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  Color StartColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color EndColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }

 private:
  void Check(int index) const;

  std::vector<Vector3> positions_;
  bool worldSpace_ = true;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
};

}  // namespace engine
