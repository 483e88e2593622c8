#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/storage/JsonRecord.h"
#include "game/gameplay/pickups/ISaver.h"
#include "game/gameplay/obstacles/MovingPlatformCylinder.h"

namespace pruxa {

// Level data of a wiper: side, degrees per second, reversal limit, layers and depth.
struct WiperData {
  MovingRotation r = MovingRotation::Left;
  float dps = 0;
  float d = 0;
  int st = 0;
  float sc = 0;
};
ENGINE_JSON(WiperData, r, dps, d, st, sc)

// Level data of a swinging box: its two swing speeds and its swing angle.
struct ObstacleData {
  engine::Vector2 speed;
  float angle = 0;
};
ENGINE_JSON(ObstacleData, speed, angle)

// Reads and writes the wiper settings of the RotatingObstacle on the same object.
class WiperDataSaver : public engine::Component, public ISaver {
  ENGINE_TYPE(WiperDataSaver)
 public:
  std::string GetData() override;
  void LoadData(const std::string& data) override;
};

// Reads and writes the swing settings of the RotatingObstacle on the same object.
class ObstacleBoxDataSaver : public engine::Component, public ISaver {
  ENGINE_TYPE(ObstacleBoxDataSaver)
 public:
  std::string GetData() override;
  void LoadData(const std::string& data) override;
};

}  // namespace pruxa
