/*
 * Turns vertical mouse movement into travel along z between two end points. The place is kept as a
 * fraction of the range, 0 to 1 between the ends, and the speed as the change of that fraction per
 * frame. StartScroll fits the ends to the list and enables input after a short delay; Update then
 * treats each frame as a press, a drag, a release or a glide. Moves are clamped elastically while
 * under way and hard for the place to settle on.
 */
#include "game/modes/fashionweek/FashionWeekScroll.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/modes/fashionweek/FashionLeagueMapItem.h"

namespace pruxa {

using engine::Vector3;

void FashionWeekScroll::Awake() {
  const int n = static_cast<int>(gameObject()->GetComponentsInChildren<FashionLeagueMapItem>(true).size());
  // A single slot would divide by zero below, so the spacing then stays 0.
  if (n <= 1 || !TopPoint || !BottomPoint) return;
  _itemCount = n;
  // The n slots span n - 1 gaps: 8 slots with the ends 70 apart give 10 per city.
  _cameraDistance = (TopPoint->Position().z - BottomPoint->Position().z) / static_cast<float>(n - 1);
  IsStarted = false;
  SetOffset();
}

void FashionWeekScroll::SetOffset() {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(std::max(1, engine::Screen::Height()));
  // 1536 by 2048 is 0.75 and takes IpadOffset, 1080 by 1920 is 0.5625 and keeps OffSet. This must
  // happen before SetUpTopPoint, which uses the offset just once.
  if (width / height > 0.6f) OffSet = IpadOffset;  // a wide screen such as a tablet sees more of each end
}

void FashionWeekScroll::StartScroll(int itemCount, float initialValue) {
  // This moves the end points, so it has to come before the carrier is placed between them.
  SetUpTopPoint(itemCount);
  if (engine::Transform* target = TargetObject.Get())
    target->SetPosition(Vector3::Lerp(Bottom(), Top(), engine::Mathf::Clamp01(initialValue)));
  _activeSpeed = 0;
  _activeValue = initialValue;
  StartRoutine(StartWithDelay(0.05f));
}

void FashionWeekScroll::SetUpTopPoint(int itemCount) {
  if (_isScrollCalculated || !TopPoint || !BottomPoint) return;
  // The points themselves are moved, so a second pass would pull them in by another offset.
  _isScrollCalculated = true;
  const int c = std::max(itemCount, 1);
  Vector3 bottom = BottomPoint->Position();
  Vector3 top = TopPoint->Position();
  const float b = bottom.z;
  // With the bottom at 0, a spacing of 10, 8 cities and an offset of 1.75, the range becomes 1.75
  // to 68.25. One city would give a top of -1.75, which is raised to 1.751.
  bottom.z = b + OffSet;
  top.z = b + _cameraDistance * static_cast<float>(c - 1) - OffSet;
  // One city, or ends pulled past each other: a range that still runs upwards, so the clamps stay ordered.
  if (top.z - bottom.z < 0.001f) top.z = bottom.z + 0.001f;
  BottomPoint->SetPosition(bottom);
  TopPoint->SetPosition(top);
  CalculateScrollDistance();
}

void FashionWeekScroll::CalculateScrollDistance() {
  _totalScroll = Top() - Bottom();
  _totalScrollDistance = (Top().z - Bottom().z) / ScrollSensitivity * static_cast<float>(engine::Screen::Height());
}

void FashionWeekScroll::Update() {
  if (!IsStarted) return;
  engine::Transform* target = TargetObject.Get();
  if (!target) return;
  const int y = static_cast<int>(engine::Input::MousePosition().y);
  if (engine::Input::GetMouseButtonDown(0)) {
    // Later drag frames are measured from this press, not from the frame before, so rounding does
    // not add up and dragging back returns to the start.
    _tempData = y;
    _livePoint = target->Position();
    engine::Tweens::Complete(*target);
  } else if (engine::Input::GetMouseButtonUp(0)) {
    HandleScroll(y, true);
    _livePoint = target->Position();
  } else if (engine::Input::GetMouseButton(0)) {
    HandleScroll(y, false);
  } else if (_activeSpeed != 0) {
    FreeScroll();
  }
}

void FashionWeekScroll::HandleScroll(int mousePositionY, bool isStatic) {
  engine::Transform* target = TargetObject.Get();
  if (!target || _totalScrollDistance == 0) return;
  // Dragging down moves the camera forward, towards the later cities.
  const float dz = _totalScroll.z * static_cast<float>(_tempData - mousePositionY) / _totalScrollDistance;
  // The range cancels out, leaving dz as pixels * ScrollSensitivity / screen height: 100 pixels
  // down at sensitivity 40 on a height of 2000 moves 2 units.
  const Vector3 value = _livePoint + Vector3(0, 0, dz);
  const Vector3 clamped = VectorClamp(value, Bottom(), Top(), isStatic);
  if (isStatic) {
    if (clamped == value) return;  // released inside the range: the last frame's speed glides on
    // A remaining speed would make FreeScroll set the position while the tween moves it back.
    _activeSpeed = 0;
    engine::Tweens::Move(*target, clamped, ElasticityTime).SetEase(ElasticEase);
    return;
  }
  // The speed comes from clamped positions, so the elastic resistance slows it too, and a finger
  // held still before the release leaves no real glide.
  const float before = Normalized(target->Position().z);
  target->SetPosition(clamped);
  _activeValue = Normalized(clamped.z);
  _activeSpeed = _activeValue - before;
}

void FashionWeekScroll::FreeScroll() {
  engine::Transform* target = TargetObject.Get();
  if (!target) return;
  // A release at 0.02 with the default decay of 0.91 gets here after 32 frames inside the range.
  // Zeroing the speed then keeps Update from starting the tween again.
  if (std::fabs(_activeSpeed) < 0.001f) {
    const Vector3 rest = VectorClamp(Vector3::Lerp(Bottom(), Top(), engine::Mathf::Clamp01(_activeValue)), Bottom(), Top(), true);
    engine::Tweens::Move(*target, rest, ElasticityTime).SetEase(ElasticEase);
    _activeSpeed = 0;
    return;
  }
  // Past an end the glide advances by a quarter of its speed and keeps only 0.91 * 0.85 = 0.7735
  // of it per frame, so it soon settles back.
  if (_activeValue < 0 || _activeValue > 1) {
    engine::Tweens::Kill(*target);
    _activeValue += _activeSpeed * 0.25f;
  } else {
    _activeValue += _activeSpeed;
  }
  target->SetPosition(VectorClamp(Vector3::LerpUnclamped(Bottom(), Top(), _activeValue), Bottom(), Top(), false));
  _activeSpeed *= VelocityDecrease;
  if (_activeValue < 0 || _activeValue > 1) _activeSpeed *= 0.85f;
}

Vector3 FashionWeekScroll::VectorClamp(Vector3 value, Vector3 min, Vector3 max, bool isStatic) {
  if (isStatic)
    return {engine::Mathf::Clamp(value.x, min.x, max.x), engine::Mathf::Clamp(value.y, min.y, max.y),
            engine::Mathf::Clamp(value.z, min.z, max.z)};
  return {GetElasticValues(value.x, min.x, max.x), GetElasticValues(value.y, min.y, max.y),
          GetElasticValues(value.z, min.z, max.z)};
}

float FashionWeekScroll::GetElasticValues(float value, float min, float max) {
  constexpr float kExponent = 0.6666667f;
  if (value < min) {
    const float d = min - value;
    // Both branches give 1 at d = 1, so the carrier does not jump there; an overshoot of 8 shows
    // as 4.
    return d <= 1 ? value : min - std::pow(d, kExponent);
  }
  if (value > max) {
    const float d = value - max;
    return d <= 1 ? value : max + std::pow(d, kExponent);
  }
  return value;
}

engine::Routine FashionWeekScroll::StartWithDelay(float delay) {
  co_await engine::Wait::Seconds(delay);
  IsStarted = true;
}

void FashionWeekScroll::ReadTopPoint() {
  // Only the point moves; the totals HandleScroll divides by stay as they are until
  // CalculateScrollDistance runs.
  if (TopPoint && TargetObject) TopPoint->SetPosition(TargetObject->Position());
}

void FashionWeekScroll::ReadBottomPoint() {
  if (BottomPoint && TargetObject) BottomPoint->SetPosition(TargetObject->Position());
}

Vector3 FashionWeekScroll::Bottom() const { return BottomPoint ? BottomPoint->Position() : Vector3(); }
Vector3 FashionWeekScroll::Top() const { return TopPoint ? TopPoint->Position() : Vector3(); }

float FashionWeekScroll::Normalized(float z) const {
  const float span = Top().z - Bottom().z;
  // In a range of 1.75 to 68.25, z = 35 gives 0.5. Places past the ends fall below 0 or above 1,
  // which FreeScroll tests for.
  return span != 0 ? (z - Bottom().z) / span : 0;
}

}  // namespace pruxa
