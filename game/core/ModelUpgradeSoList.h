/*
 * Maps a kind of model upgrade to its pair of icons. The list asset holds references to
 * single-kind assets, and a lookup walks them in list order, so an earlier entry hides a later one
 * of the same kind.
 */
#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/ProgressionRecords.h"

namespace pruxa {

// The icons of one kind of model upgrade.
class ModelUpgradeSo : public engine::DataAsset {
  ENGINE_TYPE(ModelUpgradeSo)
 public:
  ModelUpgradeType Type = ModelUpgradeType::Room;
  engine::ResRef<engine::Sprite> ActiveIcon;
  engine::ResRef<engine::Sprite> PassiveIcon;
};
ENGINE_JSON(ModelUpgradeSo, Type, ActiveIcon, PassiveIcon)

class ModelUpgradeSoList : public engine::DataAsset {
  ENGINE_TYPE(ModelUpgradeSoList)
 public:
  std::vector<engine::ResRef<ModelUpgradeSo>> ModelUpgradeSos;

  // The first entry of that type, or null.
  ModelUpgradeSo* GetModelUpgradeSo(ModelUpgradeType type) const {
    // A reference that resolves to null is skipped, so an unset entry does not end the search.
    for (const auto& entry : ModelUpgradeSos)
      if (ModelUpgradeSo* so = entry.Get(); so && so->Type == type) return so;
    return nullptr;
  }
};
ENGINE_JSON(ModelUpgradeSoList, ModelUpgradeSos)

}  // namespace pruxa
