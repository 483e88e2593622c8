/*
 * Sorts enabled obstacles into updaters keyed by their scale data, creating an updater when the
 * first obstacle with that data arrives. A new updater rests until the next level initialisation
 * starts it, and it stays in the map when its last obstacle leaves.
 */
#include "game/gameplay/obstacles/ScaledObstacleManager.h"

#include "game/core/GameManager.h"

namespace pruxa {

void ScaledObstacleManager::Awake() { Instance = this; }

void ScaledObstacleManager::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &ScaledObstacleManager::ResetUpdaters);
}

void ScaledObstacleManager::OnDisable() {
  subscriptions_.Clear();
}

void ScaledObstacleManager::OnDestroy() { updaters_.clear(); }

void ScaledObstacleManager::AddObstacle(ObstacleScaler& scaler) {
  ObstacleScaleUpdater* updater = UpdaterOf(scaler.Data());
  (updater ? *updater : AddUpdater(scaler.Data())).Add(scaler);
}

void ScaledObstacleManager::RemoveObstacle(ObstacleScaler& scaler) {
  // The updater is looked up by the obstacle's present data, so that data must not change between
  // adding and removing.
  if (ObstacleScaleUpdater* updater = UpdaterOf(scaler.Data())) updater->Remove(scaler);
}

ObstacleScaleUpdater& ScaledObstacleManager::AddUpdater(const ObstacleScaleData& data) {
  auto& slot = updaters_[data];
  // This replaces an updater already held for the same data, so AddObstacle looks for one first.
  slot = std::make_unique<ObstacleScaleUpdater>(data, baseMaterial.Get(), *this);
  return *slot;
}

void ScaledObstacleManager::ResetUpdaters() {
  for (auto& [data, updater] : updaters_) updater->Start();
}

ObstacleScaleUpdater* ScaledObstacleManager::UpdaterOf(const ObstacleScaleData& data) const {
  auto it = updaters_.find(data);
  return it == updaters_.end() ? nullptr : it->second.get();
}

}  // namespace pruxa
