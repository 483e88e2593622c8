#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/CustomEventProgress.h"
#include "game/core/RemoteKey.h"

namespace pruxa {

// Base of the challenge and fashion-week managers: the authored special levels, their remote unlock levels
// and order, and one saved progress record per special level.
class CustomEventManager : public engine::Component {
 public:
  CustomEventListSo EventList;  // editor data
  std::vector<std::shared_ptr<CustomEventProgress>> CustomEventProgressList;  // the saved records, in order
  std::vector<std::shared_ptr<CustomEventSo>> RemoteCustomEventData;
  std::vector<int> RemoteCustomEventUnlockLevelList;
  CustomEventProgress* ActiveCustomEventProgress = nullptr;

  void InitializeRemoteData(RemoteKey levelOrderRemoteKey, RemoteKey unlockLevelRemoteKey);
  // A subclass's start-up: its preference names and built-in lists, then the remote data.
  void LoadKind(std::string indexPref, std::string progressPref, std::vector<int> unlockLevels,
                std::vector<int> order, RemoteKey levelOrderRemoteKey, RemoteKey unlockLevelRemoteKey);
  void SaveData();
  CustomEventProgress* GetActiveCustomEventData() const { return ActiveCustomEventProgress; }
  void SetChallengeData(CustomEventProgress* record) { ActiveCustomEventProgress = record; }
  bool DataLoaded() const { return loaded_; }
  // Records the result of the active special level and saves the progress list.
  void UpdateData(bool isSuccess);
  // The last position whose state is `state`, 0 when none.
  int GetLastMatch(CustomEventState state) const;
  int GetLastFailedChallengeLevelIndex() const { return GetLastMatch(CustomEventState::Failed); }
  // The first position not yet played; the last position when all are played.
  int GetLastMatchToShow() const;
  const std::vector<std::shared_ptr<CustomEventProgress>>& GetChallengeProgressList() const {
    return CustomEventProgressList;
  }

 protected:
  // Builds the progress list from the played special levels, keeping saved states by position.
  virtual void LoadProgressData();
  // A new record of the subclass's kind for a played special level.
  virtual std::shared_ptr<CustomEventProgress> MakeProgress(const CustomEventSo& so) = 0;
  // The first record not yet played that unlocks at this saved level index.
  CustomEventProgress* FirstNotStartedAt(int level) const;

  std::vector<int> OriginalLevelUnlockList;
  std::vector<int> OriginalLevelOrder;
  std::string CustomEventPrefName;
  std::string CustomEventProgressPrefName;
  int index_ = 0;

 private:
  bool loaded_ = false;
};

}  // namespace pruxa
