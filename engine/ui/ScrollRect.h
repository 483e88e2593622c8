#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

// Moves its content under its viewport with drags on the enabled axes; past the edges it stretches (Elastic)
// or stops (Clamped); after a drag it glides with inertia. Normalized position: x 0 = left, y 1 = top.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_TYPE(ScrollRect)
  ScrollRect() = default;
  ScrollRect(const ScrollRect& o);

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // The own rect without one.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType Movement() const { return movement_; }
  void SetMovement(MovementType m) { movement_ = m; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  bool Dragging() const { return dragging_; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);
  void StopMovement() { velocity_ = {0, 0}; }
  // Moves the content (raises onValueChanged when it moved).
  void SetContentAnchoredPosition(Vector2 p);

  Event<Vector2> onValueChanged;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds2 {
    Vector2 min, max;
    Vector2 Size() const { return max - min; }
  };
  Bounds2 ViewBounds() const;
  Bounds2 ContentBounds() const;  // in the viewport's space, padded to the view's size when smaller
  Vector2 CalculateOffset(Vector2 delta) const;
  bool Active() const;
  Vector2 LocalPointer(Vector2 screen) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_, previous_;
};

}  // namespace engine
