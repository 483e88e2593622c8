/*
 * Scrolls a content rect by changing its anchored position. Drags and the per-frame glide both
 * propose a position, ask CalculateOffset how far that would leave an edge uncovered, and pass the
 * result to SetContentAnchoredPosition, which raises onValueChanged. Edges are compared in the
 * viewport's local space, where ViewBounds and ContentBounds both measure. LateUpdate also samples
 * the speed during a drag, and that speed drives the glide once the drag ends.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Damps an overshoot so that it grows ever slower and stays below viewSize, keeping its sign. With
// a view of 400, an overshoot of 100 becomes about 48: (1 - 1 / 1.1375) * 400.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

// Copies the settings only: velocity, drag state and the listeners of onValueChanged start fresh.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o), IBeginDragHandler(o), IDragHandler(o), IEndDragHandler(o), content_(o.content_),
      viewport_(o.viewport_), horizontal_(o.horizontal_), vertical_(o.vertical_), movement_(o.movement_),
      elasticity_(o.elasticity_), inertia_(o.inertia_), decelerationRate_(o.decelerationRate_) {}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

// The bounds helpers use content and viewport unchecked, so callers test this, or both pointers,
// first.
bool ScrollRect::Active() const { return IsActiveAndEnabled() && content_.Get() && Viewport(); }

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
  Rect r = Viewport()->GetRect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
  RectTransform* view = Viewport();
  RectTransform* content = content_.Get();
  auto corners = content->GetWorldCorners();
  Bounds2 b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const Vector3& c : corners) {
    Vector3 p = view->InverseTransformPoint(c);
    b.min = Vector2::Min(b.min, {p.x, p.y});
    b.max = Vector2::Max(b.max, {p.x, p.y});
  }
  Vector2 viewSize = ViewBounds().Size();
  Vector2 pivot = content->Pivot();
  for (int a = 0; a < 2; ++a) {
    // Content smaller than the view is padded on each side by its pivot. In a view of 400, content
    // 300 high with pivot y 1 gets all 100 below it, so it rests at the top instead of being
    // pulled to both edges.
    float excess = viewSize[a] - (b.max[a] - b.min[a]);
    if (excess > 0) {
      b.min[a] -= excess * pivot[a];
      b.max[a] += excess * (1 - pivot[a]);
    }
  }
  return b;
}

// Returns the correction that closes the gap at an edge if the content first moved by delta; zero
// when the view stays covered. Content is at least as large as the view after padding, so one side
// per axis is enough to check.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{0, 0};
  if (movement_ == MovementType::Unrestricted) return offset;
  Bounds2 view = ViewBounds(), content = ContentBounds();
  content.min += delta;
  content.max += delta;
  if (horizontal_) {
    if (content.min.x > view.min.x)
      offset.x = view.min.x - content.min.x;
    else if (content.max.x < view.max.x)
      offset.x = view.max.x - content.max.x;
  }
  if (vertical_) {
    if (content.max.y < view.max.y)
      offset.y = view.max.y - content.max.y;
    else if (content.min.y > view.min.y)
      offset.y = view.min.y - content.min.y;
  }
  return offset;
}

Vector2 ScrollRect::LocalPointer(Vector2 screen) const {
  Vector3 p = Viewport()->InverseTransformPoint({screen.x, screen.y, 0});
  return {p.x, p.y};
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* content = content_.Get();
  if (!content || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
  Vector2 now = content->AnchoredPosition();
  // A disabled axis keeps its place whatever the caller asked, and an unchanged position returns
  // before the event.
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (p.x == now.x && p.y == now.y) return;
  content->SetAnchoredPosition(p);
  onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!Active()) return;
  pointerStart_ = LocalPointer(e.pressPosition);  // the content tracks the finger from where it went down
  contentStart_ = content_->AnchoredPosition();
  previous_ = contentStart_;
  velocity_ = {0, 0};
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !Active()) return;
  Vector2 position = contentStart_ + (LocalPointer(e.position) - pointerStart_);
  Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
  // Adding the offset puts the content exactly at the edge. Elastic then gives back a damped part
  // of the overshoot, so a finger 100 past the edge of a 400 view shows about 48.
  position += offset;
  if (movement_ == MovementType::Elastic) {
    Vector2 viewSize = ViewBounds().Size();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  // A drag cut off by disabling must not leave the flag set, or LateUpdate would keep treating the
  // content as held and never glide or spring back.
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  if (!Active()) return;
  float dt = Time::UnscaledDeltaTime();
  Vector2 position = content_->AnchoredPosition();
  Vector2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset != Vector2{0, 0} || velocity_ != Vector2{0, 0})) {
    for (int a = 0; a < 2; ++a) {
      // The spring takes precedence over inertia on an axis that is past its edge, and starts from
      // the glide's speed so the turn is smooth.
      if (movement_ == MovementType::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        float smooth = elasticity_ > 0 ? elasticity_ : 1e-4f;
        position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smooth, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[a] = speed;
      } else if (inertia_) {
        // The rate is what remains of the speed after one second, whatever the frame rate: at
        // 0.135, a speed of 1000 falls to 135. Speeds below 1 are cut to 0, as the decay alone
        // would never get there.
        velocity_[a] *= std::pow(std::clamp(decelerationRate_, 0.0f, 1.0f), dt);
        if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    Vector2 now = content_->AnchoredPosition();
    Vector2 v = (now - previous_) / dt;
    // Blends towards the newest speed so one uneven frame doesn't decide the glide; at dt 0.02 a
    // fifth of the way, from dt 0.1 on all of it.
    velocity_ = Vector2::LerpUnclamped(velocity_, v, std::min(1.0f, dt * 10));
  }
  // Comes last, so the next frame's difference covers just the movement made since this one.
  previous_ = content_->AnchoredPosition();
}

Vector2 ScrollRect::NormalizedPosition() const {
  if (!content_.Get() || !Viewport()) return {0, 0};
  Bounds2 view = ViewBounds(), content = ContentBounds();
  Vector2 out;
  for (int a = 0; a < 2; ++a) {
    float range = content.Size()[a] - view.Size()[a];
    // With nothing to scroll the division is skipped. Otherwise content 1000 in a view of 400,
    // starting 150 before it, gives 150 / 600 = 0.25.
    if (range <= 0.0001f)
      out[a] = view.min[a] > content.min[a] + 0.0001f ? 1.0f : 0.0f;
    else
      out[a] = (view.min[a] - content.min[a]) / range;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  RectTransform* content = content_.Get();
  if (!content || !Viewport() || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
  Bounds2 view = ViewBounds(), bounds = ContentBounds();
  Vector2 position = content->AnchoredPosition();
  for (int a = 0; a < 2; ++a) {
    float range = bounds.Size()[a] - view.Size()[a];
    // The inverse of NormalizedPosition: finds where the content's lower edge must lie and shifts
    // by the difference. p is not clamped, so values outside 0 to 1 go past the edges.
    float newMin = view.min[a] - p[a] * range;
    position[a] += newMin - bounds.min[a];
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }

}  // namespace engine
