#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/LevelRecords.h"
#include "game/core/ChestDataStore.h"
#include "game/core/KeyDataStore.h"
#include "game/core/LevelDataStore.h"
#include "game/core/RewardedDataStore.h"
#include "game/core/VurnGameManager.h"
#include "game/economy/InventoryManager.h"

namespace engine {
class Transform;
}

namespace pruxa {

class CustomEventProgress;
class LevelEndChain;
class CustomEventManager;
struct CustomEventListSo;

ENGINE_ENUM(LevelType, int, Challenge = 0, Bonus = 1, FashionLeague = 2, Standard = 3);

// Drives the game scene: the start-up chain, building, starting and ending levels, the saved level index and
// the static level events. The screens after a level's end belong to its LevelEndChain.
class GameManager : public VurnGameManager {
  ENGINE_TYPE(GameManager)
 public:
  static constexpr const char* LEVEL_SAVE_PREF = "level";
  static engine::Ref<GameManager> Instance;

  GameManager();
  ~GameManager() override;

  static inline engine::StaticEvent<> OnLevelEnded;
  static inline engine::StaticEvent<> OnLevelInitialized;
  static inline engine::StaticEvent<> OnLevelStarted;
  static inline engine::StaticEvent<> OnCheckpoint;
  static inline engine::StaticEvent<> OnLevelSkipped;

  bool IsPlaying = false;
  bool IsMenuSoundClosed = false;
  bool TestBanners = false;  // an editor switch for trying banners; the banner gate clears it
  engine::Ref<engine::Transform> DefaultParent;

  // Scene set-up, set before Awake.
  engine::Ref<pruxa::LevelDataStore> levelDataStore;
  engine::Ref<pruxa::RewardedDataStore> rewardedDataStore;
  engine::Ref<pruxa::KeyDataStore> keyDataStore;
  engine::Ref<pruxa::ChestDataStore> chestDataStore;
  pruxa::RewardedList RewardedList;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  int GetLevel() override;
  int GetLevelIndex() override;
  std::string GetLevelString() override;
  int GetLevelPlusOne();
  int GetLoopedLevel();
  int GetLoopedLevelPlusOne();
  bool IsLooped();
  int GetOriginalLevelNum(int loopedLevel);

  bool IsChallengeLevel() const { return isChallengeLevel_; }
  bool IsFashionWeekLevel() const { return isFashionLevel_; }
  bool IsEndlessMode() const { return isEndlessMode_; }
  bool IsDirectSalesBonusLevel() const { return isDirectSalesBonusLevel_; }
  bool IsCustomEventLevel() const { return isChallengeLevel_ || isFashionLevel_ || isEndlessMode_; }
  LevelType GetLevelType() const;
  bool GetSecondChanceState() const { return secondChanceAvailable_; }
  void SetSecondChanceState(bool state) { secondChanceAvailable_ = state; }

  void InitializeLevel(CustomEventProgress* record, bool isCheckpoint, bool isEndlessMode);
  void StartLevel();
  void LoadLevel();
  void RestartLevel() override;
  void OnUnloadChallengeLevel();
  void StartOnCheckpoint();
  void SaveLevel(int targetLevel) override;
  void PreviousLevel() override;
  void JumpToLevel(int targetLevel) override;
  void SkipLevel() override;
  void LevelSkippedWithFail();
  // Ends the played level as won (once: later calls do nothing) and runs the completion chain.
  void CompleteLevel(int gemMultiplier);
  // Ends the played level as failed; the fail chain runs 1.5 s of game time later.
  void FailLevel();
  static constexpr float kFailChainDelay = 1.5f;
  // The tail of a won or skipped level: unlock offer, saved index, special-level offers, next level.
  void CheckChallengeAndRewardedOnComplete();
  void OnCompleteLevel();
  void ShowCustomEventOffer(int level);
  void ShowDsBonusLevelOffer();
  void UnlockNextItemUI(const std::function<void()>& onShowChallenge);
  void ShowInter();
  void ShowFailInter();
  void SendTransactionEvent(int collectedGemAmount, bool isLevelSuccess);
  void SendRatioEvent(const std::string& state);

  // What the completion chain carries from the end of the level to the win screen.
  struct LevelCompleteContext {
    int gemMultiplier = 1;
    int collectedGemAmount = 0;
    int updatedGemCount = 0;
    float progressionBase = 0;
    float progressionEnd = -1;
  };
  const LevelCompleteContext& CompleteContext() const;

  // The played list becomes the level data store's.
  void InitializeLevels();
  void StopInGameMusic();
  void StartAmbiance();
  void StopAmbiance();
  bool IsLevelStarted() const { return isLevelStarted_; }
  bool MenuSoundOpened() const { return menuSoundOpened_; }

  static constexpr const char* kLevelListPath = "Levels/LevelList";
  static constexpr const char* kChallengeListPath = "Levels/ChallengeList";
  static constexpr const char* kFashionWeekListPath = "Levels/FashionWeekList";

  const SerializedLevelList& Levels() const { return levels_; }

 protected:
  void LoadLevelLists();
  // Rebuilds a special-level list so each entry keeps its name and picture but takes entry i's layout.
  static void FillEventList(const SerializedLevelList& levels, CustomEventListSo& list, bool isChallenge);
  void SetupRemoteData();
  void LoadScene();
  void MusicUpdater();
  void ClearDefaultParent();
  void CallLevelCompleteUi(int gemMultiplier);
  void ShowChest();
  void ShowWinCanvas();
  void FailChain();
  // The heel-ratio event of the level being ended, sent when the returned call runs.
  std::function<void()> RatioEvent(const std::string& state);

  SerializedLevelList levels_;
  bool isChallengeLevel_ = false, isFashionLevel_ = false, isEndlessMode_ = false, isDirectSalesBonusLevel_ = false;
  bool secondChanceAvailable_ = false;
  bool menuSoundOpened_ = false;
  bool isLevelStarted_ = false;
  engine::Ref<InventoryManager> inventoryManager_;
  // The level-end screens; reads the level kind and data stores here.
  std::unique_ptr<LevelEndChain> chain_;
  friend class LevelEndChain;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
