/*
 * Advances animators and legacy animations once per Animate call, from lists of weak references
 * kept in order of object id. Add inserts into the lists, and Visit prunes dead entries before it
 * walks a copy.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {
namespace {
template <class T>
void InsertByCreation(std::vector<Ref<T>>& list, T& item) {
  // Goes after entries with a smaller or equal id: adding 5 to 3, 8 gives 3, 5, 8.
  auto at = std::upper_bound(list.begin(), list.end(), item.Id(), [](uint32_t id, const Ref<T>& r) {
    T* p = r.Get();
    return p && id < p->Id();
  });
  list.insert(at, Ref<T>(&item));
}

// Visits the live entries of a snapshot (work may add entries) and drops the dead ones.
template <class T, class F>
void Visit(std::vector<Ref<T>>& list, F f) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  std::vector<Ref<T>> snapshot = list;
  // The reference is checked again because earlier work in this loop may have destroyed or
  // disabled the object. Disabled ones stay listed for later visits, and entries added meanwhile
  // wait for the next one.
  for (const Ref<T>& r : snapshot)
    if (T* p = r.Get(); p && p->IsActiveAndEnabled()) f(*p);
}
}  // namespace

void AnimatorSystem::Add(Animator& animator) { InsertByCreation(animators_, animator); }
void AnimatorSystem::Add(Animation& animation) { InsertByCreation(animations_, animation); }

void AnimatorSystem::Animate() {
  const TimeState& t = world().Time();
  // At a time scale of 0 or less, only animators on unscaled time still move.
  bool frozen = t.timeScale <= 0;
  Visit(animators_, [&](Animator& a) {
    if (!a.Controller()) return;
    if (a.UpdateMode() == AnimatorUpdateMode::UnscaledTime)
      a.Evaluate(t.unscaledDeltaTime);
    else if (!frozen)
      a.Evaluate(t.deltaTime);
  });
  if (frozen) return;
  Visit(animations_, [&](Animation& a) { a.Advance(t.deltaTime); });
}

}  // namespace engine
