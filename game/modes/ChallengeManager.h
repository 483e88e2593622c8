#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/core/CustomEventManager.h"
#include "game/modes/ChallengeDataStore.h"

namespace pruxa {

// A challenge record: an entry fee and a reward in gems.
class ChallengeProgress : public CustomEventProgress {
 public:
  int Cost = 0;
  int Reward = 0;
};

// The challenges: special levels with a checkpoint and one second chance.
class ChallengeManager : public CustomEventManager {
  ENGINE_TYPE(ChallengeManager)
 public:
  static inline engine::Ref<ChallengeManager> Instance;

  engine::Vector3 CurrentCheckpoint;
  int HeelAmount = 0;

  void Awake() override;
  void LoadInitialData();
  static bool IsActive();
  static bool IsDifficultySystemActive();
  void SetCheckpoint(engine::Vector3 position, int heelAmount) {
    CurrentCheckpoint = position;
    HeelAmount = heelAmount;
  }
  void ResetCheckpoint() { SetCheckpoint(engine::Vector3(), 0); }
  // The challenge offered at this saved level index, when challenges are on and the player can pay its entry;
  // it becomes the active record.
  ChallengeProgress* GetChallengeDataWithLevel(int level);
  // The first unlock level as a 1-based level number; -1 when there is none.
  int GetFirstUnlockLevel() const;
  // Whether the last offer lookup found a challenge.
  bool IsRequiredChallengeLevel() const { return _isRequiredChallengeLevel; }

 protected:
  std::shared_ptr<CustomEventProgress> MakeProgress(const CustomEventSo&) override {
    return std::make_shared<ChallengeProgress>();
  }
  // The base's rebuild, then the fee and reward of each position; the rebuilt list is saved at once.
  void LoadProgressData() override;

 private:
  ChallengeDataStore::CostRewardTable _challengeCostAndRewardDictionary;
  bool _isRequiredChallengeLevel = false;
};

}  // namespace pruxa
