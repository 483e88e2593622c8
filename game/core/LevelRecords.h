#pragma once
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/TransformSerializable.h"

namespace pruxa {

// Selects an object's pool table and its parent under the map root.
ENGINE_ENUM(ObjectType, int, None = 0, Segment = 1, Obstacle = 2, Collectable = 3, Environment = 4);

// One placed object of a level: a template by (Type, Key), its pose and its own level-data string.
struct ObjectSerializable {
  int Key = 0;
  TransformSerializable Transform;
  ObjectType Type = ObjectType::None;
  std::string ObjectData;
};
ENGINE_JSON(ObjectSerializable, Key, Transform, Type, ObjectData)

struct SerializedLevel {
  int originalLevelNum = -1;  // 1-based place in the shipped list, set when the order is remote
  std::string lName;
  std::vector<ObjectSerializable> Objects;
};
ENGINE_JSON(SerializedLevel, originalLevelNum, lName, Objects)

// The level-list document.
struct SerializedLevelList {
  std::vector<SerializedLevel> Levels;
};
ENGINE_JSON(SerializedLevelList, Levels)

}  // namespace pruxa
