#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeState.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class CloneContext;
class Component;
class GameObject;
class Object;
class Transform;

// A template (the engine's prefab): a builder that fills a fresh root object.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  std::unique_ptr<Transform> (*rootTransform)() = nullptr;  // set for UI templates: the root's transform type
};

// Owns the loaded scene, the persistent objects, time, routines and the module systems, and runs the frame.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  void MakeCurrent();

  // One frame of dt seconds of real time.
  void Step(float dt);

  TimeState& Time() { return time_; }
  RoutineScheduler& Routines() { return routines_; }
  Scene& ActiveScene() { return *scene_; }
  Scene& PersistentScene() { return persistent_; }

  template <class S>
  S& System() {
    auto it = systemIndex_.find(typeid(S));
    if (it != systemIndex_.end()) return static_cast<S&>(*systems_[it->second]);
    systems_.push_back(std::make_unique<S>(*this));
    systemIndex_[typeid(S)] = systems_.size() - 1;
    return static_cast<S&>(*systems_.back());
  }
  template <class S>
  S* FindSystem() const {
    auto it = systemIndex_.find(typeid(S));
    return it == systemIndex_.end() ? nullptr : static_cast<S*>(systems_[it->second].get());
  }

  // Objects.
  static GameObject* CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
  void Destroy(Object& object, float delay = 0);
  void DestroyImmediate(Object& object);
  void DontDestroyOnLoad(GameObject& object);
  size_t ObjectCount() const { return objects_.size(); }
  // Active scene roots then persistent roots, depth first, parent first.
  void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;

  // Instantiate and scene builds defer Awake/OnEnable to the end of the outermost batch.
  void BeginBuild();
  void EndBuild();
  void DeferAwake(GameObject& object);  // wake `object` when the current build ends
  bool Building() const { return buildDepth_ > 0; }
  // Runs `fn` once the objects made so far are awake: at once outside a build, else when the outermost ends.
  void WhenBuilt(std::function<void()> fn);

  // Deep copy of a live hierarchy (Instantiate of an object); Refs into the source point into the copy.
  GameObject* Clone(const GameObject& source, Transform* parent, bool worldPositionStays);

  // Replaces the active scene at the end of the frame: old objects torn down, the builder run as one batch.
  void RequestSceneLoad(std::string name, int buildIndex, std::function<void()> builder);
  bool SceneLoadPending() const { return static_cast<bool>(pendingScene_); }

  // Application focus and quit reach every active enabled component at the next frame begin.
  void QueueFocus(bool focused);
  void SendApplicationQuit();

  // Lifecycle entry points used by GameObject and Component.
  void AwakenTree(GameObject& root);
  void Deactivated(GameObject& root);
  void ComponentEnabledChanged(Component& c);
  void RegisterComponent(Component& c);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  struct HookList {
    std::vector<Component*> items;
    size_t holes = 0;
  };
  struct DelayedDestroy {
    Ref<Object> target;
    double due;
  };
  struct PendingScene {
    std::string name;
    int buildIndex;
    std::function<void()> builder;
  };

  void AwakeAndEnable(Component& c);
  void StartPoint();
  void RunHook(HookList& list, void (Component::*hook)(), int which);
  void Compact(HookList& list, int which);
  void MarkPending(GameObject& go);
  void TeardownQueue();
  void TeardownObject(GameObject& go);
  void TeardownComponent(Component& c);
  void FreeObject(GameObject& go);
  void UnlinkComponent(Component& c);
  void LoadPendingScene();
  GameObject* CloneTree(const GameObject& source, Transform* parent, CloneContext& ctx, std::string name);
  template <class F>
  void ForSystems(F f);

  TimeState time_;
  RoutineScheduler routines_;
  std::unique_ptr<Scene> scene_;
  Scene persistent_{"DontDestroyOnLoad", -1};
  std::vector<std::unique_ptr<GameObject>> objects_;
  HookList fixed_, update_, late_;
  std::vector<Component*> startQueue_;
  std::vector<Object*> destroyQueue_;
  std::vector<Ref<Object>> plainDestroys_;
  std::vector<GameObject*> immediateFree_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<DelayedDestroy> delayed_;
  std::vector<GameObject*> batch_;
  std::vector<std::function<void()>> whenBuilt_;
  int buildDepth_ = 0;
  std::unique_ptr<PendingScene> pendingScene_;
  std::vector<bool> focusQueue_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::unordered_map<std::type_index, size_t> systemIndex_;
  World* previous_ = nullptr;
  std::thread::id thread_ = std::this_thread::get_id();  // the main thread: the one that made the world
};

GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Template& tpl, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Without a parent the copy takes the original's world pose; under a parent its local pose unless worldPositionStays.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
void Destroy(Object& object, float delay = 0);
void Destroy(Object* object, float delay = 0);  // null is ignored
void DestroyImmediate(Object& object);
void DontDestroyOnLoad(GameObject& object);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
  return World::CreateObject(std::move(name), std::make_unique<TTransform>(), parent);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  World* w = World::Current();
  if (!w) return out;
  w->ForEachObject(
      [&](GameObject& go) {
        for (auto& c : go.Components())
          if (!c->IsPendingDestroy())
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
