#pragma once
#include "engine/core/Ref.h"
#include "game/core/LevelRecords.h"

namespace engine {
class GameObject;
}

namespace pruxa::endless {

// A scene object taken from the core pools, with the record that says which pool it goes back to.
class PooledObject {
 public:
  PooledObject(ObjectSerializable data, engine::GameObject& object);
  // Returns the object to its pool; one destroyed meanwhile is skipped.
  void FreeObject();
  engine::GameObject* Object() const { return object_.Get(); }
  const ObjectSerializable& Data() const { return data_; }

 private:
  ObjectSerializable data_;
  engine::Ref<engine::GameObject> object_;
};

}  // namespace pruxa::endless
