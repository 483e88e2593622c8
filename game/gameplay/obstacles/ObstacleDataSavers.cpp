/*
 * Copies the settings of the rotating obstacle on the same object to and from JSON, in one form
 * for wipers and another for boxes. Plain values are assigned directly, while wiper stacks and
 * scale are grown step by step through the obstacle's own methods. Without that obstacle, saving
 * gives an empty string and loading does nothing.
 */
#include "game/gameplay/obstacles/ObstacleDataSavers.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/pickups/LevelData.h"
#include "game/gameplay/obstacles/RotatingObstacle.h"

namespace pruxa {

std::string WiperDataSaver::GetData() {
  const RotatingObstacle* o = GetComponent<RotatingObstacle>();
  if (!o) return {};
  return engine::JsonUtility::ToJson(WiperData{o->rotationSide, o->degreePerSecond, o->RotationDegreeLimit,
                                               o->StackNumber, static_cast<float>(o->ScaleNumber)});
}

void WiperDataSaver::LoadData(const std::string& data) {
  RotatingObstacle* o = GetComponent<RotatingObstacle>();
  if (!o) return;
  auto d = LevelData::Read<WiperData>(data, "WiperDataSaver on " + gameObject()->Name());
  o->rotationSide = d.r;
  o->RotationDegreeLimit = d.d;
  o->degreePerSecond = d.dps;
  // Only adds: a stored count at or below the current one changes nothing. The loop stops when
  // AddStack refuses, so a successful call must raise StackNumber or it would not end.
  while (o->StackNumber < d.st && o->AddStack()) {
  }
  // Growth stops at the first scale number not below the stored one, or when IncreaseScale
  // refuses.
  while (d.sc > static_cast<float>(o->ScaleNumber) && o->IncreaseScale()) {
  }
}

std::string ObstacleBoxDataSaver::GetData() {
  const RotatingObstacle* o = GetComponent<RotatingObstacle>();
  if (!o) return {};
  return engine::JsonUtility::ToJson(ObstacleData{o->RotationSpeeds, o->HalfTourAngle});
}

void ObstacleBoxDataSaver::LoadData(const std::string& data) {
  RotatingObstacle* o = GetComponent<RotatingObstacle>();
  if (!o) return;
  auto d = LevelData::Read<ObstacleData>(data, "ObstacleBoxDataSaver on " + gameObject()->Name());
  o->RotationSpeeds = d.speed;
  o->HalfTourAngle = d.angle;
}

}  // namespace pruxa
