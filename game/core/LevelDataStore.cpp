/*
 * Turns the shipped level list and a remote order into the list that is played, and keeps the
 * saved count of completed levels. Initialize stores the shipped list first, since SetupLevelList
 * picks from it.
 */
#include "game/core/LevelDataStore.h"

#include "engine/math/SaturatingInt.h"
#include "engine/core/Log.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RemoteIntList.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

namespace {
constexpr const char* kCompletedPref = "completed_level_count";
}  // namespace

void LevelDataStore::Initialize(const std::vector<SerializedLevel>& originalList) {
  originalLevelList_ = originalList;
  std::optional<std::vector<int>> order;
  try {
    std::vector<int> parsed;
    const std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::LEVEL_ORDER, defaultLevelOrder, true);
    // The order stays unset when Apply returns false or something throws, and SetupLevelList then
    // plays the shipped list.
    if (RemoteIntList::Apply(text, 1, parsed, "Level Order")) order = std::move(parsed);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Remote Level Order Parsing Failed Using Default") + e.what());
  }
  SetupLevelList(order);
}

void LevelDataStore::SetupLevelList(const std::optional<std::vector<int>>& order) {
  if (order && !order->empty()) {
    std::vector<SerializedLevel> played;
    for (int i : *order) {
      // Out-of-range indices are dropped and repeats are kept. With 3 shipped levels, the order 2,
      // 0, 9 plays the third and the first, with originalLevelNum 3 and 1.
      if (i < 0 || i >= static_cast<int>(originalLevelList_.size())) continue;
      played.push_back(originalLevelList_[i]);
      played.back().originalLevelNum = i + 1;
    }
    if (!played.empty()) {
      remoteLevelList_ = std::move(played);
      return;
    }
    // An order naming no shipped level would leave nothing to play.
    engine::Log::Warning("Remote Level Order Parsing Failed Using Default");
  }
  remoteLevelList_ = originalLevelList_;
}

void LevelInfoHelper::Initialize() { CompletedLevelCount = VurnPrefAdapter::GetInt(kCompletedPref, 0); }

void LevelInfoHelper::CompletedLevel() {
  // Counts on from the value in memory, so Initialize must have loaded the saved count first.
  CompletedLevelCount = engine::SaturatingAdd(CompletedLevelCount, 1);
  VurnPrefAdapter::SetInt(kCompletedPref, CompletedLevelCount);
  VurnPrefAdapter::Save();
}

}  // namespace pruxa
