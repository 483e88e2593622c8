#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

// A UI transform. Anchors, pivot, anchored position and size delta are the truth; the local x/y follows them
// and the parent's rect, and writing the local position moves the anchored position instead.
class RectTransform : public Transform {
  ENGINE_TYPE(RectTransform)
  RectTransform() = default;
  RectTransform(const RectTransform& o);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Rect min − anchor min corner / rect max − anchor max corner, in the parent's space.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 v);

  // In local space: (−pivot·size, size).
  Rect GetRect() const;
  Vector2 Size() const;
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors to that parent edge, `inset` pixels in, `size` long on the edge's axis.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
  // Bottom-left, top-left, top-right, bottom-right in world space (screen pixels on overlay canvases).
  std::array<Vector3, 4> GetWorldCorners() const;
  // The bounding box of the world corners in x/y.
  Rect WorldRect() const;
  // Whether a world point, seen along the local z axis, falls inside the rect.
  bool ContainsWorldPoint(Vector3 p) const;

  void SetLocalPosition(Vector3 p) override;
  void OnTransformParentChanged() override;
  void Awake() override { Refresh(); }
  // Recomputes the local position of this rect and its descendants from their anchors.
  void Refresh();

 private:
  Rect ParentRect() const;
  Vector2 PivotPointFromAnchors() const;  // pivot position in the parent's space, anchored position excluded
  void SetOffsets(Vector2 min, Vector2 max);
  void Assign(Vector2& field, Vector2 v);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};
  Vector2 applied_{0, 0};
  // The parent as a rect, looked up again only when the parent changes (a parent outlives its children).
  mutable const Transform* cachedParent_ = nullptr;
  mutable const RectTransform* cachedParentRect_ = nullptr;  // the local x/y last derived, to tell a world-position-stays reparent from a plain one
};

// A template whose root is a UI object.
Template UiTemplate(std::string name, std::function<void(GameObject& root)> build);

}  // namespace engine
