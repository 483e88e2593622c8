/*
 * Answers what a model's next upgrade costs, needs and gives, and carries that upgrade out.
 * Initialize() fills levelList_ and, from it, the by-level map levelRequiredMatch_; the queries
 * read them mainly through Row() and Items(), so before that call they find no rows. Progress
 * reaches a model through OnCharacterProgress(), which fills its bar; UpgradeLevel() then uses up
 * the full bar, raises the level and carries the surplus over. Several integer queries answer -1
 * for a level without a row.
 */
#include "game/core/ProgressionManager.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/CrownManager.h"
#include "game/core/EventUtility.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/ui/popups/ResourceAnimationController.h"

namespace pruxa {

namespace {

std::optional<CharacterProgressionLevelList> ParseTable(const std::string& text) {
  auto parsed = engine::JsonUtility::FromJson<CharacterProgressionLevelList>(text);
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}

// A level that needs no completed levels counts as filled, so no NaN or infinity reaches the saved record.
float Bar(int completed, int needed) {
  if (needed <= 0) return 1.0f;
  return static_cast<float>(completed) / static_cast<float>(needed);
}

}  // namespace

void ProgressionManager::Awake() {
  if (Instance && Instance.Get() != this)
    engine::Log::Warning(Name() + " is already in the scene and previous one has destroyed.");
  if (!ClaimInstance(this, Instance)) return;
  firstUpgradeDone_ = VurnPrefAdapter::GetInt(IsFirstUpgrade, 0) == 1;
}

void ProgressionManager::Initialize() {
  std::optional<CharacterProgressionLevelList> table = RemoteConfigUtility::GetInstance().GetRemoteJsonWithKey(
      RemoteKey::PROGRESSION_LEVELS, std::optional<CharacterProgressionLevelList>(), true, &ParseTable);
  // A remote table that parses but has no levels counts as no table.
  if (!table || table->levels.empty()) {
    const engine::TextAsset* asset = engine::Resources::Load<engine::TextAsset>(ProgressionDefaultPath);
    if (asset) table = ParseTable(asset->Text());
    if (!table) {
      engine::Log::Error(std::string("The packed progression table ") + ProgressionDefaultPath + " is missing or unreadable");
      table.emplace();
    }
  }
  levelList_ = std::move(*table);

  // Without an InventoryManager this stays empty and every item entry is erased below, which also
  // lowers MaxLevelBound(), so the inventory has to exist first.
  std::vector<ItemId> progressionItems;
  if (InventoryManager::Instance)
    for (ItemSerializable* item : InventoryManager::Instance->GetItemListWhere(
             [](const ItemSerializable& i) { return i.IsOfferType(OfferType::PROGRESSION); }))
      progressionItems.push_back(item->GetItemId());
  for (ModelProgressionDictionary& model : levelList_.itemLevels)
    std::erase_if(model.itemLevels, [&](const CharacterProgressionItemSerializable& entry) {
      return std::find(progressionItems.begin(), progressionItems.end(), entry.itemId) == progressionItems.end();
    });

  levelRequiredMatch_.clear();
  maxLevel_ = -1;
  for (const CharacterProgressionSerializable& row : levelList_.levels) {
    if (!levelRequiredMatch_.emplace(row.level, row).second) {
      engine::Log::Error("Progression table holds model level " + std::to_string(row.level) +
                         " twice; the first row is kept");
      continue;
    }
    maxLevel_ = std::max(maxLevel_, row.level);
  }
  initialized_ = true;
}

const CharacterProgressionSerializable* ProgressionManager::Row(int level) const {
  auto it = levelRequiredMatch_.find(level);
  return it == levelRequiredMatch_.end() ? nullptr : &it->second;
}

const std::vector<CharacterProgressionItemSerializable>& ProgressionManager::Items(ModelId model) const {
  // Static, because the function returns a reference and a model without an entry still needs one
  // to refer to.
  static const std::vector<CharacterProgressionItemSerializable> none;
  for (const ModelProgressionDictionary& entry : levelList_.itemLevels)
    if (entry.modelId == model) return entry.itemLevels;
  return none;
}

// Room levels plus the model's item count, less one: 5 room levels and 3 items give 7. Without a
// RoomManager the room part is -1, so a model with one item gets -1 and counts as finished from
// level -1 up.
int ProgressionManager::MaxLevelBound(const ModelSerializable& m) const {
  const int rooms = RoomManager::Instance ? RoomManager::Instance->GetRoomLevelCount(m.GetRoomId()) : -1;
  return rooms + static_cast<int>(Items(m.GetModelId()).size()) - 1;
}

bool ProgressionManager::IsMaxLevel(const ModelSerializable& m) const { return m.GetModelLevel() >= MaxLevelBound(m); }

bool ProgressionManager::IsNextLevelMaxLevel(const ModelSerializable& m) const {
  return m.GetModelLevel() + 1 >= MaxLevelBound(m);
}

int ProgressionManager::GetUpgradeCost(int level) const {
  // The first upgrade is free whatever the level, so this comes before the row lookup and gives 0
  // even for a level without a row.
  if (!firstUpgradeDone_) return 0;
  const auto* row = Row(level);
  return row ? row->gemCost : -1;
}

int ProgressionManager::GetCrownAmount(int level) const {
  const auto* row = Row(level);
  return row ? row->crownCount : -1;
}

int ProgressionManager::GetRequiredLevelCount(int level) const {
  const auto* row = Row(level);
  return row ? row->levelCompleteCount : -1;
}

// Sums the requirements of the rows up to and including `level`: with 2, 3 and 4 for levels 1 to
// 3, level 2 gives 5. The map is ordered by level, so the walk can stop at the first higher row;
// -1 means that no row was low enough.
int ProgressionManager::GetTotalRequiredLevelCount(int level) const {
  bool any = false;
  int sum = 0;
  for (const auto& [rowLevel, row] : levelRequiredMatch_) {
    if (rowLevel > level) break;
    any = true;
    sum += row.levelCompleteCount;
  }
  return any ? sum : -1;
}

int ProgressionManager::GetItemUnlockLevel(ModelId model, ItemId item) const {
  for (const auto& entry : Items(model))
    if (entry.itemId == item) return entry.level;
  return -1;
}

std::vector<CharacterProgressionItemSerializable> ProgressionManager::GetSkinRewardList(ModelId model) const {
  return Items(model);
}

// Each item takes one model level that is not a room level, so the items already reached are
// subtracted: at level 5 with items at 2, 4 and 7 the room level is 3.
int ProgressionManager::GetRoomLevel(const ModelSerializable& m) const {
  const int lvl = m.GetModelLevel();
  const auto& items = Items(m.GetModelId());
  return lvl - static_cast<int>(std::count_if(items.begin(), items.end(), [lvl](const auto& e) { return e.level <= lvl; }));
}

ProgressState ProgressionManager::GetProgressState(const ModelSerializable& m) const {
  ProgressState state;
  const int lvl = m.GetModelLevel();
  const auto* row = Row(lvl);
  // Here the maximum means that the table has no row for the level; IsMaxLevel() goes by room and
  // item counts instead.
  if (!row) {
    state.isMaxLevel = true;
    state.roomLevel = lvl;
    return state;
  }
  state.crownAmount = row->crownCount;
  state.requiredLevelCompleteAmount = row->levelCompleteCount;
  state.upgradeCost = firstUpgradeDone_ ? row->gemCost : 0;
  state.roomLevel = GetRoomLevel(m);
  const auto& items = Items(m.GetModelId());
  // An item is listed under the level that unlocks it, so the next upgrade is a skin when an item
  // sits one level up.
  const bool skin = std::any_of(items.begin(), items.end(), [lvl](const auto& e) { return e.level == lvl + 1; });
  state.upgradeType = skin ? ModelUpgradeType::Skin : ModelUpgradeType::Room;
  return state;
}

bool ProgressionManager::UpgradeLevel(ModelSerializable& m) {
  const bool simplified = GameConstants::IsV2Simplified();
  // A bar below full refuses the upgrade, except in the simplified game, which also skips the gem
  // charge and the crowns below.
  if (m.GetModelProgress() < 1.0f && !simplified) return false;
  const int lvl = m.GetModelLevel();
  const auto* found = Row(lvl);
  if (!found) return false;
  // A copy, as Row() points into a map that Initialize() clears.
  const CharacterProgressionSerializable row = *found;
  const std::string modelName = engine::EnumName(m.GetModelId());

  // The first upgrade charges nothing; the flag is written to the preferences at once so that a
  // restart does not make a second one free.
  if (!firstUpgradeDone_) {
    firstUpgradeDone_ = true;
    VurnPrefAdapter::SetInt(IsFirstUpgrade, 1);
    VurnPrefAdapter::Save();
  } else if (!simplified) {
    GemManager::AddGem(-row.gemCost, 0);
    Transaction transaction(ResourceTypes::Gem);
    transaction.Type = TransactionType::upgrade_model;
    transaction.TransactionAmount = -row.gemCost;
    transaction.ContentId = modelName;
    TransactionEventUtility::Event(transaction);
  }

  // Taken before the level changes: the upgrade type looks one level above the current one.
  const ProgressState before = GetProgressState(m);
  Params bag = Params::New();
  bag.Set("ModelId", modelName);
  bag.Set("UpgradeType", engine::EnumName(before.upgradeType));
  bag.Set("Content", before.crownAmount);

  if (!simplified) {
    if (CrownManager::Instance) CrownManager::Instance->AddCrown(row.crownCount, 0);
    if (ResourceAnimationController::Instance)
      ResourceAnimationController::Instance->Play(ResourceTypes::Crown, nullptr, 10, true);
  }

  const int done = m.GetCompletedLevelCount();
  const int newLevel = lvl + 1;
  m.SetModelLevel(newLevel, false);

  // Stays EMPTY when the new level has no item or the inventory does not know it; the event sends
  // it either way.
  ItemId unlocked = ItemId::EMPTY;
  for (const auto& entry : Items(m.GetModelId())) {
    if (entry.level != newLevel) continue;
    ItemSerializable* item = InventoryManager::Instance ? InventoryManager::Instance->GetItem(entry.itemId) : nullptr;
    if (item) {
      item->Unlock(true, true, true, -1);
      unlocked = entry.itemId;
    }
    break;
  }

  if (const auto* next = Row(newLevel)) {
    // The surplus goes to the next level: 6 completed with 4 needed leaves 2, and a next level
    // needing 8 starts at 0.25.
    const int completed = done - row.levelCompleteCount;
    m.SetCurrentCompletedLevel(completed, false);
    m.SetModelProgress(Bar(completed, next->levelCompleteCount), true);
  } else {
    m.SetCurrentCompletedLevel(0, false);
    m.SetModelProgress(0.0f, true);
  }

  bag.Set("ItemId", engine::EnumName(unlocked));
  bag.Set("ModelUpgradedLevel", newLevel);
  const int level = GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 0;
  EventUtility::Event(EventName::MODEL_UPGRADE_INFO, level, bag);
  if (GetProgressState(m).isMaxLevel)
    EventUtility::Event(EventName::MODEL_UPGRADE_MAX, level, Params::New().Set("ModelId", modelName));
  return true;
}

void ProgressionManager::OnCharacterProgress(int increment, ModelSerializable* m) {
  if (!m && InventoryManager::Instance) m = InventoryManager::Instance->GetSelectedModel();
  if (!m) return;
  const auto* row = Row(m->GetModelLevel());
  if (!row || IsMaxLevel(*m)) return;
  // The count is not capped, so the bar can pass 1: 6 completed of 4 gives 1.5, and UpgradeLevel()
  // keeps the surplus.
  const int completed = m->GetCompletedLevelCount() + increment;
  m->SetCurrentCompletedLevel(completed, false);
  m->SetModelProgress(Bar(completed, row->levelCompleteCount), true);
}

// Walks up from the current level, adding requirements while the completed count covers them. At
// level 3 with 5 completed and needs of 4 and 3, the sum goes 4, 7 and the answer is 4. An exact
// match passes the level, since the test is <=.
int ProgressionManager::GetReachableMaxLevel(const ModelSerializable& m) const {
  int k = m.GetModelLevel();
  int sum = 0;
  const int done = m.GetCompletedLevelCount();
  do {
    if (maxLevel_ < k) return maxLevel_;
    const auto* row = Row(k);
    if (!row) return std::max(k - 1, m.GetModelLevel());  // a gap in the table ends the walk
    sum += row->levelCompleteCount;
    ++k;
  } while (sum <= done);
  return k - 1;
}

// Subtracts each requirement, in table order, from the completed count and stops at the row where
// it falls below 0: at level 3 with 5 completed and needs of 4 and 3 it goes 1, -2 and level 4
// decides the amount. The walk relies on rows listed by rising level.
int ProgressionManager::GetActualLevelCrownAmount(const ModelSerializable& m) const {
  const int lvl = m.GetModelLevel();
  int kept = lvl;
  int remainder = m.GetCompletedLevelCount();
  for (const auto& row : levelList_.levels) {
    if (row.level < lvl) continue;
    kept = row.level;
    remainder -= row.levelCompleteCount;
    if (remainder < 0) break;
  }
  const auto* row = Row(kept);
  return row ? row->levelCrownCount : -1;
}

int ProgressionManager::ProgressLevelMultiplier() const {
  return RemoteConfigUtility::GetInstance().GetRemoteIntWithKey(RemoteKey::PROGRESS_LEVEL_MULTIPLIER, 5, true);
}

}  // namespace pruxa
