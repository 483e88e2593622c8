/*
 * Hashes names to ids with 32-bit FNV-1a, counts how often a time window passes an event, and
 * hands a due event to the components of one object. The caller owns the window and the warned
 * set, so nothing is stored here between calls.
 */
#include "engine/anim/AnimationEvent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

int StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : name) {
    h ^= ch;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

int EventCrossings(double from, double to, double at, double period, bool repeat, bool inclusive) {
  if (to < from) return 0;
  auto inside = [&](double t) { return (inclusive ? from <= t : from < t) && t <= to; };
  if (!repeat || !(period > 0)) return inside(at) ? 1 : 0;
  // Occurrences at + k*period for k >= 0 in the window.
  double first = std::max(0.0, std::floor((from - at) / period));
  int n = 0;
  for (double k = first; at + k * period <= to; k += 1)
    if (inside(at + k * period)) ++n;
  return n;
}

bool DeliverAnimationEvent(Component& source, const AnimationEvent& event, std::set<std::string>& warned) {
  GameObject* go = source.gameObject();
  bool handled = false;
  // Index loop: a handler may add or destroy components.
  for (size_t i = 0; i < go->Components().size(); ++i) {
    Component* c = go->Components()[i].get();
    if (c->IsPendingDestroy() || !c->Enabled()) continue;
    try {
      if (c->OnAnimationEvent(event)) handled = true;
    } catch (const std::exception& e) {
      Log::Exception(e, std::string(c->TypeName()) + " on " + go->Name());
    }
    if (!source.IsActiveAndEnabled()) return false;
  }
  // A handler that threw does not count as a receiver; a name is recorded only when unhandled, so
  // it warns once per set.
  if (!handled && warned.insert(event.functionName).second)
    Log::Warning("AnimationEvent '" + event.functionName + "' on '" + go->Name() + "' has no receiver", go->Name());
  return true;
}

}  // namespace engine
