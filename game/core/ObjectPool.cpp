/*
 * Reuses copies of one template in place of making and destroying them each time. InitPool() must
 * come first; then GetObject() moves a copy from the free queue to the used list, and
 * ReturnToPool() switches it off and moves it back. Both lists hold references that read empty
 * once a copy is gone, so the walks check for that.
 */
#include "game/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/gameplay/pickups/IResetable.h"

namespace pruxa {

using engine::GameObject;

void ObjectPool::InitPool(const engine::Template* defaultObject, engine::Transform* defaultParent) {
  defaultObject_ = defaultObject;
  defaultParent_ = defaultParent;
}

void ObjectPool::GrowPool() {
  // Without a template nothing is made, so GetObject() returns null once no free copy is left.
  if (!defaultObject_) return;
  GameObject* copy = engine::Instantiate(*defaultObject_, defaultParent_.Get());
  copy->SetActive(false);
  freeObjects_.push_back(copy);
}

GameObject* ObjectPool::GetObject() {
  // Copies destroyed elsewhere (a level clear, a pet handed away) read empty and are dropped here.
  while (!freeObjects_.empty() && (!freeObjects_.front() || freeObjects_.front()->IsPendingDestroy()))
    freeObjects_.pop_front();
  if (freeObjects_.empty()) GrowPool();
  if (freeObjects_.empty()) return nullptr;
  GameObject* copy = freeObjects_.front().Get();
  freeObjects_.pop_front();
  usedObjects_.push_back(copy);
  // Activated before the reset: the search below skips inactive objects, so a copy still switched
  // off would not be reset.
  copy->SetActive(true);
  // Only active children: an inactive part keeps its state until it is shown again.
  for (IResetable* r : copy->GetComponentsInChildren<IResetable>(false)) r->ResetObject();
  return copy;
}

void ObjectPool::ReturnToPool(GameObject& instance) {
  instance.SetActive(false);
  instance.transform()->SetParent(defaultParent_.Get());
  auto it = std::find_if(usedObjects_.begin(), usedObjects_.end(),
                         [&](const engine::Ref<GameObject>& r) { return r.Get() == &instance; });
  if (it != usedObjects_.end()) usedObjects_.erase(it);
  freeObjects_.push_back(&instance);
}

void ObjectPool::FreeAll() {
  // ReturnToPool() erases the copy from usedObjects_, so the front is read afresh each round; that
  // erase is what ends the loop.
  while (!usedObjects_.empty()) {
    GameObject* first = usedObjects_.front().Get();
    if (!first || first->IsPendingDestroy()) {
      usedObjects_.erase(usedObjects_.begin());
      continue;
    }
    ReturnToPool(*first);
  }
}

void ObjectPool::DestroyAll() {
  for (auto& r : usedObjects_)
    if (r) engine::Destroy(*r.Get());
  usedObjects_.clear();
  for (auto& r : freeObjects_)
    if (r) engine::Destroy(*r.Get());
  freeObjects_.clear();
}

}  // namespace pruxa
