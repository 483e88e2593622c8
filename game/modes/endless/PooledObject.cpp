/*
 * Pairs a pooled object with its record and gives it back once: FreeObject clears the reference,
 * so a second call finds nothing to return.
 */
#include "game/modes/endless/PooledObject.h"

#include "engine/core/GameObject.h"
#include "game/core/SerializedObjectPoolManager.h"

namespace pruxa::endless {

PooledObject::PooledObject(ObjectSerializable data, engine::GameObject& object)
    : data_(std::move(data)), object_(&object) {}

void PooledObject::FreeObject() {
  engine::GameObject* object = object_.Get();
  SerializedObjectPoolManager* pools = SerializedObjectPoolManager::Instance.Get();
  if (object && !object->IsPendingDestroy() && pools) pools->ReturnToPool(data_, *object);
  object_ = nullptr;
}

}  // namespace pruxa::endless
