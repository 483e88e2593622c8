/*
 * Builds the list of playable special levels from authored data and remote settings, and tracks
 * the result of each. LoadKind stores the names and built-in lists, InitializeRemoteData picks the
 * levels, and LoadProgressData makes one record per level. UpdateData later marks the active
 * record and SaveData writes them all. Saved states are matched by position, so record order
 * carries meaning.
 */
#include "game/core/CustomEventManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/CustomEventDataStore.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/modes/FashionWeekManager.h"
#include "game/services/Audio.h"

namespace pruxa {

void CustomEventManager::InitializeRemoteData(RemoteKey levelOrderRemoteKey, RemoteKey unlockLevelRemoteKey) {
  // A usable remote list overwrites the built-in one in place; the member filled here is a copy,
  // so the trimming below leaves the original whole.
  RemoteCustomEventUnlockLevelList =
      CustomEventDataStore::InitializeEventUnlockLevels(unlockLevelRemoteKey, OriginalLevelUnlockList);
  const std::vector<int> order = CustomEventDataStore::InitializeEventLevelOrders(levelOrderRemoteKey, OriginalLevelOrder);

  RemoteCustomEventData.clear();
  const size_t count = EventList.List.size();
  // Order entries are 0-based and wrap round the authored list: with 5 levels, entry 7 picks level
  // 2. The test against count also keeps the modulo from running on an empty list.
  for (size_t i = 0; i < order.size() && i < count; ++i)
    RemoteCustomEventData.push_back(EventList.List[static_cast<size_t>(order[i]) % count]);
  // Both lists are cut to the shorter length because LoadProgressData reads them with the same
  // index.
  const size_t n = std::min(RemoteCustomEventData.size(), RemoteCustomEventUnlockLevelList.size());
  RemoteCustomEventData.resize(n);
  RemoteCustomEventUnlockLevelList.resize(n);

  LoadProgressData();
  index_ = VurnPrefAdapter::GetInt(CustomEventPrefName, 0);
  // This check needs the rebuilt progress list, so it follows LoadProgressData; a saved index past
  // the end starts over at 0.
  if (index_ >= static_cast<int>(CustomEventProgressList.size())) index_ = 0;
  loaded_ = true;
}

void CustomEventManager::LoadKind(std::string indexPref, std::string progressPref, std::vector<int> unlockLevels,
                                  std::vector<int> order, RemoteKey levelOrderRemoteKey, RemoteKey unlockLevelRemoteKey) {
  // The names and lists must be in place before InitializeRemoteData, which reads them.
  CustomEventPrefName = std::move(indexPref);
  CustomEventProgressPrefName = std::move(progressPref);
  OriginalLevelUnlockList = std::move(unlockLevels);
  OriginalLevelOrder = std::move(order);
  InitializeRemoteData(levelOrderRemoteKey, unlockLevelRemoteKey);
}

void CustomEventManager::LoadProgressData() {
  std::vector<int> saved;
  const std::string progress = VurnPrefAdapter::GetString(CustomEventProgressPrefName);
  // The false argument makes a parse error yield a discarded value instead of an exception. That
  // value, like the null document used for rejected nesting, is no object, so no saved states are
  // taken.
  auto doc = engine::JsonNestingWithin(progress) ? nlohmann::json::parse(progress, nullptr, false) : nlohmann::json();
  if (doc.is_object() && doc.contains("List") && doc["List"].is_array())
    for (const auto& e : doc["List"])
      saved.push_back(e.is_object() && e.contains("State") && e["State"].is_number_integer() ? e["State"].get<int>() : 0);
  CustomEventProgressList.clear();
  for (size_t i = 0; i < RemoteCustomEventData.size(); ++i) {
    auto record = MakeProgress(*RemoteCustomEventData[i]);
    record->UnlockLevel = RemoteCustomEventUnlockLevelList[i];
    record->LevelData = RemoteCustomEventData[i]->LevelData;
    record->Name = RemoteCustomEventData[i]->Name;
    record->Photo = RemoteCustomEventData[i]->Photo;
    record->_Difficulty = RemoteCustomEventData[i]->eventDifficulty;
    // A state outside 0 to 2, or a position with no saved entry, leaves the record as MakeProgress
    // made it.
    if (i < saved.size() && saved[i] >= 0 && saved[i] <= 2) record->State = static_cast<CustomEventState>(saved[i]);
    CustomEventProgressList.push_back(std::move(record));
  }
}

void CustomEventManager::SaveData() {
  // The namespace is spelled out because the member of the same name hides the type here.
  pruxa::CustomEventProgressList document;
  for (const auto& r : CustomEventProgressList) document.List.push_back(*r);  // the base fields only
  VurnPrefAdapter::SetString(CustomEventProgressPrefName, engine::JsonUtility::ToJson(document));
  VurnPrefAdapter::SetInt(CustomEventPrefName, index_);
}

void CustomEventManager::UpdateData(bool isSuccess) {
  CustomEventProgress* active = ActiveCustomEventProgress;
  // The fashion week controller's own record is recognised by address; its button is disabled and
  // no state is changed or saved here.
  if (active && active == DSFashionWeekController::GetFashionWeekProgress()) {
    DSFashionWeekController::DisableButton();
    return;
  }
  if (!active) return;
  CustomEventProgress* target = nullptr;
  // With repeated unlock levels the first match could be another record: the active one is marked itself.
  for (const auto& r : CustomEventProgressList)
    if (r.get() == active) target = r.get();
  // Only when the active record is not in the list does the first one with the same unlock level
  // stand in for it.
  for (size_t i = 0; !target && i < CustomEventProgressList.size(); ++i)
    if (CustomEventProgressList[i]->UnlockLevel == active->UnlockLevel) target = CustomEventProgressList[i].get();
  if (!target) return;
  target->State = isSuccess ? CustomEventState::Completed : CustomEventState::Failed;
  if (isSuccess) Audio::Play(AudioType::LevelWin);
  SaveData();
}

int CustomEventManager::GetLastMatchToShow() const {
  // States Completed, Failed, NotStarted give 2; an empty list gives 0, so callers must check the
  // size before indexing.
  for (size_t i = 0; i < CustomEventProgressList.size(); ++i)
    if (CustomEventProgressList[i]->State == CustomEventState::NotStarted) return static_cast<int>(i);
  return CustomEventProgressList.empty() ? 0 : static_cast<int>(CustomEventProgressList.size()) - 1;
}

int CustomEventManager::GetLastMatch(CustomEventState state) const {
  // A result of 0 can mean either a match at the first position or no match.
  int last = 0;
  for (size_t i = 0; i < CustomEventProgressList.size(); ++i)
    if (CustomEventProgressList[i]->State == state) last = static_cast<int>(i);
  return last;
}

CustomEventProgress* CustomEventManager::FirstNotStartedAt(int level) const {
  for (const auto& r : CustomEventProgressList)
    if (r->State == CustomEventState::NotStarted && r->UnlockLevel == level) return r.get();
  return nullptr;
}

}  // namespace pruxa
