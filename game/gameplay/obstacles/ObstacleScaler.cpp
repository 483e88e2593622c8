/*
 * Registers with the manager while enabled and turns the width it is given into a local scale.
 */
#include "game/gameplay/obstacles/ObstacleScaler.h"

#include "engine/core/Transform.h"
#include "game/gameplay/obstacles/ScaledObstacleManager.h"

namespace pruxa {

void ObstacleScaler::OnEnable() {
  if (ScaledObstacleManager* m = ScaledObstacleManager::Instance.Get()) m->AddObstacle(*this);
}

void ObstacleScaler::OnDisable() {
  if (ScaledObstacleManager* m = ScaledObstacleManager::Instance.Get()) m->RemoveObstacle(*this);
}

void ObstacleScaler::SetScale(float newScale) {
  // Double-sided growth counts twice: a scale of 1.5 gives width 2, while 1 stays 1.
  const float width = doubleSided ? (newScale - 1) * 2 + 1 : newScale;
  transform()->SetLocalScale({width, 1, 1});
}

}  // namespace pruxa
