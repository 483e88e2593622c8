/*
 * Runs the screens between the end of one level and the build of the next. A win goes from
 * CallLevelCompleteUi through the chest to the win screen, then to the unlock and event offers; a
 * loss enters at FailChain and branches on the level kind. Each step hands the next one to its
 * screen as a callback, so control returns here when the screen calls it. The win steps share
 * context_, which CallLevelCompleteUi fills before any of them reads it. Callbacks capture this
 * object by pointer, so it must outlive the screens that hold them.
 */
#include "game/core/LevelEndChain.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/ChestDataStore.h"
#include "game/core/EventUtility.h"
#include "game/core/GemManager.h"
#include "game/core/KeyManager.h"
#include "game/core/Params.h"
#include "game/core/Quilm.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RewardedDataStore.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/DSManager.h"
#include "game/economy/InGameRewardManager.h"
#include "game/economy/InventoryManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/EndlessManager.h"
#include "game/ui/league/FashionLeagueEventEndUiController.h"
#include "game/ui/league/FashionLeagueUiController.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/services/AdUtility.h"
#include "game/ui/offers/ChallengeOfferUiController.h"
#include "game/ui/offers/ChallengeSuccessUiController.h"
#include "game/ui/offers/ChallengeUiController.h"
#include "game/ui/levelend/ChestUnlockController.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/levelend/FashionWeekFailUiController.h"
#include "game/ui/offers/FashionWeekOfferUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/IntroUiController.h"
#include "game/ui/levelend/SecondChanceUiController.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/UnlockUiController.h"
#include "game/ui/levelend/WinUiController.h"

namespace pruxa {

using engine::Format;
using engine::Log;

namespace {

// A chain step whose screen is missing logs and goes straight to its completion, so every chain still reaches
// the next level build.
template <class T, class Open>
void OpenOrSkip(const std::function<void()>& onMissing, Open open) {
  if (T* screen = UiLocator::GetUi<T>()) {
    open(*screen);
    return;
  }
  // A null onMissing marks a step with nothing to follow: the missing screen is logged and the
  // call ends there.
  Log::Error(Format("{0} not found; the level-end chain goes on without it", T::StaticTypeName()));
  if (onMissing) onMissing();
}

// The top bar's steps run only on a top bar the level build already made; a missing one skips them quietly.
void WithTopBar(const std::function<void(TopBarUiController&)>& step) { UiLocator::HideUi<TopBarUiController>(step); }

}  // namespace

void LevelEndChain::CallLevelCompleteUi(int gemMultiplier) {
  GameManager::LevelCompleteContext& c = context_;
  // Clears what the last level left behind. In particular progressionEnd returns to -1, which
  // ShowWinCanvas takes as no progression to show when there is no rewarded store to fill it.
  c = GameManager::LevelCompleteContext{};
  c.gemMultiplier = gemMultiplier;
  if (game_.rewardedDataStore) {
    c.progressionEnd = game_.rewardedDataStore->GetRewardedProgressionEndPoint();
    c.progressionBase = game_.rewardedDataStore->GetRewardedProgressionBasePoint();
  }
  // The caches must be read before they are cleared below, or the win screen and the transaction
  // event would both get 0. With 12 gems caught and a multiplier of 3, the context holds 12
  // collected and 36 updated.
  c.collectedGemAmount = GemManager::GetGemCacheCount();
  c.updatedGemCount = c.collectedGemAmount * gemMultiplier;
  // This adds nothing to the saved total; it only tells the counters to reset and to show the
  // total again.
  GemManager::TransferGemFromCache();
  GemManager::ClearInGameGemCache();
  WithTopBar([](TopBarUiController& bar) { bar.HideInGameResources(); });
  // The event carries the gems as caught, before the multiplier.
  game_.SendTransactionEvent(c.collectedGemAmount, true);

  if (game_.IsChallengeLevel() && ChallengeManager::Instance) ChallengeManager::Instance->UpdateData(true);
  if (game_.IsFashionWeekLevel() && FashionWeekManager::Instance) {
    FashionWeekManager::Instance->UpdateData(true);
    if (IntroUiController* menu = IntroManager::Instance ? IntroManager::Instance->GetIntroUiController() : nullptr)
      menu->SetDSBonusButton();
  }

  // At most one offer is shown, and the in-game reward goes before the jewel. Either one gets
  // ShowChest as its callback, and with no offer ShowChest runs directly, so the chest step
  // follows in each case.
  auto showChest = [this] { ShowChest(); };
  InGameRewardManager* rewards = InGameRewardManager::Instance.Get();
  CollectableOfferManager* jewels = CollectableOfferManager::Instance.Get();
  if (rewards && rewards->ShouldShowOffer())
    rewards->ShowOffer(showChest);
  else if (jewels && jewels->shouldOfferJewel)
    jewels->ShowJewelOffer(showChest);
  else
    ShowChest();
}

void LevelEndChain::ShowChest() {
  KeyManager* keys = KeyManager::Instance.Get();
  // HasChestKeys only asks, so a player with fewer than three saved keys keeps them and goes
  // straight to the win screen.
  if (!keys || !keys->HasChestKeys()) {
    ShowWinCanvas();
    return;
  }
  // The keys are consumed only once the chest room is there to open the chest.
  OpenOrSkip<ChestUnlockController>([this] { ShowWinCanvas(); }, [this, keys](ChestUnlockController& chest) {
    // Called for its effect of saving 0 keys; the answer is already known from HasChestKeys above.
    keys->IsCompleted();
    ChestDataStore* store = game_.chestDataStore.Get();
    // Without a chest store the room still opens, with index 0, ItemId::EMPTY and item callbacks
    // that do nothing.
    chest.Show([this] { ShowWinCanvas(); }, store ? store->GetChestIndex() : 0,
               store ? store->GetShopItemId() : ItemId::EMPTY,
               [store] { if (store) store->OnItemTaken(); },
               [store] { if (store) store->OnItemNotTaken(); }, [this] { ShowInter(); });
  });
}

// Picks one ending by level kind, in the order challenge, fashion week, endless, normal with
// progression, normal without. The kinds differ in what follows the screen as well: normal levels
// go on to the unlock and offer steps through claim, while a challenge or fashion week with a
// record leaves by its own callback.
void LevelEndChain::ShowWinCanvas() {
  const GameManager::LevelCompleteContext c = context_;
  // With no gems caught the multiplier itself is the amount: a multiplier of 3 gives 36 for 12
  // gems and 3 for none.
  const int amount = c.updatedGemCount != 0 ? c.updatedGemCount : c.gemMultiplier;
  auto claim = [this] { CheckChallengeAndRewardedOnComplete(); };
  // Shared by the normal level and by special levels whose record can't be found. It continues
  // with claim whether or not the win screen exists.
  auto withoutProgression = [claim](int gems) {
    OpenOrSkip<WinUiController>(claim,
                                [gems, claim](WinUiController& win) { win.ShowWithoutProgression(gems, claim); });
  };
  if (game_.IsChallengeLevel()) {
    ChallengeManager* challenges = ChallengeManager::Instance.Get();
    // The cast gives null both when no event is active and when the active one is of another kind.
    // Either way the plain win screen is shown with a fixed 5 in place of the computed amount.
    auto* record = challenges ? dynamic_cast<ChallengeProgress*>(challenges->ActiveCustomEventProgress) : nullptr;
    if (!record) return withoutProgression(5);
    auto unload = [this] { game_.OnUnloadChallengeLevel(); };
    OpenOrSkip<ChallengeSuccessUiController>(unload, [record, unload](ChallengeSuccessUiController& screen) {
      screen.Show(record, unload);
    });
    return;
  }
  if (game_.IsFashionWeekLevel()) {
    FashionWeekManager* weeks = FashionWeekManager::Instance.Get();
    auto* record = weeks ? dynamic_cast<FashionWeekProgress*>(weeks->ActiveCustomEventProgress) : nullptr;
    if (!record) return withoutProgression(150);
    auto load = [this] { game_.LoadLevel(); };
    // The cover screen gets the collected amount without the multiplier, and its callback loads a
    // level directly, bypassing claim.
    OpenOrSkip<WinUiController>(load, [record, load, c](WinUiController& win) {
      win.ShowWithMagazineCover(c.collectedGemAmount, record->Photo, record->Name, load);
    });
    return;
  }
  if (game_.IsEndlessMode()) {
    Log::Info("Fashion League Win");
    return;
  }
  // Zero is a valid end point; only a negative one falls through to the screen without
  // progression.
  if (c.progressionEnd >= 0) {
    OpenOrSkip<WinUiController>(claim, [claim, c, amount](WinUiController& win) {
      win.Show(claim, c.gemMultiplier, amount, c.progressionBase, c.progressionEnd);
    });
    return;
  }
  withoutProgression(amount);
}

// With a reward ready, the unlock screen comes first and the event offer waits for its callback;
// otherwise the level is completed and the offer follows at once. In both cases OnCompleteLevel
// has to run before ShowCustomEventOffer, which may build the next level.
void LevelEndChain::CheckChallengeAndRewardedOnComplete() {
  if (game_.rewardedDataStore && game_.rewardedDataStore->IsRewardedReady()) {
    // Read before OnCompleteLevel, which is why the offers below use level + 1: a 7 here looks up
    // offers for 8. The branch without a reward asks GetLevel afterwards and passes the result
    // unchanged.
    const int level = game_.GetLevel();
    // Without its screen or item the unlock step goes on at once: the next level waits until this one is saved.
    auto saved = std::make_shared<bool>(false), pending = std::make_shared<bool>(false);
    // The callback can run inside this call, when the item or screen is missing, or much later
    // from the screen. In the first case saved is still false, so it only sets pending and the
    // offer is made after OnCompleteLevel; in the second it makes the offer itself. The flags are
    // shared pointers because the callback can outlive this function.
    UnlockNextItemUI([this, level, saved, pending] {
      if (*saved)
        ShowCustomEventOffer(level + 1);
      else
        *pending = true;
    });
    game_.OnCompleteLevel();
    *saved = true;
    if (*pending) ShowCustomEventOffer(level + 1);
    return;
  }
  game_.OnCompleteLevel();
  ShowCustomEventOffer(game_.GetLevel());
}

void LevelEndChain::UnlockNextItemUI(const std::function<void()>& onShowChallenge) {
  const ItemId id = game_.rewardedDataStore ? game_.rewardedDataStore->GetItemId() : ItemId::EMPTY;
  if (!game_.inventoryManager_ || !game_.inventoryManager_->GetItem(id)) {
    // An unknown queue head would leave the player without a next level.
    Log::Error(Format("Unlock item {0} is not in the inventory; the level-end chain goes on without it",
                      static_cast<int>(id)));
    if (onShowChallenge) onShowChallenge();
    return;
  }
  // Marked before the screen is looked up, so the item counts as shown even if the screen is
  // missing. The id was read earlier, so the mark can't change which item the screen gets.
  game_.rewardedDataStore->SetRewardedItemAsShown();
  OpenOrSkip<UnlockUiController>(onShowChallenge, [id, onShowChallenge](UnlockUiController& screen) {
    screen.Show(id, onShowChallenge, false);
  });
}

// Makes at most one offer for the level, trying fashion week, challenge, first league offer and
// league reminder in that order. With none due, the next level is built at once. Each branch must
// return after handing over its callbacks, or a second offer or a level build would run on top of
// the first.
void LevelEndChain::ShowCustomEventOffer(int level) {
  auto load = [this] { game_.LoadLevel(); };
  auto next = [this] { game_.InitializeLevel(nullptr, false, false); };
  if (FashionWeekManager* weeks = FashionWeekManager::Instance.Get()) {
    if (FashionWeekProgress* week = weeks->GetFashionWeekWithLevel(level)) {
      OpenOrSkip<FashionWeekOfferUiController>(load, [this, week, load](FashionWeekOfferUiController& offer) {
        // The first callback builds the event's own level from its record; the second loads a
        // level without it.
        offer.Show(week, [this, week] { game_.InitializeLevel(week, false, false); }, load);
      });
      return;
    }
  }
  if (ChallengeManager* challenges = ChallengeManager::Instance.Get()) {
    if (ChallengeProgress* challenge = challenges->GetChallengeDataWithLevel(level)) {
      OpenOrSkip<ChallengeOfferUiController>(load, [this, challenge, load](ChallengeOfferUiController& offer) {
        offer.Show(challenge, [this, challenge] { game_.InitializeLevel(challenge, false, false); }, load);
      });
      return;
    }
  }
  if (FashionLeagueManager* league = FashionLeagueManager::Instance.Get()) {
    if (league->IsFirstLeagueOfferAvailable()) {
      league->ShowFirstLeagueOffer(next);
      return;
    }
    if (league->IsLevelEndLeagueRemainderAvailable()) {
      EventUtility::Event(EventName::FL_LEVEL_END_POPUP_SHOWN, game_.GetLevelPlusOne());
      league->ShowFashionLeagueRemainderUi(next);
      return;
    }
  }
  next();
}

void LevelEndChain::ShowDsBonusLevelOffer() {
  DSManager::GetInstance().SendDsEvent("BonusButtonClick", "");
  FashionWeekProgress* week = DSFashionWeekController::GetFashionWeekProgress();
  // The click has been reported by now even when there is no week to offer, and then no screen
  // opens.
  if (!week) return;
  // No fallback is given, so a missing offer screen leaves the current level as it is.
  OpenOrSkip<FashionWeekOfferUiController>(nullptr, [this, week](FashionWeekOfferUiController& offer) {
    offer.Show(week, [this, week] { game_.InitializeLevel(week, false, false); }, [this] { game_.LoadLevel(); });
  });
}

void LevelEndChain::ShowInter() {
  auto& remote = RemoteConfigUtility::GetInstance();
  // The default passed is false, so the ad needs the remote setting to turn it on.
  if (!remote.GetRemoteWithKey(RemoteKey::INTERSTITIAL_BEFORE_LEVEL_COMPLETE_UI, false, true)) return;
  // A level that ends with a reward ready shows no ad from this step.
  if (game_.rewardedDataStore && game_.rewardedDataStore->IsRewardedReady()) return;
  AdUtility::DisplayInterstitial();
}

// Unlike ShowInter, this depends on the remote setting alone and does not look at the rewarded
// store.
void LevelEndChain::ShowFailInter() {
  if (RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::SHOW_INTER_BEFORE_FAIL, false, true))
    AdUtility::DisplayInterstitial();
}

// Asks for the fail ad first, then takes one branch by level kind. A challenge may offer a second
// chance, a fashion week a retry, an endless run its league result, and a normal level the fail
// screen.
void LevelEndChain::FailChain() {
  ShowFailInter();
  auto next = [this] { game_.InitializeLevel(nullptr, false, false); };
  if (game_.IsChallengeLevel()) {
    ChallengeManager* challenges = ChallengeManager::Instance.Get();
    if (!game_.GetSecondChanceState()) {
      // The next level is built before the challenge list opens, so the list needs no callback and
      // a missing list leaves a playable level behind.
      next();
      const int index = challenges ? challenges->GetLastFailedChallengeLevelIndex() : 0;
      OpenOrSkip<ChallengeUiController>(nullptr, [index](ChallengeUiController& list) { list.Show(index); });
      return;
    }
    auto* record = challenges ? dynamic_cast<ChallengeProgress*>(challenges->ActiveCustomEventProgress) : nullptr;
    // Without a challenge record the event falls back to the current level plus one.
    const int offerLevel = record ? record->UnlockLevel : game_.GetLevelPlusOne();
    Params offer = Params::New().Set("offer_level", offerLevel);
    Quilm::Event("challenge_second_chance_display", game_.GetLevelPlusOne(), &offer);
    // Spent before the screen opens, so a further failure takes the branch above unless the state
    // is set again.
    game_.SetSecondChanceState(false);
    auto lose = [this] { game_.OnUnloadChallengeLevel(); };
    OpenOrSkip<SecondChanceUiController>(lose, [this, lose](SecondChanceUiController& screen) {
      screen.Show([this] { game_.StartOnCheckpoint(); }, lose);
    });
    return;
  }
  if (game_.IsFashionWeekLevel()) {
    FashionWeekManager* weeks = FashionWeekManager::Instance.Get();
    CustomEventProgress* week = weeks ? weeks->ActiveCustomEventProgress : nullptr;
    // When no event is active, week is null and the retry callback makes the same call as next.
    OpenOrSkip<FashionWeekFailUiController>(next, [this, week, next](FashionWeekFailUiController& screen) {
      screen.Show([this, week] { game_.InitializeLevel(week, false, false); }, next);
    });
    return;
  }
  if (game_.IsEndlessMode()) {
    game_.StopInGameMusic();
    Log::Info("Fashion League Fail UI");
    WithTopBar([](TopBarUiController& bar) { bar.Show(); });
    // The score is read before ResetGameMode runs below, so the reset can't change what the league
    // screen receives.
    if (FashionLeagueManager::Instance && EndlessManager::Instance)
      FashionLeagueManager::Instance->Show(EndlessManager::Instance->CalculatedScore(), true);
    if (IntroManager::Instance) IntroManager::Instance->Show(true);
    if (EndlessManager::Instance) EndlessManager::Instance->ResetGameMode();
    // The league screen builds the next level when it closes; when no league screen opened, the runway the run
    // took with it is built here, so the menu never waits on an empty stage.
    auto shown = [](const UiController* screen) { return screen && screen->IsShown(); };
    if (!shown(UiLocator::GetUi<FashionLeagueUiController>()) && !shown(UiLocator::GetUi<FashionLeagueEventEndUiController>()))
      game_.LoadLevel();
    return;
  }
  // The fail screen's callback leads into the same unlock and offer steps as a win.
  auto success = [this] { CheckChallengeAndRewardedOnComplete(); };
  // Without the fail screen the player gets the same level again, as its try-again button would.
  OpenOrSkip<FailUiController>([this] { game_.RestartLevel(); },
                               [success](FailUiController& screen) { screen.Show(success); });
}

}  // namespace pruxa
