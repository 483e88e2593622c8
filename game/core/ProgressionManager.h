#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/ProgressionRecords.h"

namespace pruxa {

class ModelSerializable;

// Model progression: the table of model levels, the upgrade and the screens' questions about a model.
class ProgressionManager : public engine::Component {
  ENGINE_TYPE(ProgressionManager)
 public:
  static constexpr const char* ProgressionDefaultPath = "Progression/ProgressionLevels";
  static constexpr const char* IsFirstUpgrade = "FirstUpgradeDone";
  static inline engine::Ref<ProgressionManager> Instance;

  void Awake() override;
  // Loads the remote table, or the packed one, keeping only items the inventory sells through progression.
  void Initialize();
  bool Initialized() const { return initialized_; }
  bool IsFirstUpgradeDone() const { return firstUpgradeDone_; }

  bool UpgradeLevel(ModelSerializable& m);
  ProgressState GetProgressState(const ModelSerializable& m) const;
  bool IsMaxLevel(const ModelSerializable& m) const;
  bool IsNextLevelMaxLevel(const ModelSerializable& m) const;
  int GetUpgradeCost(int level) const;
  int GetCrownAmount(int level) const;
  int GetRequiredLevelCount(int level) const;
  int GetTotalRequiredLevelCount(int level) const;
  int GetItemUnlockLevel(ModelId model, ItemId item) const;
  std::vector<CharacterProgressionItemSerializable> GetSkinRewardList(ModelId model) const;
  int GetRoomLevel(const ModelSerializable& m) const;
  // `m` null: the selected model. Fills the bar only; nothing levels up by itself.
  void OnCharacterProgress(int increment, ModelSerializable* m);
  int GetReachableMaxLevel(const ModelSerializable& m) const;
  int GetActualLevelCrownAmount(const ModelSerializable& m) const;
  int ProgressLevelMultiplier() const;
  int MaxLevel() const { return maxLevel_; }

 private:
  const CharacterProgressionSerializable* Row(int level) const;
  const std::vector<CharacterProgressionItemSerializable>& Items(ModelId model) const;
  int MaxLevelBound(const ModelSerializable& m) const;

  CharacterProgressionLevelList levelList_;
  std::map<int, CharacterProgressionSerializable> levelRequiredMatch_;
  int maxLevel_ = -1;
  bool firstUpgradeDone_ = false;
  bool initialized_ = false;
};

}  // namespace pruxa
