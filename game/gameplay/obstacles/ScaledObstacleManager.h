#pragma once
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Material.h"
#include "game/gameplay/obstacles/ObstacleScaleUpdater.h"

namespace pruxa {

// Keeps one updater per distinct scale data, so pulsing obstacles of equal data pulse in step; every level
// initialisation restarts them all from width 1.
class ScaledObstacleManager : public engine::Component {
  ENGINE_TYPE(ScaledObstacleManager)
 public:
  static inline engine::Ref<ScaledObstacleManager> Instance;

  ScaledObstacleManager() = default;
  ScaledObstacleManager(const ScaledObstacleManager&) = delete;  // owns its updaters and their materials

  engine::AssetHandle<engine::Material> baseMaterial;  // its shader reads "_Scale"

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void AddObstacle(ObstacleScaler& scaler);
  void RemoveObstacle(ObstacleScaler& scaler);
  ObstacleScaleUpdater& AddUpdater(const ObstacleScaleData& data);
  void ResetUpdaters();
  ObstacleScaleUpdater* UpdaterOf(const ObstacleScaleData& data) const;
  size_t UpdaterCount() const { return updaters_.size(); }

 private:
  std::map<ObstacleScaleData, std::unique_ptr<ObstacleScaleUpdater>> updaters_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
