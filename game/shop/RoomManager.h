#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/RoomController.h"

namespace pruxa {

// The rooms' scene singleton. Only the room shown so far: loading and upgrading come with the rooms.
class RoomManager : public engine::Component {
  ENGINE_TYPE(RoomManager)
 public:
  static inline engine::Ref<RoomManager> Instance;
  engine::Ref<RoomController> activeRoom;
  std::map<RoomId, int> RoomLevelCounts;  // levels configured per room

  // -1 for a room without a configuration.
  int GetRoomLevelCount(RoomId room) const {
    auto it = RoomLevelCounts.find(room);
    return it == RoomLevelCounts.end() ? -1 : it->second;
  }

  void Awake() override { ClaimInstance(this, Instance); }
};

}  // namespace pruxa
