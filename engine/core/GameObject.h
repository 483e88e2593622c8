/*
 * Declares the object that components hang on, with the templates that add and search them. Adding
 * builds the component, hands ownership to components_ and leaves registering and waking to
 * AttachComponent. The searches go through components_ in the order added, skip those pending
 * destruction and match by dynamic_cast, so T may be a base class. Searches down and up the tree
 * reach other objects through small non-template steps. The Component templates at the end forward
 * here, as they need this class complete.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class RectTransform;
class Scene;
class Transform;
class World;

class GameObject final : public Object {
 public:
  const char* TypeName() const override { return "GameObject"; }

  // A new active object under `parent` (a scene root when null) in the current world's active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The same with a Transform subclass as its transform (RectTransform for UI objects).
  template <class TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr);
  // A UI object (RectTransform); needs engine/ui/RectTransform.h where it is called.
  template <class TRect = RectTransform>
  static GameObject* CreateUi(std::string name = "GameObject", Transform* parent = nullptr) {
    // The body depends on TRect, so it is instantiated only where CreateUi is called; until then a
    // forward declaration of RectTransform is enough.
    return CreateWith<TRect>(std::move(name), parent);
  }

  Transform* transform() const { return transform_; }
  World& world() const { return *world_; }
  Scene* scene() const;

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Every component, pending ones included, in the order added (engine iteration).
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Active objects only.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Engine use.
  explicit GameObject(World& world, std::string name);
  ~GameObject() override;
  void AdoptComponent(std::unique_ptr<Component> c, uint32_t hooks);  // adds and awakens as AddComponent does
  bool Awoken() const { return awoken_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  void AttachTransform(std::unique_ptr<Transform> t);
  Component* AttachComponent(std::unique_ptr<Component> c, uint32_t hooks);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World* world_;
  // Points at the transform owned by components_; set in AttachTransform.
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  // The object's own switch. activeInHierarchy_ combines it with the parent's activeInHierarchy_:
  // an object switched on under an inactive parent has true here and false there.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  // Also writes hostActive_ in each component; assigning activeInHierarchy_ alone would leave
  // those copies stale.
  void SetActiveInHierarchy(bool active);
  // Hierarchy steps for the templates above, which cannot see Transform's definition.
  int ChildObjectCount() const;
  GameObject* ChildObject(int i) const;
  GameObject* ParentObject() const;  // also mirrored in each component for the update loops
  bool awoken_ = false;     // its components have had their first activation
  bool persistent_ = false;
  size_t worldIndex_ = 0;   // position in the world's object table
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  // The constructor of T has already run by now, so it cannot rely on gameObject_, which is set in
  // this call.
  AttachComponent(std::move(c), Component::HooksOf<T>());
  return raw;
}

// With two components of type T the one added earlier wins, until it is pending destruction; null
// when none matches.
template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (!c->IsPendingDestroy())
      if (T* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->IsPendingDestroy())
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

// Goes depth-first, an object's own components before its children's: for A with children B and C,
// and D under B, the order is A, B, D, C.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  // An object that fails here hides its whole subtree. Children of a pending object are left out
  // even with includeInactive.
  if (IsPendingDestroy() || (!includeInactive && !activeInHierarchy_)) return;
  for (auto& c : components_)
    if (!c->IsPendingDestroy())
      if (T* t = dynamic_cast<T*>(c.get())) {
        out.push_back(t);
        if (firstOnly) return;
      }
  for (int i = 0, n = ChildObjectCount(); i < n; ++i) {
    ChildObject(i)->CollectInChildren(out, includeInactive, firstOnly);
    // GetComponentInChildren passes in an empty list, so a non-empty one here means this child's
    // subtree held the match and its later siblings can be skipped.
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* g = this; g; g = g->ParentObject()) {
    if (g->IsPendingDestroy()) continue;
    // An object that does not qualify is passed over without ending the climb: a switched-off
    // object under an active parent still finds the parent's component.
    if (!includeInactive && !g->activeInHierarchy_) continue;
    if (T* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

// This and the forwards below need an attached component, since gameObject_ is followed without a
// check.
template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/World.h"
