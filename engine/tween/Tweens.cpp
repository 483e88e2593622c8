/*
 * Builds the ready-made transform tweens and passes the kill, complete and query calls on to the
 * current world's tween system. The transform helpers turn member functions into getter and setter
 * closures, through Whole, Axis or RotateTween where they can, and creation ends in Start, which
 * gives the system ownership and returns a weak handle. Without a current world nothing is
 * registered, and the group calls return 0 or false. The closures hold raw transform pointers, so
 * they rely on the tween's target to stop ValueTween calling them once the transform is gone.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

// Null when no world is current, so callers check it before use.
TweenSystem* System() {
  World* w = World::Current();
  return w ? &w->System<TweenSystem>() : nullptr;
}

// 0 without a world.
template <class F>
int OnSystem(F f) {
  TweenSystem* s = System();
  return s ? f(*s) : 0;
}

using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(Vector3);

// `get` and `set` must name the same property, as the start is read through one and each frame's
// value written through the other.
Tween Whole(Transform& t, Getter get, Setter set, Vector3 end, float duration) {
  Transform* p = &t;
  return Tweens::To<Vector3>([p, get] { return (p->*get)(); }, [p, set](Vector3 v) { (p->*set)(v); }, end, duration)
      .SetTarget(t);
}

// Animates one component, 0 to 2 for x to z; AxisOf writes the other two back as they are at that
// moment.
Tween Axis(Transform& t, Getter get, Setter set, int axis, float end, float duration) {
  return Tweens::AxisOf<Vector3>(t, axis, end, duration, [get](Transform* p) { return (p->*get)(); },
                                 [set](Transform* p, Vector3 v) { (p->*set)(v); });
}

// The closures capture `local` by value because they run long after this call returns.
Tween RotateTween(Transform& t, Vector3 euler, float duration, RotateMode mode, bool local) {
  return Tweens::RotateWith(
      t, euler, duration, mode, [local](Transform* p) { return local ? p->LocalRotation() : p->Rotation(); },
      [local](Transform* p, Quaternion q) { local ? p->SetLocalRotation(q) : p->SetRotation(q); });
}

}  // namespace

Tween Tweens::Start(std::shared_ptr<TweenCore> core) {
  TweenSystem* s = System();
  // The tween isn't queued without a world, so unless the caller kept a reference it is destroyed
  // on return and its callbacks don't run.
  if (!s) return Tween();
  // Taken before the move below empties `core`. The system's list then keeps the tween alive; the
  // handle doesn't.
  std::weak_ptr<TweenCore> weak = core;
  s->Add(std::move(core));
  return Tween(std::move(weak));
}

void Tweens::AdjustEuler(RotateMode mode, Vector3& start, Vector3& end) {
  if (mode != RotateMode::Fast) return;
  // Moves each end to the equivalent angle nearest its start: from 350 to 10 the difference is 20,
  // so the end becomes 370 and the turn doesn't go back through 180.
  for (int i = 0; i < 3; ++i) end[i] = start[i] + Mathf::DeltaAngle(start[i], end[i]);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
  auto core = std::make_shared<EmptyTween>();
  core->duration = delay;
  core->unscaled = unscaled;
  core->ease = Ease::Linear;
  // Put in first, so it runs ahead of callbacks added through the returned handle. An empty
  // function is left out, since calling one throws.
  if (fn) core->onComplete.push_back(std::move(fn));
  return Start(std::move(core));
}

Sequence Tweens::NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  // Passes a copy, but the sequence is built from the returned handle, so it follows Start's
  // result when there is no world.
  Tween t = Start(core);
  return Sequence(t.Shared());
}

int Tweens::Kill(const Object& target, bool complete) { return OnSystem([&](TweenSystem& s) { return s.Kill(target, complete); }); }
int Tweens::Kill(const void* id, bool complete) { return OnSystem([&](TweenSystem& s) { return s.Kill(id, complete); }); }
int Tweens::Complete(const Object& target, bool withCallbacks) {
  return OnSystem([&](TweenSystem& s) { return s.Complete(target, withCallbacks); });
}
int Tweens::Complete(const void* id, bool withCallbacks) {
  return OnSystem([&](TweenSystem& s) { return s.Complete(id, withCallbacks); });
}
// Goes through int so that OnSystem's 0 without a world reads as false.
bool Tweens::IsTweening(const void* id) { return OnSystem([&](TweenSystem& s) { return s.IsTweening(id) ? 1 : 0; }) != 0; }
int Tweens::KillAll(bool complete) { return OnSystem([&](TweenSystem& s) { return s.KillAll(complete); }); }

Tween Tweens::Move(Transform& t, Vector3 end, float d) { return Whole(t, &Transform::Position, &Transform::SetPosition, end, d); }
Tween Tweens::MoveX(Transform& t, float end, float d) { return Axis(t, &Transform::Position, &Transform::SetPosition, 0, end, d); }
Tween Tweens::MoveY(Transform& t, float end, float d) { return Axis(t, &Transform::Position, &Transform::SetPosition, 1, end, d); }
Tween Tweens::MoveZ(Transform& t, float end, float d) { return Axis(t, &Transform::Position, &Transform::SetPosition, 2, end, d); }
Tween Tweens::LocalMove(Transform& t, Vector3 end, float d) {
  return Whole(t, &Transform::LocalPosition, &Transform::SetLocalPosition, end, d);
}
Tween Tweens::LocalMoveX(Transform& t, float end, float d) {
  return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, end, d);
}
Tween Tweens::LocalMoveY(Transform& t, float end, float d) {
  return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, end, d);
}
Tween Tweens::LocalMoveZ(Transform& t, float end, float d) {
  return Axis(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, end, d);
}
Tween Tweens::Rotate(Transform& t, Vector3 euler, float d, RotateMode mode) { return RotateTween(t, euler, d, mode, false); }
Tween Tweens::LocalRotate(Transform& t, Vector3 euler, float d, RotateMode mode) { return RotateTween(t, euler, d, mode, true); }

// Slerps between the two rotations, whereas LocalRotate interpolates Euler angles.
Tween Tweens::LocalRotateQuaternion(Transform& t, Quaternion end, float d) {
  Transform* p = &t;
  return To<Quaternion>([p] { return p->LocalRotation(); }, [p](Quaternion q) { p->SetLocalRotation(q); }, end, d).SetTarget(t);
}

Tween Tweens::Scale(Transform& t, Vector3 end, float d) { return Whole(t, &Transform::LocalScale, &Transform::SetLocalScale, end, d); }
Tween Tweens::Scale(Transform& t, float end, float d) { return Scale(t, Vector3(end, end, end), d); }
Tween Tweens::ScaleX(Transform& t, float end, float d) { return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 0, end, d); }
Tween Tweens::ScaleY(Transform& t, float end, float d) { return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 1, end, d); }
Tween Tweens::ScaleZ(Transform& t, float end, float d) { return Axis(t, &Transform::LocalScale, &Transform::SetLocalScale, 2, end, d); }

// Tweens a plain fraction from 0 to 1 and derives the position from it, so one tween drives both
// the straight path and the hops.
Tween Tweens::LocalJump(Transform& t, Vector3 end, float power, int jumps, float d) {
  Transform* p = &t;
  // Shared by the setter and the adjust hook: the hook fills it when the tween captures its start,
  // not at creation, so earlier moves of the transform count.
  auto start = std::make_shared<Vector3>();
  jumps = std::max(1, jumps);
  Tween tw = To<float>(
                 [] { return 0.0f; },
                 [p, start, end, power, jumps](float f) {
                   const float hops = f * static_cast<float>(jumps);
                   float h = hops - std::floor(hops);
                   // Eases may push `f` outside 0 to 1; the path then runs past its ends, but no
                   // hop height is added there.
                   if (f >= 1.0f || f <= 0.0f) h = 0.0f;
                   // Each hop rises OutQuad over its first half and falls InQuad over the second.
                   const float u = h < 0.5f ? h * 2.0f : (h - 0.5f) * 2.0f;
                   // Both halves meet at 1 in the middle. With 2 jumps, f = 0.125 gives h = 0.25,
                   // u = 0.5 and height 0.75; f = 0.25 gives h = 0.5, u = 0 and the full height 1.
                   const float height = h < 0.5f ? u * (2.0f - u) : 1.0f - u * u;
                   p->SetLocalPosition(*start + (end - *start) * f + Vector3::Up() * (power * height));
                 },
                 1.0f, d)
                 .SetTarget(t)
                 .SetEase(Ease::Linear);
  // Skipped when the handle has no live tween, as casting a null pointer yields null.
  if (auto* v = dynamic_cast<ValueTween<float>*>(tw.Live()))
    v->SetAdjust([p, start](float&, float&) { *start = p->LocalPosition(); });
  return tw;
}

}  // namespace engine
