/*
 * Owns the top-level tweens in one list per update phase and steps a list when its phase runs.
 * Callbacks may add, kill, nest or move tweens in the middle of a pass, so entries are not erased
 * on the spot: they turn dead, nested or empty and Run sweeps them out after its loop. Bulk
 * operations first gather strong references and then act on those, for the same reason. Nested
 * tweens are skipped, since their sequence drives them.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

TweenSystem::~TweenSystem() {
  // The world is going: nobody is owed an OnKill.
  for (auto& list : lists_) list.clear();
}

void TweenSystem::Add(std::shared_ptr<TweenCore> t) {
  // Read before the move below, which leaves t null.
  const auto phase = static_cast<size_t>(t->phase);
  lists_[phase].push_back(std::move(t));
}

void TweenSystem::SetPhase(TweenCore& t, UpdatePhase phase) {
  if (t.phase == phase) return;
  auto& from = lists_[static_cast<size_t>(t.phase)];
  t.phase = phase;
  // Usually just created: search from the back. The old slot is left empty for the pass to sweep.
  for (auto it = from.rbegin(); it != from.rend(); ++it)
    if (it->get() == &t) {
      // Erasing the slot instead would shift entries that a running pass reaches by index.
      lists_[static_cast<size_t>(phase)].push_back(std::move(*it));
      return;
    }
}

template <class F>
int TweenSystem::ForMatching(const void* key, bool idToo, F f) {
  // Gather first: killing runs callbacks, which may start or kill tweens.
  std::vector<std::shared_ptr<TweenCore>> hits;
  for (auto& list : lists_)
    for (auto& t : list) {
      if (!t || t->dead || t->parent) continue;
      // WasSet keeps a null key from matching tweens that never had a target.
      const bool byTarget = t->target.WasSet() && static_cast<const void*>(t->target.Get()) == key;
      if (byTarget || (idToo && t->id == key)) hits.push_back(t);
    }
  int n = 0;
  // An earlier hit's callbacks may have killed this one; it is then neither touched nor counted.
  for (auto& t : hits)
    if (!t->dead) {
      f(*t);
      ++n;
    }
  return n;
}

int TweenSystem::Kill(const Object& target, bool complete) {
  // An object reference matches targets alone, while the id overload below matches an id or a
  // target's address.
  return ForMatching(&target, false, [&](TweenCore& t) { complete ? t.Complete(true) : t.Kill(); });
}
int TweenSystem::Kill(const void* id, bool complete) {
  return ForMatching(id, true, [&](TweenCore& t) { complete ? t.Complete(true) : t.Kill(); });
}
int TweenSystem::Complete(const Object& target, bool withCallbacks) {
  return ForMatching(&target, false, [&](TweenCore& t) { t.Complete(withCallbacks); });
}
int TweenSystem::Complete(const void* id, bool withCallbacks) {
  return ForMatching(id, true, [&](TweenCore& t) { t.Complete(withCallbacks); });
}

// A finished tween kept by auto-kill off does not count here, though Count includes it.
bool TweenSystem::IsTweening(const void* key) const {
  for (auto& list : lists_)
    for (auto& t : list)
      if (t && !t->dead && !t->parent && !t->reachedEnd &&
          ((t->target.WasSet() && static_cast<const void*>(t->target.Get()) == key) || t->id == key))
        return true;
  return false;
}

int TweenSystem::KillAll(bool complete) {
  // Taken before the first kill, so tweens that callbacks start meanwhile survive.
  std::vector<std::shared_ptr<TweenCore>> all;
  for (auto& list : lists_)
    for (auto& t : list)
      if (t && !t->dead && !t->parent) all.push_back(t);
  int n = 0;
  for (auto& t : all)
    if (!t->dead) {
      complete ? t->Complete(true) : t->Kill();
      ++n;
    }
  return n;
}

size_t TweenSystem::Count() const {
  size_t n = 0;
  for (auto& list : lists_)
    for (auto& t : list)
      if (t && !t->dead && !t->parent) ++n;
  return n;
}

void TweenSystem::Run(UpdatePhase phase, double scaledDt, double unscaledDt) {
  auto& list = lists_[static_cast<size_t>(phase)];
  // Tweens created during this pass wait for the next one.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    // Looked up again by index each time, because a callback that adds a tween may reallocate the
    // list. The tween itself stays put, as the lists hold pointers.
    TweenCore* t = list[i].get();
    if (!t || t->dead || t->parent) continue;
    // Catches a phase field changed without SetPhase. The tween moves to its proper list and is
    // stepped when that phase next runs.
    if (t->phase != phase) {
      lists_[static_cast<size_t>(t->phase)].push_back(std::move(list[i]));
      continue;
    }
    t->Update(t->unscaled ? unscaledDt : scaledDt);
  }
  // Sweeping a nested tween does not destroy it: the sequence's item holds its own reference.
  std::erase_if(list, [](const std::shared_ptr<TweenCore>& t) { return !t || t->dead || t->parent; });
}

void TweenSystem::FixedTweens() {
  // Both clocks get the fixed step, so the unscaled setting makes no difference in this phase.
  const double dt = world().Time().fixedDeltaTime;
  Run(UpdatePhase::Fixed, dt, dt);
}

void TweenSystem::Tweens() {
  auto& time = world().Time();
  Run(UpdatePhase::Normal, time.deltaTime, time.unscaledDeltaTime);
}

void TweenSystem::LateTweens() {
  auto& time = world().Time();
  Run(UpdatePhase::Late, time.deltaTime, time.unscaledDeltaTime);
}

bool TweenSystem::Persistent(const TweenCore& t) const {
  Object* o = t.target.Get();
  // A target that is already gone counts as not persistent, so SceneUnloading kills its tween.
  if (!o) return false;
  const GameObject* go = dynamic_cast<const GameObject*>(o);
  // A component is judged by the game object it sits on.
  if (!go)
    if (const auto* c = dynamic_cast<const Component*>(o)) go = c->gameObject();
  // Anything outside the scene graph (assets) outlives scenes.
  return !go || go->scene() == &world().PersistentScene();
}

// Kills tweens whose target does not outlive the scene, OnKill included. Tweens without a target
// carry on.
void TweenSystem::SceneUnloading() {
  std::vector<std::shared_ptr<TweenCore>> doomed;
  for (auto& list : lists_)
    for (auto& t : list)
      if (t && !t->dead && !t->parent && t->target.WasSet() && !Persistent(*t)) doomed.push_back(t);
  for (auto& t : doomed) t->Kill();
}

}  // namespace engine
