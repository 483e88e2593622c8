/*
 * Runs the game from start-up through building, starting and ending levels. Start loads the level
 * lists, initializes the other managers in a fixed order and builds the first level.
 * InitializeLevel then prepares a normal, special or endless level, StartLevel sets it playing,
 * and CompleteLevel or FailLevel closes it and hands over to the LevelEndChain. The saved level
 * index selects the normal layout, while the kind flags set by InitializeLevel steer music,
 * analytics and the top bar. Managers reached through a static Instance may be absent, in which
 * case their step is skipped.
 */
#include "game/core/GameManager.h"
#include "game/core/LevelEndChain.h"

#include <algorithm>
#include <memory>

#include "engine/math/SaturatingInt.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/JsonUtility.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "game/core/ChestDataStore.h"
#include "game/core/Params.h"
#include "game/core/QuilmCore.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/core/EventUtility.h"
#include "game/core/GemManager.h"
#include "game/core/KeyDataStore.h"
#include "game/core/LevelConfig.h"
#include "game/core/LevelDataStore.h"
#include "engine/render/Material.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/MapManager.h"
#include "game/core/ProgressionManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/BundleOfferManager.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/DSManager.h"
#include "game/economy/IAPShopManager.h"
#include "game/economy/InGameRewardManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/DdaSystemManager.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/services/ClapSoundManager.h"
#include "game/services/SettingsManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

using engine::Format;
using engine::Log;

engine::Ref<GameManager> GameManager::Instance;

// The chain receives a reference to this manager and is owned by it, so it cannot outlive the
// object it calls back.
GameManager::GameManager() : chain_(std::make_unique<LevelEndChain>(*this)) {}
// Defaulted here, where LevelEndChain is a complete type, because unique_ptr needs that to delete
// it.
GameManager::~GameManager() = default;

namespace {

// One line per start-up step, so a run shows how far the chain got.
void Step(const char* name) { Log::Info(std::string("[GameFlow] ") + name); }

// Empty and malformed text give the same empty result, so callers need one test for both.
std::optional<SerializedLevelList> ParseLevelList(const std::string& text) {
  if (text.empty()) return std::nullopt;
  auto list = engine::JsonUtility::FromJson<SerializedLevelList>(text);
  if (!list) return std::nullopt;
  return std::move(*list);
}

// The packaged list, replaced by the remote one when that parses and holds at least `minLevels` levels.
SerializedLevelList ReadLevelList(const char* path, RemoteKey key, size_t minLevels) {
  const engine::TextAsset* asset = engine::Resources::Load<engine::TextAsset>(path);
  const std::string packaged = asset ? asset->Text() : std::string();
  if (!asset) Log::Error(Format("Level list {0} is missing from the packaged assets", path));
  // The packaged text doubles as the default, so getting the same text back means there is nothing
  // to override and the remote branch is skipped.
  const std::string remote = RemoteConfigUtility::GetInstance().GetRemoteWithKey(key, packaged, false);
  if (remote != packaged) {
    auto parsed = ParseLevelList(remote);
    // With 3 event entries a remote list of 2 levels is refused, since the third entry would have
    // no layout. The separate empty test matters when minLevels is 0, as any size would pass the
    // comparison.
    if (parsed && !parsed->Levels.empty() && parsed->Levels.size() >= minLevels) return std::move(*parsed);
    Log::Warning(Format("Remote {0} does not parse or holds too few levels; the packaged list is used",
                        engine::EnumName(key)));
  }
  auto parsed = ParseLevelList(packaged);
  if (!parsed) {
    Log::Error(Format("Packaged level list {0} does not parse", path));
    // An empty list lets start-up go on; GetLoopedLevel and InitializeLevel both handle having no
    // levels.
    return {};
  }
  return std::move(*parsed);
}

SoundManager* Sound() { return SoundManager::Instance.Get(); }

// The top bar's steps run only on a top bar the level build already made; a missing one skips them quietly.
void WithTopBar(const std::function<void(TopBarUiController&)>& step) { UiLocator::HideUi<TopBarUiController>(step); }

}  // namespace

void GameManager::Awake() {
  engine::Input::SetMultiTouchEnabled(false);
  ClaimInstance(this, Instance);
}

void GameManager::OnEnable() { subscriptions_.Add(SettingsManager::MusicIsChanged, this, &GameManager::MusicUpdater); }
void GameManager::OnDisable() { subscriptions_.Clear(); }

// The order matters. LoadLevelLists rewrites the event lists of the challenge and week managers,
// so it runs before their LoadInitialData. SetupRemoteData needs the loaded levels to hand to the
// level store, and LoadScene comes last because building a level draws on the inventory, the
// stores and the final level list.
void GameManager::Start() {
  Step("SettingsManager.InitializeValue");
  SettingsManager::InitializeValue();
  Step("LoadLevelLists");
  LoadLevelLists();
  Step("FashionWeekManager.LoadInitialData");
  if (FashionWeekManager::Instance) FashionWeekManager::Instance->LoadInitialData();
  Step("ChallengeManager.LoadInitialData");
  if (ChallengeManager::Instance) ChallengeManager::Instance->LoadInitialData();
  Step("InventoryManager.Initialize");
  inventoryManager_ = InventoryManager::Instance;
  if (inventoryManager_) inventoryManager_->Initialize();
  SetupRemoteData();
  Step("IAPShopManager.Initialize");
  if (IAPShopManager::Instance) IAPShopManager::Instance->Initialize();
  Step("ProgressionManager.Initialize");
  if (ProgressionManager::Instance) ProgressionManager::Instance->Initialize();
  LoadScene();
}

void GameManager::LoadLevelLists() {
  auto* challenges = ChallengeManager::Instance.Get();
  auto* weeks = FashionWeekManager::Instance.Get();
  // The main list needs at least one level. The special lists below need one level for each
  // authored entry, or have no minimum when their manager is absent.
  levels_ = ReadLevelList(kLevelListPath, RemoteKey::SERIALIZED_LEVEL_LIST, 1);
  SerializedLevelList challengeList = ReadLevelList(kChallengeListPath, RemoteKey::SERIALIZED_CHALLENGE_LIST,
                                                    challenges ? challenges->EventList.List.size() : 0);
  SerializedLevelList weekList = ReadLevelList(kFashionWeekListPath, RemoteKey::SERIALIZED_FASHIONWEEK_LIST,
                                               weeks ? weeks->EventList.List.size() : 0);
  if (challenges) FillEventList(challengeList, challenges->EventList, true);
  if (weeks) FillEventList(weekList, weeks->EventList, false);
  if (DSFashionWeekController* campaign = DSFashionWeekController::Instance.Get()) campaign->FillLevels(weekList);
}

void GameManager::FillEventList(const SerializedLevelList& levels, CustomEventListSo& list, bool isChallenge) {
  if (levels.Levels.size() < list.List.size())
    Log::Error(Format("The special-level list holds {0} levels for {1} entries; the rest are dropped",
                      levels.Levels.size(), list.List.size()));
  // Builds new entries instead of editing the old ones, so anyone still holding an old shared
  // pointer keeps an unchanged record. With 5 entries and 3 levels the result has 3 entries,
  // paired by position. Reordering either list would therefore give a name and photo another
  // level's layout.
  CustomEventListSo rebuilt;
  for (size_t i = 0; i < list.List.size() && i < levels.Levels.size(); ++i) {
    const CustomEventSo& old = *list.List[i];
    std::shared_ptr<CustomEventSo> so;
    if (isChallenge) {
      so = std::make_shared<CustomEventSo>();
      so->eventDifficulty = old.eventDifficulty;
    } else {
      // A week must stay a FashionWeekSo, so that its City survives the rebuild and later casts to
      // that type still work.
      auto week = std::make_shared<FashionWeekSo>();
      if (auto* oldWeek = dynamic_cast<const FashionWeekSo*>(&old)) week->City = oldWeek->City;
      so = week;
    }
    so->Photo = old.Photo;
    so->Name = old.Name;
    so->LevelData = levels.Levels[i];
    rebuilt.List.push_back(std::move(so));
  }
  list = std::move(rebuilt);
}

void GameManager::SetupRemoteData() {
  Step("InitialGemAdder.CheckInitialGem");
  InitialGemAdder::CheckInitialGem();
  Step("LevelInfoHelper.Initialize");
  LevelInfoHelper::Initialize();
  Step("LevelDataStore.Initialize");
  // The store is given the loaded levels here, and InitializeLevels later takes back the list it
  // settled on. Swapping the two steps would read the store before it was filled.
  if (levelDataStore) levelDataStore->Initialize(levels_.Levels);
  Step("RewardedDataStore.Initialize");
  if (rewardedDataStore) rewardedDataStore->Initialize(RewardedList);
  Step("KeyDataStore.Initialize");
  if (keyDataStore) keyDataStore->Initialize();
  Step("ChestDataStore.Initialize");
  if (chestDataStore) chestDataStore->Initialize();
  Step("BundleOfferManager.Initialize");
  if (BundleOfferManager::Instance) BundleOfferManager::Instance->Initialize();
  Step("DdaSystemManager.CheckLiveSegment");
  if (DdaSystemManager::Instance) DdaSystemManager::Instance->CheckLiveSegment();
  Step("InitializeLevels");
  InitializeLevels();
  // Replaces the authored list with the store's version, which was initialized from that same list
  // further up.
  if (rewardedDataStore) RewardedList = rewardedDataStore->GetRemoteRewardedList();
  Step("InGameRewardManager.Initialize");
  if (InGameRewardManager::Instance) InGameRewardManager::Instance->Initialize();
  Step("CollectableOfferManager.Initialize");
  if (CollectableOfferManager::Instance) CollectableOfferManager::Instance->Initialize();
  Step("FashionLeagueManager.SessionStartReminder");
  if (auto* league = FashionLeagueManager::Instance.Get(); league && league->IsSessionStartLeagueRemainderAvailable()) {
    // Reports the level number counted from 1, not the saved index counted from 0.
    EventUtility::Event(EventName::FL_SESSION_POPUP_SHOWN, GetLevelPlusOne());
    league->ShowFashionLeagueRemainderUi(nullptr);
  }
}

// Without a level store, the list read by LoadLevelLists stays in use.
void GameManager::InitializeLevels() {
  if (levelDataStore) levels_.Levels = levelDataStore->GetLevelList();
}

void GameManager::LoadScene() {
  Step("IntroManager.Initialize");
  if (IntroManager::Instance) IntroManager::Instance->Initialize();
  Step("InitializeLevel");
  InitializeLevel(nullptr, false, false);
}

// Level index and kind.

int GameManager::GetLevel() { return VurnPrefAdapter::GetInt(LEVEL_SAVE_PREF, 0); }
int GameManager::GetLevelIndex() { return GetLevel(); }
std::string GameManager::GetLevelString() { return Format("{0}", GetLevel()); }
// Saturating addition keeps the largest int where it is; a plain + 1 would overflow, which is
// undefined for signed numbers.
int GameManager::GetLevelPlusOne() { return engine::SaturatingAdd(GetLevel(), 1); }
int GameManager::GetLoopedLevelPlusOne() { return engine::SaturatingAdd(GetLoopedLevel(), 1); }

// Integer division counts the finished passes through the list. With 30 levels, index 29 gives 0
// and is not looped, while index 30 gives 1 and is. An empty list never counts as looped.
bool GameManager::IsLooped() {
  const int c = static_cast<int>(levels_.Levels.size());
  return c > 0 && std::max(GetLevel(), 0) / c > 0;
}

// Turns the ever-growing saved index into a valid position in levels_. An empty list also gives 0,
// so callers must check the list before indexing with the result.
int GameManager::GetLoopedLevel() {
  const int c = static_cast<int>(levels_.Levels.size());
  if (c == 0) return 0;
  // A negative saved index (a previous-level step from the first level) plays the first level.
  const int n = std::max(GetLevel(), 0);
  auto& remote = RemoteConfigUtility::GetInstance();
  const bool enabled = remote.GetRemoteWithKey(RemoteKey::LEVEL_LOOP_INDEX_ENABLED, false, true);
  // The loop start is a level number; out of 1..c it would index past the list.
  const int loopLevel = std::clamp(remote.GetRemoteIntWithKey(RemoteKey::LEVEL_LOOP_INDEX, 1, true), 1, c);
  // Later passes can leave out the opening levels. With 30 levels and a loop start of 11, skip is
  // 10 and the cycle has 20 levels: index 30 gives (30 - 10) % 20 + 10 = 10, index 49 gives 29,
  // and index 50 gives 10 again. The clamp keeps skip below c, so the divisor is at least 1.
  if (enabled && IsLooped()) {
    const int skip = loopLevel - 1;
    return (n - skip) % (c - skip) + skip;
  }
  // The plain cycle restarts at the first level, so with 30 levels index 30 gives 0.
  return n % c;
}

// Takes a position in the list, such as GetLoopedLevel returns, not the raw saved index. A
// position outside the list gives -1.
int GameManager::GetOriginalLevelNum(int loopedLevel) {
  if (loopedLevel < 0 || loopedLevel >= static_cast<int>(levels_.Levels.size())) return -1;
  const SerializedLevel& level = levels_.Levels[loopedLevel];
  Log::Info(Format("Level Num {0}:Original Level Num:{1}", level.lName, level.originalLevelNum));
  return level.originalLevelNum;
}

// Reads the flags InitializeLevel set for the level last built. A direct-sales bonus level also
// reports Bonus, because it is built from a week record and carries the fashion flag as well.
LevelType GameManager::GetLevelType() const {
  if (isChallengeLevel_) return LevelType::Challenge;
  if (isFashionLevel_) return LevelType::Bonus;
  if (isEndlessMode_) return LevelType::FashionLeague;
  return LevelType::Standard;
}

// Building and starting.

void GameManager::InitializeLevel(CustomEventProgress* record, bool isCheckpoint, bool isEndlessMode) {
  // Cleared first, so that the previous level's kind cannot leak into a normal level, which sets
  // none of these flags itself.
  isChallengeLevel_ = isFashionLevel_ = isDirectSalesBonusLevel_ = false;
  isEndlessMode_ = isEndlessMode;

  UserActiveGameState state = inventoryManager_ ? inventoryManager_->GetUserActiveGameState() : UserActiveGameState{};
  const int looped = GetLoopedLevel();
  bool isHaveKey = keyDataStore && keyDataStore->IsHaveKey(looped);
  bool isHaveTicket = keyDataStore && keyDataStore->IsHaveTicket(looped);

  LevelConfig holder;
  bool haveLevel = true;
  if (record) {
    // The record's dynamic type decides the kind: a FashionWeekProgress is a week level, and any
    // other record is treated as a challenge.
    if (auto* week = dynamic_cast<FashionWeekProgress*>(record)) {
      isFashionLevel_ = true;
      if (FashionWeekManager::Instance) FashionWeekManager::Instance->SetChallengeData(week);
      if (DSFashionWeekController::IsDirectSalesBonusLevel(week->Name)) {
        // Changes the local state before the map, character and pet are spawned, since all three
        // are given it further down.
        InventoryUtility::TryUpdateToDirectSalesState(state);
        isDirectSalesBonusLevel_ = true;
      }
      if (IntroManager::Instance) IntroManager::Instance->Hide(false);
    } else {
      isChallengeLevel_ = true;
      if (ChallengeManager::Instance) ChallengeManager::Instance->SetChallengeData(record);
      // Resuming at a checkpoint does not restore the second chance; otherwise one attempt could
      // use it again and again.
      if (!isCheckpoint) secondChanceAvailable_ = true;
    }
    holder.Level = record->LevelData;
    // The key and ticket were looked up for the normal level at the looped index, so they do not
    // belong to a special level.
    isHaveKey = isHaveTicket = false;
  } else if (!isEndlessMode) {
    if (levels_.Levels.empty()) {
      Log::Error("The played level list is empty; no level is built");
      haveLevel = false;
    } else {
      holder.Level = levels_.Levels[looped];
    }
  }

  // The old level is silenced and swept away before the map, character and pet are spawned, so
  // nothing made for the new level is destroyed with the old one.
  StopInGameMusic();
  ClearDefaultParent();
  // Gems caught after the last level's end (a pickup in the frames after a fail) belong to no level.
  GemManager::ClearInGameGemCache();

  if (isEndlessMode) {
    // An endless run builds its own course through EndlessManager, so the previous map is cleared
    // here and no SpawnMap call follows.
    if (MapManager::Instance) MapManager::Instance->ClearMap();
    if (EndlessManager::Instance) EndlessManager::Instance->InitializeGameMode(state);
  } else if (haveLevel && MapManager::Instance) {
    MapManager::Instance->SpawnMap(holder, state, isHaveKey, isHaveTicket);
  }

  ChallengeManager* challenges = ChallengeManager::Instance.Get();
  CharacterManager* character = CharacterManager::Instance.Get();
  // A resumed challenge puts the character back at the stored checkpoint with the stored heel
  // amount. Every other build resets the checkpoint first, so a later resume cannot land on one
  // from an earlier attempt.
  if (isCheckpoint) {
    if (character && challenges) character->SpawnCharacter(state, challenges->CurrentCheckpoint, challenges->HeelAmount);
    OnCheckpoint.Raise();
  } else {
    if (challenges) challenges->ResetCheckpoint();
    if (character) character->SpawnCharacter(state);
  }
  if (PetManager::Instance) PetManager::Instance->SpawnPet(state);
  if (!record && !isEndlessMode && IntroManager::Instance) IntroManager::Instance->Show(true);
  const bool started = isLevelStarted_;
  WithTopBar([started](TopBarUiController& bar) {
    bar.SetTotalResources(started);
    bar.SetInGameResources(started);
    bar.SetMagnet(false);
  });

  Log::Info(Format("Level Initialized - Saved: {0} - Looped: {1}", GetLevel(), GetLoopedLevel()));
  // Raised last, so that listeners find the map, character and pet steps already done.
  OnLevelInitialized.Raise();
}

void GameManager::StartLevel() {
  isLevelStarted_ = true;
  OnLevelStarted.Raise();
  if (inventoryManager_) inventoryManager_->CheckAndSendAnalytics(EventName::SHOP_USE);

  // On a week level the Halloween track needs both the running campaign and a direct-sales bonus
  // level. Elsewhere the outfit's own music wins, then the Halloween track during that campaign,
  // then the standard one.
  const bool halloween = DSManager::GetInstance().type == DSType::Halloween;
  AudioType music;
  if (isFashionLevel_) {
    music = halloween && isDirectSalesBonusLevel_ ? AudioType::HalloweenInGameMusic : AudioType::FashionWeek;
  } else {
    const AudioType skin = InventoryUtility::GetActiveBodyMusic();
    // Claps are enabled when the outfit brings no music of its own.
    ClapSoundManager::IsEnable = skin == AudioType::None;
    if (skin == AudioType::None)
      music = halloween ? AudioType::HalloweenInGameMusic : AudioType::InGameMusic;
    else
      music = skin;
  }
  if (SoundManager* sound = Sound()) {
    // The track is chosen before playback begins, so that PlayIngameMusic does not start the
    // previous level's music.
    sound->UpdateInGameMusic(music);
    sound->PlayIngameMusic();
  }

  IsMenuSoundClosed = false;
  StopAmbiance();
  // Lets the next StopInGameMusic fade this level's music, and stops a delayed call still pending
  // from the menu from silencing it.
  menuSoundOpened_ = false;
  Log::Info("Level Started");

  IsPlaying = true;
  LevelStart();
  if (IntroManager::Instance) IntroManager::Instance->Hide(false);
  // A special level shows its record's name in the bar; a normal level its number.
  std::string levelName;
  // The two managers have different types, so both are cast to their shared base to give the
  // conditional one type. An absent manager stays null and is caught by the next test.
  CustomEventManager* special = isChallengeLevel_ ? static_cast<CustomEventManager*>(ChallengeManager::Instance.Get())
                                : isFashionLevel_ ? static_cast<CustomEventManager*>(FashionWeekManager::Instance.Get())
                                                  : nullptr;
  if (special && special->GetActiveCustomEventData()) levelName = special->GetActiveCustomEventData()->Name;
  const bool started = isLevelStarted_, endless = isEndlessMode_;
  WithTopBar([&levelName, started, endless](TopBarUiController& bar) {
    bar.SetLevelText(levelName);
    bar.SetLevelTextActivity(!endless);
    bar.SetTotalResources(started);
    bar.SetInGameResources(started);
  });
  DSManager::GetInstance().TriggerLevelStart();
}

void GameManager::LoadLevel() { InitializeLevel(nullptr, false, false); }
void GameManager::RestartLevel() { InitializeLevel(nullptr, false, false); }
void GameManager::OnUnloadChallengeLevel() { InitializeLevel(nullptr, false, false); }

void GameManager::StartOnCheckpoint() {
  ChallengeManager* challenges = ChallengeManager::Instance.Get();
  if (!challenges) return;
  // The cast gives null when no record is active or it is not a challenge, and then nothing is
  // rebuilt.
  if (auto* record = dynamic_cast<ChallengeProgress*>(challenges->ActiveCustomEventProgress))
    InitializeLevel(record, true, false);
}

// Stores an index counted from 0. In the editor with ShouldSaveProgress off nothing is written, so
// a rebuild after this call picks the same level again.
void GameManager::SaveLevel(int targetLevel) {
  if (engine::Application::IsEditor() && !ShouldSaveProgress) {
    Log::Info("ShouldSaveProgress is false. Saving is disabled.");
    return;
  }
  VurnPrefAdapter::SetInt(LEVEL_SAVE_PREF, targetLevel);
  VurnPrefAdapter::Save();
}

void GameManager::PreviousLevel() {
  // The saved index never goes below the first level.
  SaveLevel(std::max(0, GetLevel() - 1));
  InitializeLevel(nullptr, false, false);
}

// Takes a level number counted from 1: 12 is saved as index 11, while 1, 0 and negative numbers
// all select the first level.
void GameManager::JumpToLevel(int targetLevel) {
  SaveLevel(std::max(0, targetLevel - 1));
  InitializeLevel(nullptr, false, false);
}

void GameManager::SkipLevel() {
  // Must come before the rebuild, because InitializeLevel reads the saved index to choose the
  // layout.
  OnCompleteLevel();
  InitializeLevel(nullptr, false, false);
}

// Announces the skip and nothing more; the saved index and the built level are left to the
// listeners.
void GameManager::LevelSkippedWithFail() { OnLevelSkipped.Raise(); }

// Level end.

void GameManager::CompleteLevel(int gemMultiplier) {
  // A second completion (a step failure during the podium walk, a fail then a finish) would pay twice.
  if (!IsPlaying) return;
  // Cleared before the event is raised, so a listener that calls CompleteLevel or FailLevel again
  // returns at once.
  IsPlaying = false;
  OnLevelEnded.Raise();
  isLevelStarted_ = false;
  // Saved before anyone hears of it, so a kill during the listeners loses no completion.
  LevelInfoHelper::CompletedLevel();
  LevelComplete();
  WithTopBar([](TopBarUiController& bar) {
    bar.SetLevelTextActivity(false);
    bar.ShowTotalResources();
    bar.SetMagnet(false);
  });
  chain_->ShowInter();
  // Without its screens the chain builds the next level at once, so the ratio is read from this level first.
  const std::function<void()> sendRatio = RatioEvent("Complete");
  chain_->CallLevelCompleteUi(gemMultiplier);
  sendRatio();
}

// From here to CompleteContext the calls pass straight to the chain, which holds the state of the
// level-end sequence.
void GameManager::CallLevelCompleteUi(int gemMultiplier) { chain_->CallLevelCompleteUi(gemMultiplier); }
void GameManager::ShowChest() { chain_->ShowChest(); }
void GameManager::ShowWinCanvas() { chain_->ShowWinCanvas(); }
void GameManager::CheckChallengeAndRewardedOnComplete() { chain_->CheckChallengeAndRewardedOnComplete(); }
void GameManager::UnlockNextItemUI(const std::function<void()>& onShowChallenge) {
  chain_->UnlockNextItemUI(onShowChallenge);
}
void GameManager::ShowCustomEventOffer(int level) { chain_->ShowCustomEventOffer(level); }
void GameManager::ShowDsBonusLevelOffer() { chain_->ShowDsBonusLevelOffer(); }
void GameManager::ShowInter() { chain_->ShowInter(); }
void GameManager::ShowFailInter() { chain_->ShowFailInter(); }
void GameManager::FailChain() { chain_->FailChain(); }
const GameManager::LevelCompleteContext& GameManager::CompleteContext() const { return chain_->Context(); }

// Advances the saved level, the rewarded index and the offer counter together. It raises no event
// and builds nothing, so the caller decides what comes next.
void GameManager::OnCompleteLevel() {
  SaveLevel(engine::SaturatingAdd(GetLevel(), 1));
  if (rewardedDataStore) rewardedDataStore->IncreaseActiveRewardedIndex();
  if (BundleOfferManager::Instance) BundleOfferManager::Instance->IncreaseOfferCounter();
}

void GameManager::FailLevel() {
  if (!IsPlaying) return;
  // Sent first, while the gem cache still holds the amount caught in this level; it is emptied
  // further down.
  SendTransactionEvent(GemManager::GetGemCacheCount(), false);
  if (isChallengeLevel_ && ChallengeManager::Instance) ChallengeManager::Instance->UpdateData(false);
  if (isFashionLevel_ && FashionWeekManager::Instance) FashionWeekManager::Instance->UpdateData(false);
  IsPlaying = false;
  // The fail screens wait for kFailChainDelay. The call is tied to this object because its
  // callback captures this.
  engine::Tweens::DelayedCall(kFailChainDelay, [this] { chain_->FailChain(); }).SetTarget(*this);
  OnLevelEnded.Raise();
  isLevelStarted_ = false;
  GemManager::ClearInGameGemCache();
  WithTopBar([](TopBarUiController& bar) {
    bar.SetLevelTextActivity(false);
    bar.HideInGameResources();
  });
  LevelFail();
  // The ratio can be read directly here, since the delayed chain has not yet replaced the level.
  SendRatioEvent("Fail");
}

void GameManager::SendTransactionEvent(int collectedGemAmount, bool isLevelSuccess) {
  const char* result = isLevelSuccess ? "success" : "failed";
  std::string contentId;
  FashionWeekManager* weeks = FashionWeekManager::Instance.Get();
  ChallengeManager* challenges = ChallengeManager::Instance.Get();
  CustomEventProgress* week = weeks ? weeks->ActiveCustomEventProgress : nullptr;
  CustomEventProgress* challenge = challenges ? challenges->ActiveCustomEventProgress : nullptr;
  // Both the kind flag and an active record are needed, so a record left over from an earlier
  // special level cannot mislabel a normal one. At saved index 4 a normal success is reported as
  // normal_level_5_success.
  if (isFashionLevel_ && week)
    contentId = "fashion_week_level_" + week->Name + "_" + result;
  else if (isChallengeLevel_ && challenge)
    contentId = "challenge_level_" + challenge->Name + "_" + result;
  else
    contentId = Format("normal_level_{0}_{1}", GetLevelPlusOne(), result);
  Transaction transaction(ResourceTypes::Gem);
  transaction.ContentId = contentId;
  transaction.TransactionAmount = collectedGemAmount;
  transaction.Type = TransactionType::in_game_gem;
  Log::Info("Transaction Event " + contentId);
  TransactionEventUtility::Event(transaction);
}

void GameManager::SendRatioEvent(const std::string& state) { RatioEvent(state)(); }

// Reads the numbers now and returns a function that sends them later, with copies captured so that
// replacing the level or moving the saved index cannot change them. Endless runs and a missing
// heel controller give a function that does nothing, so callers can invoke the result without
// testing it. With 7 of 10 pieces collected the difficulty system gets 0.7; the casts prevent
// integer division, which would give 0.
std::function<void()> GameManager::RatioEvent(const std::string& state) {
  if (isEndlessMode_) return [] {};
  CharacterManager* characters = CharacterManager::Instance.Get();
  engine::GameObject* character = characters ? characters->Character() : nullptr;
  HeelController* heels = character ? character->GetComponentInChildren<HeelController>(true) : nullptr;
  if (!heels) return [] {};
  const int placed = MapManager::Instance ? MapManager::Instance->GetRatioOfCollectHeel() : 0;
  const int collected = heels->CollectCounter;
  Params bag = Params::New()
                   .Set("Level Type", engine::EnumName(GetLevelType()))
                   .Set("Finish State", state)
                   .Set("Heels Amount On Map", placed)
                   .Set("Collected Heel", collected)
                   .Set("Lost Heel", heels->LoseCounter)
                   .Set("is_remote_config", QuilmCore::IS_REMOTE_CONFIG);
  const int level = GetLevelPlusOne();
  return [bag, placed, collected, level] {
    // A level without heel pieces has no ratio; the difficulty system is not fed a division by zero.
    if (placed > 0 && DdaSystemManager::Instance)
      DdaSystemManager::Instance->AddHeelRatio(static_cast<float>(collected) / static_cast<float>(placed));
    // The event goes out even when no pieces were placed; only the difficulty system is skipped.
    EventUtility::Event(EventName::COLLECT_HEEL_RATIO, level, bag);
  };
}

// Menu music.

void GameManager::StopInGameMusic() {
  // Building several levels in a row from the menu starts the fade and its delayed call once.
  if (menuSoundOpened_) return;
  menuSoundOpened_ = true;
  if (SoundManager* sound = Sound()) {
    sound->DoFadeoutMusic(0, 1);
    sound->DoFadeout(AudioType::FashionWeek, 0, 1);
    sound->DoFadeout(AudioType::HalloweenInGameMusic, 0, 1);
  }
  engine::Tweens::DelayedCall(1.0f, [this] {
    // Checked again when the delay ends, because StartLevel may have run in the meantime; without
    // this the stops below would cut off the new level's music.
    if (!menuSoundOpened_ || IsMenuSoundClosed || isLevelStarted_) return;
    StartAmbiance();
    if (SoundManager* sound = Sound()) {
      sound->StopSound(AudioType::FashionWeek);
      sound->StopSound(AudioType::HalloweenInGameMusic);
      sound->StopIngameMusic();
    }
  }).SetTarget(*this);
}

void GameManager::StartAmbiance() {
  if (SoundManager* sound = Sound())
    sound->PlaySound(DSManager::GetInstance().type == DSType::Halloween ? AudioType::HalloweenAmbiance
                                                                        : AudioType::AmbianceMusic);
}

// Pauses both ambiance tracks, so it need not know which one StartAmbiance picked.
void GameManager::StopAmbiance() {
  if (SoundManager* sound = Sound()) {
    sound->PauseSound(AudioType::HalloweenAmbiance);
    sound->PauseSound(AudioType::AmbianceMusic);
  }
}

// Runs when the music setting changes. Level tracks stop in either case, and then the ambiance is
// paused or started according to the new setting.
void GameManager::MusicUpdater() {
  if (SoundManager* sound = Sound()) {
    sound->StopSound(AudioType::FashionWeek);
    sound->StopSound(AudioType::HalloweenInGameMusic);
    sound->StopIngameMusic();
  }
  if (!SettingsManager::MusicOn) {
    StopAmbiance();
    return;
  }
  StartAmbiance();
  // Marks the menu sound as open, so the next StopInGameMusic does not fade and start the ambiance
  // a second time.
  menuSoundOpened_ = true;
}

void GameManager::ClearDefaultParent() {
  engine::Transform* parent = DefaultParent.Get();
  if (!parent) return;
  // Walks from the last child to the first, so that a child leaving the list cannot shift the ones
  // still to be visited.
  for (int i = parent->ChildCount() - 1; i >= 0; --i) {
    engine::Transform* child = parent->GetChild(i);
    // Tweens may target the transform or its object, so both are killed before the object goes; a
    // surviving tween would act on something destroyed.
    engine::Tweens::Kill(*child);
    engine::Tweens::Kill(*child->gameObject());
    engine::Destroy(*child->gameObject());
  }
}

}  // namespace pruxa
