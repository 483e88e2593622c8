#pragma once
#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace pruxa {

// Copies of one template, made one at a time on demand and handed out first in first out.
class ObjectPool {
 public:
  void InitPool(const engine::Template* defaultObject, engine::Transform* defaultParent);
  // The oldest free copy (a new one when none is free), active and with every resettable part reset.
  engine::GameObject* GetObject();
  void GrowPool();
  void ReturnToPool(engine::GameObject& instance);
  void FreeAll();
  void DestroyAll();

  const engine::Template* Template() const { return defaultObject_; }
  size_t FreeCount() const { return freeObjects_.size(); }
  size_t UsedCount() const { return usedObjects_.size(); }

 private:
  engine::Ref<engine::Transform> defaultParent_;
  const engine::Template* defaultObject_ = nullptr;
  std::deque<engine::Ref<engine::GameObject>> freeObjects_;
  std::vector<engine::Ref<engine::GameObject>> usedObjects_;
};

}  // namespace pruxa
