#pragma once
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// One level of a room: every item identifier visible at it, not only the new ones.
struct RoomLevelSerializable {
  std::vector<std::string> levelItems;
  int level = 0;
};
ENGINE_JSON(RoomLevelSerializable, levelItems, level)

// A room's levels, numbered 1..N; N is the room's level count.
struct RoomIdSerializable {
  RoomId roomId = RoomId::Default;
  std::vector<RoomLevelSerializable> levelSerializable;
};
ENGINE_JSON(RoomIdSerializable, roomId, levelSerializable)

// The packed room configuration.
struct RoomSerializable {
  std::vector<RoomIdSerializable> roomSerializableList;
};
ENGINE_JSON(RoomSerializable, roomSerializableList)

}  // namespace pruxa
