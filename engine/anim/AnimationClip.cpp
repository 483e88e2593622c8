/*
 * Maps property names to a kind and axis in one process-wide table and uses it to write curve
 * values onto game objects. Sample looks up properties and targets anew on each call, so a
 * property registered or a child added later is picked up next time; a curve missing either is
 * skipped silently. Position, scale and custom values are written as their curve comes up,
 * rotations only after the loop.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

enum class Kind { Position, Euler, Scale, Custom };
struct Property {
  Kind kind = Kind::Custom;
  int axis = 0;
  AnimationClip::PropertySetter setter;
};

// Built on first use, so RegisterProperty also works from static initialisers in other files,
// whatever their order; std::less<> lets a string_view be looked up without building a string.
std::map<std::string, Property, std::less<>>& Properties() {
  static std::map<std::string, Property, std::less<>> p = [] {
    std::map<std::string, Property, std::less<>> m;
    const char* axes[] = {"x", "y", "z"};
    for (int a = 0; a < 3; ++a) {
      m[std::string("localPosition.") + axes[a]] = {Kind::Position, a, {}};
      m[std::string("localEulerAngles.") + axes[a]] = {Kind::Euler, a, {}};
      m[std::string("localScale.") + axes[a]] = {Kind::Scale, a, {}};
    }
    return m;
  }();
  return p;
}

float& Axis(Vector3& v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }

}  // namespace

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
  for (auto& c : curves)
    if (c.path == path && c.property == property) {
      c.curve = std::move(curve);
      return;
    }
  curves.push_back({std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound places the event after those with an equal time, so events at the same moment fire
  // in the order they were added.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
}

bool AnimationClip::RegisterProperty(std::string name, PropertySetter setter) {
  // Replaces an entry of the same name, built-in ones included.
  Properties()[std::move(name)] = {Kind::Custom, 0, std::move(setter)};
  return true;
}

bool AnimationClip::HasProperty(std::string_view name) { return Properties().count(name) != 0; }

void AnimationClip::Sample(GameObject& root, float time) const {
  // Euler channels of one object are gathered and written once, so one rotation is rebuilt per sample.
  struct EulerWrite {
    Transform* target;
    Vector3 value;
  };
  std::vector<EulerWrite> eulers;
  for (const auto& c : curves) {
    auto p = Properties().find(c.property);
    if (p == Properties().end()) continue;
    Transform* t = c.path.empty() ? root.transform() : root.transform()->Find(c.path);
    if (!t) continue;
    float v = c.curve.Evaluate(time);
    const Property& prop = p->second;
    switch (prop.kind) {
      case Kind::Position: {
        Vector3 pos = t->LocalPosition();
        Axis(pos, prop.axis) = v;
        t->SetLocalPosition(pos);
        break;
      }
      case Kind::Scale: {
        Vector3 s = t->LocalScale();
        Axis(s, prop.axis) = v;
        t->SetLocalScale(s);
        break;
      }
      case Kind::Euler: {
        auto it = std::find_if(eulers.begin(), eulers.end(), [&](const EulerWrite& e) { return e.target == t; });
        // Starts from the current angles so axes without a curve keep theirs; insert may
        // reallocate, hence the new iterator.
        if (it == eulers.end()) it = eulers.insert(eulers.end(), {t, t->LocalEulerAngles()});
        Axis(it->value, prop.axis) = v;
        break;
      }
      case Kind::Custom:
        if (prop.setter) prop.setter(*t->gameObject(), v);
        break;
    }
  }
  for (const auto& e : eulers) e.target->SetLocalEulerAngles(e.value);
}

}  // namespace engine
