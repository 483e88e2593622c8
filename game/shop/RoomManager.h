#pragma once
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/RoomController.h"

namespace pruxa {

// The rooms' scene singleton. Only the room shown so far: loading and upgrading come with the rooms; the calls
// the showroom makes are logged.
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

  void SetRoom(RoomId roomId, int roomLevel, bool isUpgrade, bool loadInstant);
  void SetShopCamera(ItemType type);
  void SetRoomFog(bool active);
  void CloseRoom();
  // The room's idle animations (the model's own, in her room).
  void SetRoomAnimations(bool enabled);
  // Runs `done` once the active room's template has loaded (at once when it has).
  void WhenRoomLoaded(const std::function<void()>& done);
};

}  // namespace pruxa
