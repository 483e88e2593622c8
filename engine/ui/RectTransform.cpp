/*
 * Derives a rect's size and local position from its anchors, pivot, anchored position and size
 * delta, measured against the parent's rect. Setters change those fields and then call Refresh,
 * which writes the local x/y and goes on into child rects. Sizes are not stored: Size asks the
 * parent for its rect, which asks its own parent, and so on up to the first transform that is not
 * a rect.
 */
#include "engine/ui/ChildWalk.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// The cached parent pointers are left out on purpose, so the copy starts with null ones and looks
// up its own parent.
RectTransform::RectTransform(const RectTransform& o)
    : Transform(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      anchoredPosition_(o.anchoredPosition_),
      sizeDelta_(o.sizeDelta_),
      applied_(o.applied_) {}

// Non-finite input is dropped so one bad value cannot poison a whole canvas.
void RectTransform::Assign(Vector2& field, Vector2 v) {
  if (!Finite(v)) return;
  field = v;
  Refresh();
}
void RectTransform::SetAnchorMin(Vector2 v) { Assign(anchorMin_, v); }
void RectTransform::SetAnchorMax(Vector2 v) { Assign(anchorMax_, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Both corners are tested before either is written, so a bad value leaves the old pair whole.
  if (!Finite(min) || !Finite(max)) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
}
void RectTransform::SetPivot(Vector2 v) { Assign(pivot_, v); }
void RectTransform::SetAnchoredPosition(Vector2 v) { Assign(anchoredPosition_, v); }
void RectTransform::SetSizeDelta(Vector2 v) { Assign(sizeDelta_, v); }

Rect RectTransform::ParentRect() const {
  const Transform* parent = Parent();
  // The dynamic_cast runs once per parent, which matters because each size query climbs the whole
  // chain.
  if (parent != cachedParent_) {
    cachedParent_ = parent;
    cachedParentRect_ = dynamic_cast<const RectTransform*>(parent);
  }
  if (cachedParentRect_) return cachedParentRect_->GetRect();
  // Without a parent rect the anchors span nothing, so the size is just the size delta.
  return Rect::Zero();
}

Vector2 RectTransform::Size() const {
  Rect p = ParentRect();
  // In a parent 400 wide, anchors 0 to 1 with a size delta of -20 give 380; with equal anchors the
  // delta is the size itself.
  return Vector2::Scale(p.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const {
  Vector2 size = Size();
  return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::PivotPointFromAnchors() const {
  Rect p = ParentRect();
  Vector2 a0 = p.Min() + Vector2::Scale(p.Size(), anchorMin_);
  Vector2 a1 = p.Min() + Vector2::Scale(p.Size(), anchorMax_);
  // The pivot also picks the point between the anchors: anchors at 100 and 300 with pivot 0.25
  // give 150.
  return a0 + Vector2::Scale(a1 - a0, pivot_);
}

Vector2 RectTransform::OffsetMin() const {
  Rect p = ParentRect();
  Vector2 a0 = p.Min() + Vector2::Scale(p.Size(), anchorMin_);
  Vector2 pivotPoint = PivotPointFromAnchors() + anchoredPosition_;
  return pivotPoint + GetRect().Min() - a0;
}

Vector2 RectTransform::OffsetMax() const {
  Rect p = ParentRect();
  Vector2 a1 = p.Min() + Vector2::Scale(p.Size(), anchorMax_);
  Vector2 pivotPoint = PivotPointFromAnchors() + anchoredPosition_;
  return pivotPoint + GetRect().Max() - a1;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  if (!Finite(min) || !Finite(max)) return;
  // size delta = offsetMax − offsetMin; the pivot point sits between the two offset corners.
  sizeDelta_ = max - min;
  Vector2 one{1, 1};
  // Offsets 10 and -30 with pivot 0.5 give a size delta of -40 and an anchored position of -10.
  anchoredPosition_ = Vector2::Scale(min, one - pivot_) + Vector2::Scale(max, pivot_);
  Refresh();
}
// The opposite offset is read before anything changes, so that edge stays in place while this one
// moves.
void RectTransform::SetOffsetMin(Vector2 v) { SetOffsets(v, OffsetMax()); }
void RectTransform::SetOffsetMax(Vector2 v) { SetOffsets(OffsetMin(), v); }

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  if (!std::isfinite(size)) return;
  int i = axis == RectAxis::Horizontal ? 0 : 1;
  Rect p = ParentRect();
  Vector2 d = sizeDelta_;
  // For a size of 300 in a parent 400 wide with anchors 0 and 0.5, the anchors already supply 200,
  // so the delta becomes 100.
  d[i] = size - p.Size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  if (!std::isfinite(inset) || !std::isfinite(size)) return;
  int i = (edge == RectEdge::Left || edge == RectEdge::Right) ? 0 : 1;
  bool fromMax = edge == RectEdge::Right || edge == RectEdge::Top;
  float a = fromMax ? 1.0f : 0.0f;
  // Both anchors meet at the edge, which makes the size delta the full size on this axis; the
  // other axis is untouched.
  anchorMin_[i] = a;
  anchorMax_[i] = a;
  sizeDelta_[i] = size;
  // From the top, inset 10 and size 40 with pivot 0.5 give -10 - 20 = -30; from the left, the same
  // numbers give 10 + 20 = 30.
  anchoredPosition_[i] = fromMax ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  Refresh();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = GetRect();
  return {TransformPoint({r.XMin(), r.YMin(), 0}), TransformPoint({r.XMin(), r.YMax(), 0}),
          TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.YMin(), 0})};
}

Rect RectTransform::WorldRect() const {
  auto c = GetWorldCorners();
  // All four corners are compared, since rotation or a negative scale can make any of them the
  // extreme one.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool RectTransform::ContainsWorldPoint(Vector3 p) const {
  Vector3 local = InverseTransformPoint(p);
  return GetRect().Contains({local.x, local.y});
}

void RectTransform::SetLocalPosition(Vector3 p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
  // Solves Refresh's sum backwards, so the Refresh below arrives at the requested x/y again.
  anchoredPosition_ = Vector2{p.x, p.y} - PivotPointFromAnchors();
  localPosition_.z = p.z;
  Refresh();
}

void RectTransform::OnTransformParentChanged() {
  // A reparent that kept the world position rewrote the local position: keep it and move the anchored position.
  if (Vector2{localPosition_.x, localPosition_.y} != applied_)
    anchoredPosition_ = Vector2{localPosition_.x, localPosition_.y} - PivotPointFromAnchors();
  Refresh();
}

void RectTransform::Refresh() {
  Vector2 p = PivotPointFromAnchors() + anchoredPosition_;
  // Remembers the derived x/y so OnTransformParentChanged can tell whether something else has
  // rewritten the local position since.
  applied_ = p;
  localPosition_.x = p.x;
  localPosition_.y = p.y;
  Touch();
  // Child anchors depend on this rect, so they are derived again after it. The recursion does not
  // pass through a child that has no rect.
  ForEachChild(*this, [](Transform& c) {
    if (RectTransform* r = UiParts::Of(*c.gameObject()).rect) r->Refresh();
  });
}

Template UiTemplate(std::string name, std::function<void(GameObject& root)> build) {
  Template t{std::move(name), std::move(build)};
  // Gives the root a RectTransform from the start, in place of a plain Transform.
  t.rootTransform = [] { return std::unique_ptr<Transform>(std::make_unique<RectTransform>()); };
  return t;
}

}  // namespace engine
