#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/EnvironmentSet.h"
#include "game/economy/DSManager.h"

namespace pruxa {

// A campaign's scenery, one environment per band of `LevelGap` levels.
class DSEnvironmentSo : public engine::DataAsset {
  ENGINE_TYPE(DSEnvironmentSo)
 public:
  struct Environment {
    std::string Template;  // the scenery's template path
    engine::Color FogColor = engine::Color::White();
    engine::ResRef<EnvironmentSet> SkyBoxMaterial;  // the set whose sky is shown
  };
  std::vector<Environment> Environments;
  int LevelGap = 10;
};
ENGINE_JSON(DSEnvironmentSo::Environment, Template, FogColor, SkyBoxMaterial)
ENGINE_JSON(DSEnvironmentSo, Environments, LevelGap)

// Places the running campaign's scenery at the first level start, in the band of the level played.
class DSEnvironmentController : public engine::Component {
  ENGINE_TYPE(DSEnvironmentController)
 public:
  struct DirectSalesParentHolder {
    pruxa::DSType DSType = pruxa::DSType::None;
    engine::ResRef<pruxa::DSEnvironmentSo> DSEnvironmentSo;
    engine::Ref<engine::GameObject> MainObj;  // may be empty
  };

  std::vector<DirectSalesParentHolder> EnvironmentList;
  bool isInitialized = false;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override { subscriptions_.Clear(); }
  void Initialize();
  // The environment of the current level's band; none for a set without environments.
  static const DSEnvironmentSo::Environment* GetEnvironment(const DSEnvironmentSo& set, int levelPlusOne);
  static void SetEnvironment(const DSEnvironmentSo::Environment& environment);

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
