#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SceneSingleton.h"
#include "game/shop/RoomController.h"

namespace pruxa {

// The rooms' scene singleton. Only the room shown so far: loading and upgrading come with the rooms.
class RoomManager : public engine::Component {
  ENGINE_TYPE(RoomManager)
 public:
  static inline engine::Ref<RoomManager> Instance;
  engine::Ref<RoomController> activeRoom;

  void Awake() override { ClaimInstance(this, Instance); }
};

}  // namespace pruxa
