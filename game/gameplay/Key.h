#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/ScheduledPickup.h"

namespace pruxa {

// The level's key pickup.
class Key : public ScheduledPickup {
  ENGINE_TYPE(Key)
 public:
  engine::Ref<engine::GameObject> KeyObject;  // the visible key child

 protected:
  engine::GameObject* VisibleObject() const override { return KeyObject.Get(); }
};

}  // namespace pruxa
