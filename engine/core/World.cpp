/*
 * Runs a single-threaded game world: it owns the objects and their components, calls their hooks
 * in a set order each frame and swaps scenes at the end of one. Creation can be batched between
 * BeginBuild and EndBuild, so Awake and OnEnable wait until a whole tree exists; a queue then
 * holds awoken components until StartPoint calls Start. Destroy marks and queues its target, and
 * TeardownQueue, late in Step, runs the last hooks and then frees memory, so pointers used during
 * a frame survive a destroy made by a hook. The free functions at the end act on the current
 * World.
 */
#include "engine/core/World.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/Assert.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// Engine objects belong to the thread that made their world; other threads hand work over through the dispatcher.
#define ASSERT_MAIN_THREAD(world)                                       \
  ENGINE_ASSERT(std::this_thread::get_id() == (world).thread_,          \
                "engine objects are main-thread only (use Dispatcher::Post)")

namespace engine {
namespace {
World* g_current = nullptr;

// Every hook call is a dispatch boundary: an exception is logged with the component and the frame goes on.
template <class F>
void Guard(Component& c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    // A component may have no object, so the name falls back to an empty string instead of
    // following a null pointer.
    Log::Exception(e, std::string(c.TypeName()) + " on " + (c.gameObject() ? c.gameObject()->Name() : ""));
  }
}

// Visits a parent before its children. The snapshot holds raw pointers, which stay valid when a
// callback destroys a child, because freeing waits for TeardownQueue.
void PreOrder(GameObject& g, const std::function<void(GameObject&)>& fn) {
  fn(g);
  // Children can change during callbacks: walk a snapshot.
  for (Transform* c : g.transform()->Children()) PreOrder(*c->gameObject(), fn);
}
}  // namespace

World::World() : routines_(*this), scene_(std::make_unique<Scene>("Untitled", 0)) {
  TypeRegistry::CheckUnique();
  // Worlds nest: a new one becomes current and remembers the one before it, which the destructor
  // puts back.
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  routines_.StopAll();
  // Objects go without callbacks: a world being dropped (end of a test) owes nobody an OnDestroy.
  // Objects before systems, so a component's destructor may still reach its system.
  for (auto& o : objects_) {
    // Slots of all objects and components are released before any of them is deleted, so a
    // destructor that follows a Ref to another object finds it empty whatever the deletion order.
    for (auto& c : o->components_) c->ReleaseSlot();
    o->ReleaseSlot();
  }
  objects_.clear();
  componentGraveyard_.clear();
  systems_.clear();
  // A world that is no longer current leaves g_current alone, so dropping it does not switch the
  // world in use.
  if (g_current == this) g_current = previous_;
}

World* World::Current() { return g_current; }
void World::MakeCurrent() { g_current = this; }

template <class F>
void World::ForSystems(F f) {
  // The index loop rereads the size and the element on each pass, so it survives growth of the
  // vector during a call. The try sits inside the loop: one failing system does not keep the
  // others from running.
  for (size_t i = 0; i < systems_.size(); ++i) {
    try {
      f(*systems_[i]);
    } catch (const std::exception& e) {
      Log::Exception(e, "World");
    }
  }
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  World* w = g_current;
  if (!w) throw std::logic_error("No World exists to create \"" + name + "\" in");
  ASSERT_MAIN_THREAD(*w);
  auto go = std::make_unique<GameObject>(*w, std::move(name));
  GameObject* raw = go.get();
  // The object remembers its place in objects_, which lets FreeObject remove it without a search.
  // Whatever moves an entry has to update this index.
  raw->worldIndex_ = w->objects_.size();
  w->objects_.push_back(std::move(go));
  raw->AttachTransform(std::move(transform));
  w->RegisterComponent(*raw->transform_);
  // A parent already marked for destruction would take the new object down with it, so the object
  // becomes a root instead.
  if (parent && parent->gameObject()->IsPendingDestroy()) parent = nullptr;
  raw->transform_->AttachTo(parent);
  raw->SetActiveInHierarchy(!parent || parent->gameObject()->ActiveInHierarchy());
  // Inside a build the object only joins the batch; EndBuild wakes it once its parts and children
  // are in place.
  if (w->buildDepth_ > 0) w->batch_.push_back(raw);
  return raw;
}

// Puts the component into one list per hook it implements and stores its position there. The
// numbers 0, 1 and 2 stand for fixed, update and late, and must match those passed in
// UnlinkComponent and Step.
void World::RegisterComponent(Component& c) {
  ASSERT_MAIN_THREAD(*this);
  auto add = [&](HookList& list, int which) {
    c.hookIndex_[which] = static_cast<uint32_t>(list.items.size());
    list.items.push_back(&c);
  };
  if (c.hooks_ & kHookFixedUpdate) add(fixed_, 0);
  if (c.hooks_ & kHookUpdate) add(update_, 1);
  if (c.hooks_ & kHookLateUpdate) add(late_, 2);
}

void World::BeginBuild() {
  ASSERT_MAIN_THREAD(*this);
  ++buildDepth_;
}

// The search keeps an object from entering the batch twice, which would make EndBuild walk its
// tree twice.
void World::DeferAwake(GameObject& object) {
  if (std::find(batch_.begin(), batch_.end(), &object) == batch_.end()) batch_.push_back(&object);
}

// Builds nest, and only the outermost EndBuild wakes anything. With A and its child B both in the
// batch, B is skipped as a root and reached through A, so A's Awake comes before B's.
void World::EndBuild() {
  ENGINE_ASSERT(buildDepth_ > 0, "build depth would go negative: EndBuild without its BeginBuild");
  if (--buildDepth_ > 0) return;
  std::vector<GameObject*> batch;
  // The batch is emptied before any hook runs, since an Awake may open and close a build of its
  // own, which then starts from an empty list.
  batch.swap(batch_);
  // Awaken from the batch's roots, parent first; a root is an object whose parent is not in the batch.
  std::unordered_set<GameObject*> inBatch(batch.begin(), batch.end());
  for (GameObject* g : batch) {
    Transform* p = g->transform()->Parent();
    bool parentInBatch = p && inBatch.count(p->gameObject());
    if (!parentInBatch && !g->IsPendingDestroy() && g->ActiveInHierarchy()) AwakenTree(*g);
  }
  std::vector<std::function<void()>> pending;
  // These callbacks run after the whole batch is awake. Swapping first means one that registers
  // another during a new build adds to a fresh list, not to the one being walked.
  pending.swap(whenBuilt_);
  for (auto& fn : pending) fn();
}

void World::WhenBuilt(std::function<void()> fn) {
  if (buildDepth_ > 0) whenBuilt_.push_back(std::move(fn));
  else fn();
}

// Brings a component as far as its state allows. On a disabled component Awake still runs and the
// start queue takes it, but OnEnable waits for ComponentEnabledChanged and Start for a StartPoint
// that finds it enabled.
void World::AwakeAndEnable(Component& c) {
  GameObject& go = *c.gameObject();
  if (c.IsPendingDestroy() || go.IsPendingDestroy() || !go.ActiveInHierarchy()) return;
  if (!c.awoken_) {
    // Set before the call, so that if Awake leads back here for the same component, it does not
    // run a second time.
    c.awoken_ = true;
    Guard(c, [&] { c.Awake(); });
    if (c.IsPendingDestroy() || go.IsPendingDestroy()) return;  // destroyed itself: no further hooks
    if (!c.inStartQueue_ && !c.started_) {
      ENGINE_ASSERT(std::find(startQueue_.begin(), startQueue_.end(), &c) == startQueue_.end(),
                    "a component is in the start queue twice");
      c.inStartQueue_ = true;
      startQueue_.push_back(&c);
    }
  }
  // The active state is checked again because Awake may have deactivated its own object.
  if (c.enabled_ && !c.enabledCalled_ && go.ActiveInHierarchy()) {
    c.enabledCalled_ = true;
    Guard(c, [&] { c.OnEnable(); });
  }
}

void World::AwakenTree(GameObject& root) {
  // During a build nothing wakes; the objects involved are handled through the batch when the
  // build closes.
  if (buildDepth_ > 0) return;
  PreOrder(root, [&](GameObject& g) {
    if (g.IsPendingDestroy() || !g.ActiveInHierarchy()) return;
    g.awoken_ = true;
    // Index loop: Awake may add components, which are awoken by AddComponent itself.
    for (size_t i = 0; i < g.components_.size(); ++i) {
      // An Awake or OnEnable may deactivate the object, in which case its remaining components
      // stay asleep until it is active again.
      if (!g.ActiveInHierarchy()) break;
      AwakeAndEnable(*g.components_[i]);
    }
  });
}

// Expects the active flags to be updated already. The check on each object skips one that an
// earlier OnDisable in this walk has switched back on.
void World::Deactivated(GameObject& root) {
  PreOrder(root, [&](GameObject& g) {
    if (g.ActiveInHierarchy()) return;
    for (size_t i = 0; i < g.components_.size(); ++i) {
      Component& c = *g.components_[i];
      // Routines stop even for a component that is disabled, since ComponentEnabledChanged lets
      // them run on after a disable.
      routines_.StopOwnedBy(c);
      if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guard(c, [&] { c.OnDisable(); });
      }
    }
  });
}

void World::ComponentEnabledChanged(Component& c) {
  GameObject& go = *c.gameObject();
  // A component that has not awoken needs nothing here: AwakeAndEnable reads enabled_ itself when
  // its turn comes.
  if (c.IsPendingDestroy() || !c.awoken_ || buildDepth_ > 0) return;
  if (c.enabled_) {
    // enabledCalled_ records whether OnEnable was the last of the pair to run, which keeps
    // OnEnable and OnDisable strictly alternating when the flag is set twice to the same value.
    if (!c.enabledCalled_ && go.ActiveInHierarchy()) {
      c.enabledCalled_ = true;
      Guard(c, [&] { c.OnEnable(); });
    }
  } else if (c.enabledCalled_) {
    // Routines keep running: only leaving the active hierarchy stops them.
    c.enabledCalled_ = false;
    Guard(c, [&] { c.OnDisable(); });
  }
}

// Marks the whole subtree at once and stops its routines, so IsPendingDestroy answers true right
// after Destroy returns, although hooks and memory wait for the teardown.
void World::MarkPending(GameObject& go) {
  go.MarkPendingDestroy();
  for (auto& c : go.components_) {
    c->MarkPendingDestroy();
    routines_.StopOwnedBy(*c);
  }
  for (Transform* t : go.transform()->children_) MarkPending(*t->gameObject());
}

void World::Destroy(Object& object, float delay) {
  ASSERT_MAIN_THREAD(*this);
  if (object.IsPendingDestroy()) return;
  if (delay > 0) {
    // The target is held weakly and not yet marked, so it can still be destroyed sooner. The due
    // time is in scaled time: with a timeScale of 0 the countdown stands still.
    delayed_.push_back({Ref<Object>(&object), time_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    MarkPending(*go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    // An object's transform carries its place in the hierarchy and lives as long as the object, so
    // a request to destroy it alone is refused.
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Destroying the transform component is not allowed", c->gameObject()->Name());
      return;
    }
    c->MarkPendingDestroy();
    routines_.StopOwnedBy(*c);
  } else {
    // A plain object (a material) may be freed by its owners before teardown: hold it weakly.
    object.MarkPendingDestroy();
    plainDestroys_.push_back(Ref<Object>(&object));
    return;
  }
  destroyQueue_.push_back(&object);
}

// Three full passes over the subtree, so each OnDestroy and OnDisable can still reach the other
// parts through a Ref; slots are released last. Clearing the flags before the calls makes a second
// teardown of a queued descendant run no hook again.
void World::TeardownObject(GameObject& go) {
  // OnDisable for the whole subtree first, then OnDestroy, hierarchy order.
  PreOrder(go, [&](GameObject& g) {
    for (auto& c : g.components_)
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard(*c, [&] { c->OnDisable(); });
      }
  });
  PreOrder(go, [&](GameObject& g) {
    for (auto& c : g.components_)
      if (c->awoken_) {
        c->awoken_ = false;  // OnDestroy once
        Guard(*c, [&] { c->OnDestroy(); });
      }
  });
  PreOrder(go, [&](GameObject& g) {
    for (auto& c : g.components_) c->ReleaseSlot();
    g.ReleaseSlot();
  });
}

void World::TeardownComponent(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    Guard(c, [&] { c.OnDisable(); });
  }
  if (c.awoken_) {
    c.awoken_ = false;
    Guard(c, [&] { c.OnDestroy(); });
  }
  c.ReleaseSlot();
}

// Empties the component's list entries instead of erasing them, because erasing would shift later
// components and make their stored indexes wrong. The holes are counted for Compact, and
// StartPoint drops the nulls left in the start queue.
void World::UnlinkComponent(Component& c) {
  auto drop = [&](HookList& list, int which, uint32_t bit) {
    if (!(c.hooks_ & bit)) return;
    uint32_t i = c.hookIndex_[which];
    ENGINE_ASSERT(i < list.items.size() || std::find(list.items.begin(), list.items.end(), &c) == list.items.end(),
                  "a registered component's hook index is out of range");
    if (i < list.items.size() && list.items[i] == &c) {
      list.items[i] = nullptr;
      ++list.holes;
    }
  };
  drop(fixed_, 0, kHookFixedUpdate);
  drop(update_, 1, kHookUpdate);
  drop(late_, 2, kHookLateUpdate);
  if (c.inStartQueue_) std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
}

void World::FreeObject(GameObject& go) {
  // Children first; each is removed from the object table by swap.
  for (Transform* t : go.transform()->Children()) FreeObject(*t->gameObject());
  for (auto& c : go.components_) UnlinkComponent(*c);
  go.transform()->DetachFromParent();
  size_t i = go.worldIndex_;
  if (i < objects_.size() && objects_[i].get() == &go) {
    std::unique_ptr<GameObject> dead = std::move(objects_[i]);
    if (i != objects_.size() - 1) {
      // The last object fills the gap. Freeing index 2 of 5 moves the object at 4 to 2 and sets
      // its worldIndex_ to 2. The freed object is deleted only when the block ends, after the
      // table is consistent again.
      objects_[i] = std::move(objects_.back());
      objects_[i]->worldIndex_ = i;
    }
    objects_.pop_back();
  }
}

// Works in stages: run the last hooks, take the queues, detach single components, pick the
// outermost objects, then free. No memory is released until the hooks are done, since they may
// still use anything that is queued.
void World::TeardownQueue() {
  // Destroys made by OnDisable/OnDestroy during teardown join this teardown.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* o = destroyQueue_[i];
    if (auto* go = dynamic_cast<GameObject*>(o)) {
      // A child whose ancestor is also queued goes with it.
      TeardownObject(*go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
      if (c->gameObject()->IsPendingDestroy()) continue;  // goes with its object
      TeardownComponent(*c);
    }
  }
  std::vector<Object*> queue;
  queue.swap(destroyQueue_);
  // Objects from DestroyImmediate have had their hooks already and join here only to be freed.
  std::vector<GameObject*> frees = std::move(immediateFree_);
  immediateFree_.clear();
  for (Object* o : queue) {
    if (auto* go = dynamic_cast<GameObject*>(o)) {
      frees.push_back(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
      if (c->gameObject()->IsPendingDestroy()) continue;
      UnlinkComponent(*c);
      auto& comps = c->gameObject()->components_;
      auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
      if (it != comps.end()) {
        // The graveyard keeps the component alive until the end of the teardown, because the same
        // pointer can appear in the queue again and is read there.
        componentGraveyard_.push_back(std::move(*it));
        comps.erase(it);
      }
    }
  }
  // Free outermost objects only (a queued descendant goes with its ancestor); decide before freeing any.
  std::unordered_set<GameObject*> queued(frees.begin(), frees.end());
  std::vector<GameObject*> outermost;
  for (GameObject* go : frees) {
    if (!queued.count(go)) continue;  // duplicate
    bool ancestorQueued = false;
    // If A and its child B are both queued, B finds A among its ancestors and is left out.
    // FreeObject on A deletes B too, so freeing B separately would touch deleted memory.
    for (Transform* p = go->transform()->Parent(); p && !ancestorQueued; p = p->Parent())
      ancestorQueued = queued.count(p->gameObject()) != 0;
    if (!ancestorQueued && std::find(outermost.begin(), outermost.end(), go) == outermost.end())
      outermost.push_back(go);
  }
  for (GameObject* go : outermost) FreeObject(*go);
  componentGraveyard_.clear();
  // Plain objects stay in memory with their owners; their Refs read empty from here on.
  for (Ref<Object>& r : std::exchange(plainDestroys_, {}))
    if (Object* o = r.Get()) o->ReleaseSlot();
}

// Runs the hooks before returning but leaves the memory to the next TeardownQueue, so a hook may
// destroy its own object and still return into valid memory.
void World::DestroyImmediate(Object& object) {
  ASSERT_MAIN_THREAD(*this);
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    // An object whose slot was released has been torn down already and must not be queued for
    // freeing again.
    if (!ObjectTable::Resolve(go->Slot(), go->Generation())) return;
    MarkPending(*go);
    TeardownObject(*go);
    immediateFree_.push_back(go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(c)) return;
    c->MarkPendingDestroy();
    routines_.StopOwnedBy(*c);
    TeardownComponent(*c);
    destroyQueue_.push_back(c);  // unlinked and freed with this frame's teardown
  } else {
    object.MarkPendingDestroy();
    object.ReleaseSlot();
  }
}

// Accepts roots only; a child is left as it was, with a warning. The object leaves its root list,
// its whole subtree is flagged, and it is attached again without a parent.
void World::DontDestroyOnLoad(GameObject& object) {
  Transform* t = object.transform();
  if (t->Parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects", object.Name());
    return;
  }
  if (object.persistent_) return;
  t->DetachFromParent();
  std::function<void(Transform&)> persist = [&](Transform& x) {
    x.gameObject()->persistent_ = true;
    for (Transform* c : x.children_) persist(*c);
  };
  persist(*t);
  t->AttachTo(nullptr);
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    if (g.IsPendingDestroy()) return;
    // An inactive object ends the walk for its whole subtree, as nothing below it can be active in
    // the hierarchy.
    if (!includeInactive && !g.ActiveInHierarchy()) return;
    fn(g);
    for (Transform* c : g.transform()->children_) walk(*c->gameObject());
  };
  // The root lists are copied because a callback may create roots or change which objects are
  // roots.
  for (GameObject* r : std::vector<GameObject*>(scene_->roots_)) walk(*r);
  for (GameObject* r : std::vector<GameObject*>(persistent_.roots_)) walk(*r);
}

// ---------------------------------------------------------------- frame

void World::StartPoint() {
  if (startQueue_.empty()) return;
  // Only components eligible when the start point began; the rest wait for a later one.
  std::vector<Component*> eligible;
  for (Component*& c : startQueue_) {
    if (!c) continue;
    ENGINE_ASSERT(c->inStartQueue_ && !c->started_, "the start queue holds a component that is not waiting to start");
    if (c->IsPendingDestroy()) {
      c->inStartQueue_ = false;
      c = nullptr;
      continue;
    }
    if (c->enabled_ && c->gameObject()->ActiveInHierarchy()) {
      eligible.push_back(c);
      c->inStartQueue_ = false;
      c = nullptr;
    }
  }
  std::erase(startQueue_, nullptr);
  // Start order follows the object ids, not the order in which the components were awoken.
  std::sort(eligible.begin(), eligible.end(), [](Component* a, Component* b) { return a->Id() < b->Id(); });
  for (Component* c : eligible) {
    // An earlier Start in this loop may have destroyed this component.
    if (c->IsPendingDestroy()) continue;
    ENGINE_ASSERT(!c->started_, "a component would start twice");
    c->started_ = true;
    Guard(*c, [&] { c->Start(); });
  }
}

void World::RunHook(HookList& list, void (Component::*hook)(), int which) {
  size_t n = list.items.size();  // components added during the pass are not started anyway
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.items[i];
    ENGINE_ASSERT(!c || c->hookIndex_[which] == i, "a component's hook index does not point at its slot");
    if (c && c->Updatable()) {
      try {
        (c->*hook)();
      } catch (const std::exception& e) {
        Log::Exception(e, std::string(c->TypeName()) + " on " + c->gameObject()->Name());
      }
    }
  }
  // Compacting waits until the loop is over, since it moves entries. It needs more than 16 holes
  // filling over a quarter of the list: 17 holes in 60 entries qualify (68 > 60), 17 in 100 do
  // not.
  if (list.holes > 16 && list.holes * 4 > list.items.size()) Compact(list, which);
}

// Closes the gaps in place and keeps the call order. The write position never passes the read
// position, so no unread entry is overwritten, and each moved component gets its new index.
void World::Compact(HookList& list, int which) {
  size_t out = 0;
  for (size_t i = 0; i < list.items.size(); ++i)
    if (Component* c = list.items[i]) {
      c->hookIndex_[which] = static_cast<uint32_t>(out);
      list.items[out++] = c;
    }
  list.items.resize(out);
  list.holes = 0;
}

// Focus changes are held for the next Step, so their hooks run at a fixed point of the frame.
void World::QueueFocus(bool focused) { focusQueue_.push_back(focused); }

void World::SendApplicationQuit() {
  ForEachObject(
      [](GameObject& g) {
        for (size_t i = 0; i < g.components_.size(); ++i) {
          Component& c = *g.components_[i];
          if (c.awoken_ && c.enabled_ && !c.IsPendingDestroy()) Guard(c, [&] { c.OnApplicationQuit(); });
        }
      },
      false);
}

// Runs one frame; the order of the calls below decides what each stage sees. Hooks that create or
// destroy through the free functions reach this world, because it is made current first.
void World::Step(float dt) {
  ASSERT_MAIN_THREAD(*this);
  ENGINE_ASSERT(buildDepth_ == 0, "a frame began inside a build: a BeginBuild lost its EndBuild");
  g_current = this;
  if (dt < 0) dt = 0;
  TimeState& t = time_;
  ++t.frameCount;
  // Limits how much game time a long frame may add. With dt 0.5, a maximum of 0.1 and a timeScale
  // of 2, deltaTime is 0.2, while unscaledTime advances by the full 0.5.
  float capped = std::min(dt, t.maximumDeltaTime);
  // Kept above zero even when dt is 0, so dividing by it is possible.
  t.unscaledDeltaTime = std::max(dt, 1e-5f);
  t.deltaTime = capped * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += dt;
  t.realtime += dt;
  Clock::Current().Step(dt);  // only a manual (test) clock moves
  Input::BeginFrame(t.unscaledTime, dt);
  // The queue is emptied first, so a change queued by one of these hooks waits for the next frame.
  // Gaining focus unpauses before it reports focus, and losing it does the reverse.
  for (bool focused : std::exchange(focusQueue_, {})) {
    ForEachObject(
        [focused](GameObject& g) {
          for (size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            if (!c.awoken_ || !c.enabled_ || c.IsPendingDestroy()) continue;
            if (focused) {
              Guard(c, [&] { c.OnApplicationPause(false); });
              Guard(c, [&] { c.OnApplicationFocus(true); });
            } else {
              Guard(c, [&] { c.OnApplicationFocus(false); });
              Guard(c, [&] { c.OnApplicationPause(true); });
            }
          }
        },
        false);
  }
  ForSystems([](WorldSystem& s) { s.FrameBegin(); });
  // Work posted by other threads runs before the first start point, so components it adds can
  // start in this same frame.
  Dispatcher::Drain();
  StartPoint();

  // Fixed steps.
  t.fixedAccumulator += static_cast<double>(capped) * t.timeScale;
  const double fixed = t.fixedDeltaTime;
  // Spends the saved time in whole steps. With 0.05 saved and a step of 0.02, two steps run and
  // 0.01 stays for the next frame. The small tolerance keeps rounding from delaying a step that is
  // due, and a step of zero or less skips the loop, which would otherwise not end.
  while (fixed > 0 && t.fixedAccumulator + 1e-9 >= fixed) {
    t.fixedAccumulator -= fixed;
    t.inFixedStep = true;
    t.fixedTime += fixed;
    StartPoint();
    RunHook(fixed_, &Component::FixedUpdate, 0);
    ForSystems([](WorldSystem& s) { s.FixedTweens(); });
    ForSystems([](WorldSystem& s) { s.PhysicsStep(); });
    routines_.RunFixedStep();
    t.inFixedStep = false;
  }
  // The tolerance can leave the remainder slightly below zero.
  if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;

  // Components awoken during the fixed steps get their Start here, ahead of their first Update.
  StartPoint();
  ForSystems([](WorldSystem& s) { s.UiEvents(); });
  RunHook(update_, &Component::Update, 1);
  routines_.RunNormal();
  ForSystems([](WorldSystem& s) { s.Tweens(); });
  RunHook(late_, &Component::LateUpdate, 2);
  ForSystems([](WorldSystem& s) { s.LateTweens(); });
  ForSystems([](WorldSystem& s) { s.Animate(); });
  ForSystems([](WorldSystem& s) { s.EffectsStep(); });
  ForSystems([](WorldSystem& s) { s.CanvasUpdate(); });
  ForSystems([](WorldSystem& s) { s.Render(); });
  ForSystems([](WorldSystem& s) { s.AudioStep(); });
  routines_.RunEndOfFrame();

  // Delayed destroys that came due, then this frame's teardown, then a pending scene load.
  if (!delayed_.empty()) {
    std::vector<DelayedDestroy> due;
    // Entries whose target has gone in the meantime are dropped along with those that are due.
    std::erase_if(delayed_, [&](DelayedDestroy& d) {
      if (!d.target) return true;
      if (d.due <= t.time + 1e-9) {
        due.push_back(d);
        return true;
      }
      return false;
    });
    for (auto& d : due)
      if (Object* o = d.target.Get()) Destroy(*o);
  }
  TeardownQueue();
  // Checked after the teardown, so a scene requested by an OnDisable or OnDestroy there still
  // loads in this frame.
  if (pendingScene_) LoadPendingScene();
}

// ---------------------------------------------------------------- scenes

void World::RequestSceneLoad(std::string name, int buildIndex, std::function<void()> builder) {
  pendingScene_ = std::make_unique<PendingScene>(PendingScene{std::move(name), buildIndex, std::move(builder)});
}

void World::LoadPendingScene() {
  // Taking the request out first leaves the member free, so a load requested while this one runs
  // is kept for the end of the next frame.
  auto next = std::move(pendingScene_);
  ForSystems([](WorldSystem& s) { s.SceneUnloading(); });
  // Only roots of the current scene are destroyed; those in persistent_ carry over. The teardown
  // runs before scene_ is replaced, so OnDestroy hooks still see the old scene.
  for (GameObject* r : std::vector<GameObject*>(scene_->roots_))
    if (!r->IsPendingDestroy()) Destroy(*r);
  TeardownQueue();
  scene_ = std::make_unique<Scene>(next->name, next->buildIndex);
  // The whole scene is one batch, so an Awake can find objects that the builder creates later. If
  // the builder throws, the error is logged and what it made so far is still awoken.
  BeginBuild();
  try {
    if (next->builder) next->builder();
  } catch (const std::exception& e) {
    Log::Exception(e, "Scene " + next->name);
  }
  EndBuild();
}


// ---------------------------------------------------------------- clone

namespace {
// A copy through ENGINE_TYPE's Clone, or null when the class cannot be copied as its own type (no ENGINE_TYPE of
// its own would slice it to a base).
template <class T>
std::unique_ptr<T> CopyOf(const T& source) {
  std::unique_ptr<Object> copy = source.CloneObject();
  auto* typed = dynamic_cast<T*>(copy.get());
  if (!typed || typeid(*typed) != typeid(source)) return nullptr;
  // Ownership moves to the typed pointer only after the checks; on a mismatch the failed copy is
  // deleted by its first owner.
  copy.release();
  return std::unique_ptr<T>(typed);
}
}  // namespace

// Copies an object, its components and then its children, recording each original and its copy in
// ctx so that Clone can resolve references once the tree is complete. Clone keeps a build open
// around it, so no copy wakes halfway.
GameObject* World::CloneTree(const GameObject& source, Transform* parent, CloneContext& ctx, std::string name) {
  std::unique_ptr<Transform> transform = CopyOf(*source.transform());
  if (!transform) {
    Log::Error(std::string("Cannot clone ") + source.transform()->TypeName() + ", copied as a plain Transform",
               source.Name());
    transform = std::make_unique<Transform>(*source.transform());
  }
  GameObject* go = CreateObject(std::move(name), std::move(transform), parent);
  ctx.Map(source, *go);
  ctx.Map(*source.transform(), *go->transform());
  go->tag_ = source.tag_;
  go->layer_ = source.layer_;
  go->activeSelf_ = source.activeSelf_;
  // CreateObject took the active state from the parent alone. It is worked out again with the
  // copied activeSelf_ before the children are made, because they read it from here.
  go->SetActiveInHierarchy(source.activeSelf_ && (!parent || parent->gameObject()->ActiveInHierarchy()));
  // Parts already on their way out are not copied, unless the whole source is.
  for (const auto& c : source.components_) {
    if (c.get() == source.transform_ || (c->IsPendingDestroy() && !source.IsPendingDestroy())) continue;
    std::unique_ptr<Component> copy = CopyOf(*c);
    if (!copy) {
      Log::Error(std::string("Cannot clone ") + c->TypeName() + ": it needs ENGINE_TYPE and a copy constructor",
                 source.Name());
      continue;
    }
    ctx.Map(*c, *copy);
    go->AttachComponent(std::move(copy), c->hooks_);
  }
  for (Transform* child : source.transform()->children_) {
    const GameObject& g = *child->gameObject();
    if (g.IsPendingDestroy() && !source.IsPendingDestroy()) continue;
    CloneTree(g, go->transform(), ctx, g.Name());
  }
  return go;
}

GameObject* World::Clone(const GameObject& source, Transform* parent, bool worldPositionStays) {
  BeginBuild();
  GameObject* root = nullptr;
  try {
    CloneContext ctx;
    root = CloneTree(source, nullptr, ctx, source.Name() + "(Clone)");
    ctx.Resolve();  // before Awake, so the copy's hooks already see their own parts
    Transform* t = root->transform();
    const Transform* from = source.transform();
    if (parent && !worldPositionStays) {
      t->SetParent(parent, false);
    } else {
      // The copy has no parent yet, so the source's world pose can be written as local values. For
      // a source at local x 1 under a parent at x 10, the copy lands at x 11; the branch above
      // keeps local x 1 under the new parent.
      t->SetLocalPosition(from->Position());
      t->SetLocalRotation(from->Rotation());
      t->SetLocalScale(from->LossyScale());
      if (parent) t->SetParent(parent, true);
    }
  } catch (...) {
    // The build must be closed on failure too, or its depth would stay raised, nothing would wake
    // and the next Step would assert.
    EndBuild();
    throw;
  }
  EndBuild();
  return root;
}

// ---------------------------------------------------------------- free functions

GameObject* Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays) {
  World* w = World::Current();
  if (!w) throw std::logic_error("No World to instantiate \"" + tpl.name + "\" in");
  w->BeginBuild();
  GameObject* root = nullptr;
  try {
    // A template without a name yields an object called "GameObject(Clone)"; the suffix is added
    // after the build function, which still sees the plain name.
    std::string name = tpl.name.empty() ? "GameObject" : tpl.name;
    root = tpl.rootTransform ? World::CreateObject(std::move(name), tpl.rootTransform(), nullptr)
                             : GameObject::Create(std::move(name));
    if (tpl.build) tpl.build(*root);
    root->SetName(root->Name() + "(Clone)");
    if (parent) root->transform()->SetParent(parent, worldPositionStays);
  } catch (...) {
    w->EndBuild();
    throw;
  }
  w->EndBuild();
  return root;
}

namespace {
// Makes the copy and places its root at a world pose in one batch, so Awake sees the final pose.
template <class Make>
GameObject* InstantiateAt(const std::string& name, Make make, Vector3 position, Quaternion rotation) {
  World* w = World::Current();
  if (!w) throw std::logic_error("No World to instantiate \"" + name + "\" in");
  w->BeginBuild();
  GameObject* root = nullptr;
  try {
    // The Instantiate called by make opens a second build. Closing that one brings the depth from
    // 2 to 1, so nothing wakes before the pose is set and the outer build ends.
    root = make();
    root->transform()->SetPositionAndRotation(position, rotation);
  } catch (...) {
    w->EndBuild();
    throw;
  }
  w->EndBuild();
  return root;
}
}  // namespace

GameObject* Instantiate(const Template& tpl, Vector3 position, Quaternion rotation, Transform* parent) {
  // The false keeps the local scale under the parent; position and rotation are overwritten with
  // the world pose afterwards.
  return InstantiateAt(tpl.name, [&] { return Instantiate(tpl, parent, false); }, position, rotation);
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  World* w = World::Current();
  if (!w) throw std::logic_error("No World to instantiate \"" + original.Name() + "\" in");
  return w->Clone(original, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return InstantiateAt(original.Name(), [&] { return Instantiate(original, parent, false); }, position, rotation);
}

// With no current World this does nothing, whereas Instantiate throws because it has an object to
// return.
void Destroy(Object& object, float delay) {
  if (World* w = World::Current()) w->Destroy(object, delay);
}
void Destroy(Object* object, float delay) {
  if (object) Destroy(*object, delay);
}
void DestroyImmediate(Object& object) {
  if (World* w = World::Current()) w->DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject& object) {
  if (World* w = World::Current()) w->DontDestroyOnLoad(object);
}

}  // namespace engine
