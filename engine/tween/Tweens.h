/*
 * Declares the calls that create and control tweens, and defines the templated ones for bodies,
 * graphics, audio and other components. Concepts recognise a component by the members it offers,
 * so its own header isn't needed here. A typed helper wraps those members in closures and passes
 * them through Bound, which calls To to build a ValueTween and then sets the target; To registers
 * the tween through Start. Start values are read later, when the tween captures them, so changes
 * made between creation and then are respected. The closures keep raw component pointers.
 */
#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;

namespace tween_access {
// These concepts test only that the calls compile and the getter converts to the needed type, so a
// new component joins in by offering a matching getter and setter.
template <class T> concept HasAlpha = requires(T& t) { { t.Alpha() } -> std::convertible_to<float>; t.SetAlpha(1.0f); };
// Colour getters come in two spellings, so each gets its own concept; both need SetColor.
template <class T> concept HasLowerColor = requires(T& t) { { t.color() } -> std::convertible_to<::engine::Color>; t.SetColor(::engine::Color()); };
template <class T> concept HasUpperColor = requires(T& t) { { t.Color() } -> std::convertible_to<::engine::Color>; t.SetColor(::engine::Color()); };
template <class T> concept HasColor = HasLowerColor<T> || HasUpperColor<T>;
template <class T> concept HasVolume = requires(T& t) { { t.Volume() } -> std::convertible_to<float>; t.SetVolume(1.0f); };
// A type may meet several of these; Fade then picks alpha first, colour next and volume last.
template <class T> concept Fadable = HasAlpha<T> || HasColor<T> || HasVolume<T>;
template <class T> concept HasFill = requires(T& t) { { t.FillAmount() } -> std::convertible_to<float>; t.SetFillAmount(1.0f); };
template <class T> concept HasAnchor = requires(T& t) { { t.AnchoredPosition() } -> std::convertible_to<Vector2>; t.SetAnchoredPosition(Vector2()); };
template <class T> concept HasSizeDelta = requires(T& t) { { t.SizeDelta() } -> std::convertible_to<Vector2>; t.SetSizeDelta(Vector2()); };
template <class T> concept HasFieldOfView = requires(T& t) { { t.FieldOfView() } -> std::convertible_to<float>; t.SetFieldOfView(1.0f); };
template <class T> concept HasIntensity = requires(T& t) { { t.Intensity() } -> std::convertible_to<float>; t.SetIntensity(1.0f); };
// A body moved through the physics step (MovePosition / MoveRotation).
template <class T> concept Body = requires(T& t) {
  { t.Position() } -> std::convertible_to<Vector3>;
  t.MovePosition(Vector3());
  { t.Rotation() } -> std::convertible_to<Quaternion>;
  t.MoveRotation(Quaternion());
};

// A type with both spellings is read through color(). The branch not taken is discarded at compile
// time, so the missing getter causes no error.
template <class T>
::engine::Color ColorOf(T& t) {
  if constexpr (HasLowerColor<T>)
    return t.color();
  else
    return t.Color();
}
}  // namespace tween_access

// Creating tweens in the current world. Helpers target the component they act on; `To` and delayed calls are
// bound to an object with SetTarget. Nothing is applied at creation: a tween first updates at its phase's next pass.
struct Tweens {
  // float, int (rounded half to even), Vector2/3/4, Color, Quaternion (slerp).
  template <class V>
  static Tween To(std::type_identity_t<std::function<V()>> get, std::type_identity_t<std::function<void(V)>> set,
                  V end, float duration);
  // A value-less tween: `fn` runs at its end, before OnComplete callbacks added to it.
  static Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);
  // The sequence is registered with the world at once, even while it is still empty.
  static Sequence NewSequence();

  // Top-level tweens on exactly this object (not its children's); returns how many.
  static int Kill(const Object& target, bool complete = false);
  // Tweens with this id, or whose target is at this address.
  static int Kill(const void* id, bool complete = false);
  // Passing a pointer instead of a reference selects the id overload below, which also matches
  // tweens by id.
  static int Complete(const Object& target, bool withCallbacks = true);
  static int Complete(const void* id, bool withCallbacks = true);
  // Converting from Object gives the address of the Object part, which can differ from a derived
  // pointer's under multiple inheritance. Ids equal to that address match as well.
  static bool IsTweening(const Object& target) { return IsTweening(static_cast<const void*>(&target)); }
  static bool IsTweening(const void* id);
  static int KillAll(bool complete = false);

  // Transform.
  static Tween Move(Transform& t, Vector3 end, float duration);
  static Tween MoveX(Transform& t, float end, float duration);
  static Tween MoveY(Transform& t, float end, float duration);
  static Tween MoveZ(Transform& t, float end, float duration);
  static Tween LocalMove(Transform& t, Vector3 end, float duration);
  static Tween LocalMoveX(Transform& t, float end, float duration);
  static Tween LocalMoveY(Transform& t, float end, float duration);
  static Tween LocalMoveZ(Transform& t, float end, float duration);
  static Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotateQuaternion(Transform& t, Quaternion end, float duration);
  static Tween Scale(Transform& t, Vector3 end, float duration);
  // Gives all three axes the same scale.
  static Tween Scale(Transform& t, float end, float duration);
  static Tween ScaleX(Transform& t, float end, float duration);
  static Tween ScaleY(Transform& t, float end, float duration);
  static Tween ScaleZ(Transform& t, float end, float duration);
  // Straight (Linear unless eased) to `end`, plus `jumps` hops of height `power` along the local up axis.
  static Tween LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration);

  // Rigidbody (through MovePosition / MoveRotation).
  template <tween_access::Body T> static Tween Move(T& b, Vector3 end, float duration);
  template <tween_access::Body T> static Tween MoveX(T& b, float end, float duration) { return BodyAxis(b, 0, end, duration); }
  template <tween_access::Body T> static Tween MoveY(T& b, float end, float duration) { return BodyAxis(b, 1, end, duration); }
  template <tween_access::Body T> static Tween MoveZ(T& b, float end, float duration) { return BodyAxis(b, 2, end, duration); }
  template <tween_access::Body T> static Tween Rotate(T& b, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

  // Canvas group alpha, a graphic's colour alpha, or an audio source's volume.
  template <tween_access::Fadable T> static Tween Fade(T& x, float end, float duration);
  // Inside this struct the bare name Color finds this function, so the type is written
  // ::engine::Color.
  template <tween_access::HasColor T> static Tween Color(T& x, ::engine::Color end, float duration);
  template <tween_access::HasFill T> static Tween FillAmount(T& x, float end, float duration);
  template <tween_access::HasAnchor T> static Tween AnchorPos(T& x, Vector2 end, float duration);
  template <tween_access::HasAnchor T> static Tween AnchorPosX(T& x, float end, float duration) { return AnchorAxis(x, 0, end, duration); }
  template <tween_access::HasAnchor T> static Tween AnchorPosY(T& x, float end, float duration) { return AnchorAxis(x, 1, end, duration); }
  template <tween_access::HasSizeDelta T> static Tween SizeDelta(T& x, Vector2 end, float duration);
  template <tween_access::HasFieldOfView T> static Tween FieldOfView(T& x, float end, float duration);
  template <tween_access::HasIntensity T> static Tween Intensity(T& x, float end, float duration);

  // Registers a built tween with the current world (a none handle without one).
  static Tween Start(std::shared_ptr<TweenCore> core);
  // Euler-angle tween ends per rotate mode (Fast takes the short way per axis).
  static void AdjustEuler(RotateMode mode, Vector3& start, Vector3& end);
  // One component of a vector property: get(T*) -> V, set(T*, V).
  template <class V, class T, class Get, class Set>
  static Tween AxisOf(T& x, int axis, float end, float duration, Get get, Set set);
  // A rotation property: get(T*) -> Quaternion, set(T*, Quaternion).
  template <class T, class Get, class Set>
  static Tween RotateWith(T& x, Vector3 euler, float duration, RotateMode mode, Get get, Set set);

 private:
  // `V` can't be deduced from the lambdas passed in, so callers name it explicitly.
  template <class V, class T>
  static Tween Bound(T& owner, std::function<V()> get, std::function<void(V)> set, V end, float duration);
  template <class T>
  static Tween BodyAxis(T& b, int axis, float end, float duration);
  template <class T>
  static Tween AnchorAxis(T& x, int axis, float end, float duration);
};

// type_identity_t keeps the two callbacks out of deduction: `V` comes from `end` alone, and
// lambdas can then convert to std::function. An `end` of 1 therefore makes an int tween and 1.0f a
// float one.
template <class V>
Tween Tweens::To(std::type_identity_t<std::function<V()>> get, std::type_identity_t<std::function<void(V)>> set,
                 V end, float duration) {
  auto core = std::make_shared<ValueTween<V>>(std::move(get), std::move(set), end);
  // Set before Start, so the system receives a tween that already has its length.
  core->duration = duration;
  return Start(std::move(core));
}

// Creates the tween and ties it to its owner, so that a ValueTween stops reading and writing once
// the owner is gone.
template <class V, class T>
Tween Tweens::Bound(T& owner, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
  Tween t = To<V>(std::move(get), std::move(set), end, duration);
  // An owner not derived from Object gets no target; the caller must keep it alive for as long as
  // the tween may run.
  if constexpr (std::is_base_of_v<Object, T>) t.SetTarget(owner);
  return t;
}

template <tween_access::Body T>
Tween Tweens::Move(T& b, Vector3 end, float duration) {
  T* p = &b;
  return Bound<Vector3>(b, [p] { return Vector3(p->Position()); }, [p](Vector3 v) { p->MovePosition(v); }, end, duration);
}

// Tweens a float while the property stays a vector. `axis` must be a valid index of `V`, and `V`
// must be named, as nothing in the arguments gives it.
template <class V, class T, class Get, class Set>
Tween Tweens::AxisOf(T& x, int axis, float end, float duration, Get get, Set set) {
  T* p = &x;
  return Bound<float>(
      x, [p, axis, get] { return get(p)[axis]; },
      [p, axis, get, set](float v) {
        // Read again on each write, so tweens on different axes don't undo each other: with (1, 2,
        // 3), axis 1 and v = 5, the result is (1, 5, 3).
        V cur = get(p);
        cur[axis] = v;
        set(p, cur);
      },
      end, duration);
}

// The start is read from Position, but writes go through MovePosition.
template <class T>
Tween Tweens::BodyAxis(T& b, int axis, float end, float duration) {
  return AxisOf<Vector3>(b, axis, end, duration, [](T* p) { return Vector3(p->Position()); },
                         [](T* p, Vector3 v) { p->MovePosition(v); });
}

template <tween_access::Body T>
Tween Tweens::Rotate(T& b, Vector3 euler, float duration, RotateMode mode) {
  return RotateWith(b, euler, duration, mode, [](T* p) { return Quaternion(p->Rotation()); },
                    [](T* p, Quaternion q) { p->MoveRotation(q); });
}

// Interpolates Euler angles rather than rotations, so modes that keep the given angles can turn
// more than half a circle. The two add modes instead tween an offset from zero and combine it with
// the rotation held at the start.
template <class T, class Get, class Set>
Tween Tweens::RotateWith(T& x, Vector3 euler, float duration, RotateMode mode, Get get, Set set) {
  T* p = &x;
  // Held by pointer because the setter and the adjust hook are separate closures that must see the
  // same rotation.
  auto start = std::make_shared<Quaternion>();
  const bool add = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
  Tween t = Bound<Vector3>(
      x, [p, add, get] { return add ? Vector3::Zero() : get(p).EulerAngles(); },
      [p, start, mode, set](Vector3 v) {
        if (mode == RotateMode::WorldAxisAdd)
          set(p, Quaternion::Euler(v) * *start);
        else if (mode == RotateMode::LocalAxisAdd)
          set(p, *start * Quaternion::Euler(v));
        else
          set(p, Quaternion::Euler(v));
      },
      euler, duration);
  // Capture runs this after reading the start and before the first write, so `*start` is ready
  // when the setter needs it. Without a live tween the cast gives null and no hook is set.
  if (auto* v = dynamic_cast<ValueTween<Vector3>*>(t.Live()))
    v->SetAdjust([p, start, mode, get](Vector3& s, Vector3& e) {
      *start = get(p);
      // Changes the ends only in Fast mode, so the add modes keep zero and the full offset.
      AdjustEuler(mode, s, e);
    });
  return t;
}

// The first matching property decides: a type with both alpha and a colour fades its alpha and
// leaves the colour alone.
template <tween_access::Fadable T>
Tween Tweens::Fade(T& x, float end, float duration) {
  using namespace tween_access;
  T* p = &x;
  if constexpr (HasAlpha<T>) {
    return Bound<float>(x, [p] { return static_cast<float>(p->Alpha()); }, [p](float v) { p->SetAlpha(v); }, end, duration);
  } else if constexpr (HasColor<T>) {
    return Bound<float>(
        x, [p] { return ColorOf(*p).a; },
        [p](float v) {
          ::engine::Color c = ColorOf(*p);
          c.a = v;
          p->SetColor(c);
        },
        end, duration);
  } else {
    return Bound<float>(x, [p] { return static_cast<float>(p->Volume()); }, [p](float v) { p->SetVolume(v); }, end, duration);
  }
}

// Animates all four components, alpha included, so a Fade on the same graphic's colour competes
// with it for alpha.
template <tween_access::HasColor T>
Tween Tweens::Color(T& x, ::engine::Color end, float duration) {
  T* p = &x;
  return Bound<::engine::Color>(x, [p] { return tween_access::ColorOf(*p); }, [p](::engine::Color c) { p->SetColor(c); }, end,
                                duration);
}

// The cast lets FillAmount return any type convertible to float.
template <tween_access::HasFill T>
Tween Tweens::FillAmount(T& x, float end, float duration) {
  T* p = &x;
  return Bound<float>(x, [p] { return static_cast<float>(p->FillAmount()); }, [p](float v) { p->SetFillAmount(v); }, end, duration);
}

// Tweens both components together; use AnchorPosX or AnchorPosY to leave the other one free.
template <tween_access::HasAnchor T>
Tween Tweens::AnchorPos(T& x, Vector2 end, float duration) {
  T* p = &x;
  return Bound<Vector2>(x, [p] { return Vector2(p->AnchoredPosition()); }, [p](Vector2 v) { p->SetAnchoredPosition(v); }, end,
                        duration);
}

// `axis` is 0 or 1 here, as the property is a Vector2.
template <class T>
Tween Tweens::AnchorAxis(T& x, int axis, float end, float duration) {
  return AxisOf<Vector2>(x, axis, end, duration, [](T* p) { return Vector2(p->AnchoredPosition()); },
                         [](T* p, Vector2 v) { p->SetAnchoredPosition(v); });
}

// The getter's result is copied into a Vector2, so a getter returning a reference works too.
template <tween_access::HasSizeDelta T>
Tween Tweens::SizeDelta(T& x, Vector2 end, float duration) {
  T* p = &x;
  return Bound<Vector2>(x, [p] { return Vector2(p->SizeDelta()); }, [p](Vector2 v) { p->SetSizeDelta(v); }, end, duration);
}

// The value goes to the setter as interpolated; an overshooting ease can pass `end`, and no limit
// is applied here.
template <tween_access::HasFieldOfView T>
Tween Tweens::FieldOfView(T& x, float end, float duration) {
  T* p = &x;
  return Bound<float>(x, [p] { return static_cast<float>(p->FieldOfView()); }, [p](float v) { p->SetFieldOfView(v); }, end,
                      duration);
}

// Like the other single-value helpers, it starts from whatever the component reports at capture.
template <tween_access::HasIntensity T>
Tween Tweens::Intensity(T& x, float end, float duration) {
  T* p = &x;
  return Bound<float>(x, [p] { return static_cast<float>(p->Intensity()); }, [p](float v) { p->SetIntensity(v); }, end, duration);
}

}  // namespace engine
