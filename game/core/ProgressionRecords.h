/*
 * Records of the model progression table as read from JSON, plus the answer that screens get about
 * the next upgrade. The level rows are shared by all models, while item rewards are listed for
 * each model; the two meet through the level number.
 */
#pragma once
#include <vector>

#include "engine/core/Enum.h"
#include "engine/storage/JsonRecord.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// One model level of the progression table.
struct CharacterProgressionSerializable {
  int level = 0;
  int levelCompleteCount = 0;
  // Paid out when the model leaves this level; levelCrownCount is what GetActualLevelCrownAmount()
  // reports.
  int crownCount = 0;
  int gemCost = 0;
  int levelCrownCount = 0;
};
ENGINE_JSON(CharacterProgressionSerializable, level, levelCompleteCount, crownCount, gemCost, levelCrownCount)

struct CharacterProgressionItemSerializable {
  int level = 0;
  ItemId itemId{};
};
// The JSON key ItemId differs from the field name, hence the explicit names.
ENGINE_JSON_NAMED(CharacterProgressionItemSerializable, (level, "level"), (itemId, "ItemId"))

struct ModelProgressionDictionary {
  ModelId modelId{};
  std::vector<CharacterProgressionItemSerializable> itemLevels;
};
ENGINE_JSON(ModelProgressionDictionary, modelId, itemLevels)

struct CharacterProgressionLevelList {
  std::vector<CharacterProgressionSerializable> levels;
  std::vector<ModelProgressionDictionary> itemLevels;
};
ENGINE_JSON(CharacterProgressionLevelList, levels, itemLevels)

ENGINE_ENUM(ModelUpgradeType, int, Room = 0, Skin = 1, Heel = 2, Jewel = 3, Pet = 4);

// What the screens need to know of a model's next upgrade.
struct ProgressState {
  int crownAmount = 0;
  int requiredLevelCompleteAmount = 0;
  int upgradeCost = 0;
  int roomLevel = 0;
  // When set by GetProgressState(), only roomLevel is filled beside it and the amounts stay 0.
  bool isMaxLevel = false;
  ModelUpgradeType upgradeType = ModelUpgradeType::Room;
};

}  // namespace pruxa
