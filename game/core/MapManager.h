#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Material.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/LevelConfig.h"
#include "game/economy/UserActiveGameState.h"

namespace engine {
class Transform;
class Material;
}  // namespace engine

namespace pruxa {

class EnvironmentSet;

// Builds one level record into the scene from the pools, filed under a root by type, then dresses it.
class MapManager : public engine::Component {
  ENGINE_TYPE(MapManager)
 public:
  static constexpr const char* kSegments = "Segments";
  static constexpr const char* kObstacles = "Obstacles";
  static constexpr const char* kCollectables = "Collectables";

  static engine::Ref<MapManager> Instance;

  void Awake() override;
  void OnDestroy() override;

  void SpawnMap(LevelConfig& config, const UserActiveGameState& state, bool isHaveKey, bool isHaveTicket);
  void ClearMap();
  std::string GetLevelName() const;
  void UpdateCurrentMap(engine::Transform* newMap);
  static void InitializeMapHeels(engine::Transform& mapParent, const UserActiveGameState& state);
  void UpdateMap(const UserActiveGameState& state, bool updateInGameReward);
  int GetRatioOfCollectHeel();
  int GetLevelHeelCount();

  // Environment choice for the built level.
  void SetEnvironmentColors();
  int GetSkyboxIndex() const;
  void SetSkybox(EnvironmentSet* set);
  void SetCurrentSkybox();
  engine::Color GetCurrentColor() const;
  // Whether levels rotate their environments (the remote switch); offer screens colour their bands by it.
  bool ChangeEnvironment() const { return changeEnvironment_; }
  void SetGreenColor(bool active);
  void ActivateEnvironment(bool enabled);

  engine::Transform* CurrentMap() const { return LiveMap(); }
  engine::Transform* CurrentEnvironment() const { return currentEnvironment_.Get(); }
  EnvironmentSet* CurrentEnvironmentSet() const { return currentEnvironmentSet_.Get(); }

  bool InstantiateEnvironment = true;

  // Editor data, set before Awake (see ConfigureMapManager in game/content).
  engine::Ref<EnvironmentSet> defaultEnvironment;
  int changeEnvironmentPerLevel = 1;
  engine::AssetHandle<engine::Material> edgeMaterial;
  std::vector<engine::Ref<EnvironmentSet>> EnvironmentSets;
  engine::Ref<EnvironmentSet> GreenEnvironment;

 private:
  engine::Transform* SpawnPooledConfig(const SerializedLevel& level);
  // The built map, none once it is destroyed (also while its teardown waits for the frame end).
  engine::Transform* LiveMap() const;
  EnvironmentSet* RotatingSet() const;
  void SetSkyLights(bool on);

  engine::Ref<engine::Transform> currentMap_;
  engine::Ref<engine::Transform> currentEnvironment_;
  bool changeEnvironment_ = false;
  engine::Ref<EnvironmentSet> currentEnvironmentSet_;
  int mapHeelAmount_ = 0;
};

}  // namespace pruxa
