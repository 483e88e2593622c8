/*
 * Builds game objects, hangs components on them, switches them on and off and looks them up by
 * name or tag. An object owns its components, the transform among them, while the world it points
 * to does the waking and handles deactivation. Each component carries a copy of the object's
 * active flag, so attaching and switching both have to write it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world) { SetName(std::move(name)); }
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::CreateObject(std::move(name), std::make_unique<Transform>(), parent);
}

Scene* GameObject::scene() const {
  // The object stores no scene: a non-persistent object's answer follows whatever scene is active
  // in its world at the call.
  return persistent_ ? &world_->PersistentScene() : &world_->ActiveScene();
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRange("A layer must be in 0..31");
  layer_ = layer;
}

void GameObject::AttachTransform(std::unique_ptr<Transform> t) {
  // Taken before the move, since t is null afterwards; components_ owns the transform and
  // transform_ only points at it.
  transform_ = t.get();
  t->gameObject_ = this;
  t->hostActive_ = activeInHierarchy_;
  t->SetName(Name());
  components_.push_back(std::move(t));
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, uint32_t hooks) {
  Component* raw = c.get();
  // The back pointer, active flag and hooks are filled in before RegisterComponent, so the world
  // receives a complete component.
  raw->gameObject_ = this;
  raw->hostActive_ = activeInHierarchy_;
  raw->hooks_ = hooks;
  raw->SetName(Name());
  components_.push_back(std::move(c));
  world_->RegisterComponent(*raw);
  if (world_->Building())
    world_->DeferAwake(*this);  // an object made before the build still wakes at its end
  else if (activeInHierarchy_ && !IsPendingDestroy())
    world_->AwakenTree(*this);
  return raw;
}

void GameObject::AdoptComponent(std::unique_ptr<Component> c, uint32_t hooks) { AttachComponent(std::move(c), hooks); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_->Parent();
  bool parentActive = !p || p->gameObject()->activeInHierarchy_;
  bool now = active && parentActive;
  // Under an inactive parent only activeSelf_ changes: now is false, equal to the old flag, and no
  // callback runs. The new value counts when the parent is switched on.
  if (now == activeInHierarchy_) return;
  // Flags first for the whole subtree, then the callbacks, so every callback sees the final state.
  std::function<void(GameObject&)> set = [&](GameObject& g) {
    g.SetActiveInHierarchy(now);
    for (Transform* c : g.transform_->children_)
      if (c->gameObject()->activeSelf_) set(*c->gameObject());
  };
  set(*this);
  if (now)
    world_->AwakenTree(*this);
  else
    world_->Deactivated(*this);
}

namespace {
GameObject* FindIn(World& w, const std::function<bool(GameObject&)>& pred) {
  GameObject* found = nullptr;
  w.ForEachObject(
      [&](GameObject& g) {
        if (!found && pred(g)) found = &g;
      },
      false);
  return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  World* w = World::Current();
  if (!w) return nullptr;
  if (name.find('/') != std::string_view::npos) {
    // "a/b": a root named a, then the path below it.
    size_t slash = name.find('/');
    GameObject* root = FindIn(*w, [&](GameObject& g) { return !g.transform()->Parent() && g.Name() == name.substr(0, slash); });
    if (!root) return nullptr;
    Transform* t = root->transform()->Find(name.substr(slash + 1));
    // Only the root went through FindIn; the object at the end of the path needs its own activity
    // check.
    return t && t->gameObject()->ActiveInHierarchy() ? t->gameObject() : nullptr;
  }
  return FindIn(*w, [&](GameObject& g) { return g.Name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  World* w = World::Current();
  return w ? FindIn(*w, [&](GameObject& g) { return g.CompareTag(tag); }) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  if (World* w = World::Current())
    w->ForEachObject(
        [&](GameObject& g) {
          if (g.CompareTag(tag)) out.push_back(&g);
        },
        false);
  return out;
}

int GameObject::ChildObjectCount() const { return transform_->ChildCount(); }
GameObject* GameObject::ChildObject(int i) const { return transform_->GetChild(i)->gameObject(); }
GameObject* GameObject::ParentObject() const {
  Transform* p = transform_->Parent();
  return p ? p->gameObject() : nullptr;
}

void GameObject::SetActiveInHierarchy(bool active) {
  activeInHierarchy_ = active;
  for (auto& c : components_) c->hostActive_ = active;
}

}  // namespace engine
