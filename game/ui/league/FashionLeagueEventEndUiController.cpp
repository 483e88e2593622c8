/*
 * Presents a finished league and pays out the reward for the final rank. Show fills the screen,
 * stores the standings in preferences and works out reward_, which decides the texts, the confetti
 * and whether OnAction pays a bundle or just hides. The reward event goes out from Show when
 * nothing was won, otherwise when the count-up completes. OnAction takes one press, pays, deletes
 * the stored standings, calls the callback and opens the league again, while FlyTickets hides this
 * screen later.
 */
#include "game/ui/league/FashionLeagueEventEndUiController.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/JsonUtility.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventUtility.h"
#include "game/core/JsonHelper.h"
#include "game/core/Params.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/fashionweek/FashionWeekMapManager.h"
#include "game/modes/league/LeaderboardEntryGenerator.h"
#include "game/services/Audio.h"
#include "game/services/RewardAnimationManager.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/base/ScreenCalls.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/league/FashionLeagueUiController.h"
#include "game/ui/league/LeagueReward.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/popups/ConfettiUiController.h"
#include "game/ui/popups/ResourceAnimationController.h"

namespace pruxa {

using screen_calls::LevelPlusOne;

namespace {

// Takes a pointer to a TopBarUiController member so that gems and tickets share one lookup. It
// gives null when the bar, the counter or its Resource is absent, and the callers then launch no
// icons.
engine::Transform* CounterOf(engine::Ref<TopBarResourceItem> TopBarUiController::*item) {
  TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>();
  TopBarResourceItem* counter = bar ? ((*bar).*item).Get() : nullptr;
  return counter && counter->Resource ? static_cast<engine::Transform*>(counter->Resource.Get()) : nullptr;
}

}  // namespace

void FashionLeagueEventEndUiController::Show(const LeaderboardEntry& user, const FashionLeagueData& league,
                                             const std::vector<LeaderboardEntry>& board, Action onCollect) {
  user_ = user;
  onCollect_ = std::move(onCollect);
  // A count-up left from an earlier Show would otherwise go on writing its own amounts into
  // RewardText.
  countUp_.Kill();
  if (LeagueName) LeagueName->SetText(league.GetName(), true);
  if (LeaderboardScroller) LeaderboardScroller->Initialize(true, user, board, league.RemoteData.rewardList);
  if (EventEndText) LocalizationHelper::SetTerm(*EventEndText, "EVENT ENDED!");
  if (ResultText) LocalizationHelper::SetTextWithParams(*ResultText, "YOUR RANK IS", std::to_string(user.Rank), "i", true);

  reward_ = LeagueReward::ForRank(league.RemoteData.rewardList, user.Rank);
  // Kept until the claim, so an end left unclaimed shows the same standings at the next opening.
  VurnPrefAdapter::SetString(FashionLeagueManager::UserDataPref, engine::JsonUtility::ToJson(user));
  VurnPrefAdapter::SetString(FashionLeagueManager::LeagueDataPref, engine::JsonUtility::ToJson(league));
  VurnPrefAdapter::SetString(LeaderboardEntryGenerator::LeaderBoardListPref, JsonHelper::ToJson(board));
  VurnPrefAdapter::Save();

  if (!reward_) {
    if (RewardText) {
      RewardText->SetText("");
      LocalizationHelper::SetTerm(*RewardText, "BETTER LUCK NEXT TIME!");
    }
    if (ButtonText) LocalizationHelper::SetTerm(*ButtonText, "NEXT");
    SendReward(0, 0);
  } else {
    const LeagueReward amounts = LeagueReward::Of(*reward_);
    AnimateRewardText(amounts.Gems, amounts.Tickets);
    if (ButtonText) LocalizationHelper::SetTerm(*ButtonText, "CLAIM");
    if (auto* confetti = UiLocator::GetUi<ConfettiUiController>()) confetti->Play();
    if (ResourceAnimationController* burst = ResourceAnimationController::Instance.Get()) {
      engine::Transform* from = RewardText ? RewardText->transform() : transform();
      burst->Play(ResourceTypes::Gem, from, 10, true);
      burst->Play(ResourceTypes::Ticket, from, 10, true);
    }
    Audio::Play(AudioType::Confetti);
  }
  if (engine::Button* button = ActionButton.Get()) {
    button->onClick.Clear();
    button->onClick.Add(this, &FashionLeagueEventEndUiController::OnAction);
    button->SetInteractable(true);
  }
  UiController::Show();
}

void FashionLeagueEventEndUiController::AnimateRewardText(int gems, int tickets) {
  // Only the gem number runs; the ticket number is fixed from the start. With 50 gems and 3
  // tickets the text goes from 0 and 3 to 50 and 3 over kCountUpSeconds.
  auto write = [this, tickets](int value) {
    if (RewardText) LocalizationHelper::SetText(*RewardText, engine::Format("{0}{1} {2}{3}", kGemTag, value, kTicketTag, tickets));
  };
  write(0);
  // The running value is on the heap and shared by the tween's callbacks, because a plain local
  // would be gone once this method returns.
  auto shown = std::make_shared<int>(0);
  countUp_ = engine::Tweens::To<int>([shown] { return *shown; }, [shown](int v) { *shown = v; }, gems, kCountUpSeconds)
                 .SetTarget(*this)
                 .OnUpdate([shown, write] { write(*shown); })
                 .OnComplete([this, tickets, gems] { SendReward(tickets, gems); });
}

// Reports the amounts it is given and pays nothing itself. Without a manager the score is 0, and
// without an active league the event name is empty.
void FashionLeagueEventEndUiController::SendReward(int tickets, int gems) {
  const FashionLeagueManager* manager = FashionLeagueManager::Instance.Get();
  const FashionLeagueData* active = manager ? manager->GetActiveFashionLeague() : nullptr;
  Params params;
  params.Set("Event", active ? active->GetName() : std::string());
  params.Set("Score", manager ? manager->GetScore() : 0);
  params.Set("Rank", user_.Rank);
  params.Set("TicketReward", tickets);
  params.Set("GemReward", gems);
  EventUtility::Event(EventName::FASHION_LEAGUE_COMPLETE_REWARD, LevelPlusOne(), params);
}

void FashionLeagueEventEndUiController::OnAction() {
  engine::Button* button = ActionButton.Get();
  if (button && !button->IsInteractable()) return;  // one press
  if (button) button->SetInteractable(false);
  if (!reward_) {
    UiController::Hide();
  } else {
    // Paid at the press, before the end is marked claimed: a game stopped during the flight keeps the reward.
    reward_->AddBundleResources();
    // A press can come before kCountUpSeconds have passed; completing the tween ends the count-up
    // early instead of letting it run on beneath the flying icons.
    countUp_.Complete();
    FlyGems();
    StartRoutine(FlyTickets(LeagueReward::Of(*reward_).Tickets));
  }
  // The first three keys are the ones Show wrote; with them gone, this end is no longer kept for
  // the next opening. They are deleted with or without a reward.
  for (const char* key : {FashionLeagueManager::UserDataPref, FashionLeagueManager::LeagueDataPref,
                          LeaderboardEntryGenerator::LeaderBoardListPref, FashionLeagueDataStore::PlayerPassedCountPref,
                          FashionLeagueDataStore::OldScorePref})
    VurnPrefAdapter::DeleteKey(key);
  VurnPrefAdapter::Save();
  // The callback is moved to a local before it is called, so if it leads back into Show, a new
  // onCollect_ can be stored without overwriting the one in progress.
  if (Action collect = std::move(onCollect_)) collect();
  Audio::Play(AudioType::Button);
  EventUtility::Event(EventName::FASHION_LEAGUE_EVENT_END, LevelPlusOne());
  // Only an open map is closed: closing shows the menu and the league screen and arms the runway's tap.
  static const std::function<void(FashionWeekMapManager&)> hideMap = [](FashionWeekMapManager& map) {
    if (map.IsMapOpen()) map.HideMap();
  };
  UiLocator::HideUi<FashionWeekMapManager>(hideMap);
  if (FashionLeagueManager::Instance) FashionLeagueManager::Instance->Show(0, false);
}

void FashionLeagueEventEndUiController::FlyGems() {
  engine::GameObject* icon = GemIcon.Get();
  engine::Transform* target = CounterOf(&TopBarUiController::TotalGemResource);
  // Gem icons are placed under the reward text's second child and ticket icons under its first;
  // when that child is missing, the screen itself becomes the parent.
  engine::Transform* under = RewardText && RewardText->transform()->ChildCount() > 1 ? RewardText->transform()->GetChild(1) : transform();
  if (!icon || !target) return;
  // A fixed number of icons flies whatever the gem amount, whereas FlyTickets sends one icon per
  // ticket.
  for (int i = 0; i < kGemIcons; ++i) {
    engine::GameObject* copy = engine::Instantiate(*icon, under);
    copy->SetActive(true);
    copy->transform()->SetLocalPosition({-128, 0, 0});
    if (auto* flight = copy->GetComponent<RewardAnimationManager>())
      flight->Animate(*target, engine::Random::Range(-300, 200), 100, i);
  }
}

engine::Routine FashionLeagueEventEndUiController::FlyTickets(int tickets) {
  co_await engine::Wait::Seconds(1);
  engine::GameObject* icon = TicketIcon.Get();
  engine::Transform* target = CounterOf(&TopBarUiController::TotalTicketResource);
  engine::Transform* under = RewardText && RewardText->transform()->ChildCount() > 0 ? RewardText->transform()->GetChild(0) : transform();
  for (int i = 0; icon && target && i < tickets; ++i) {
    engine::GameObject* copy = engine::Instantiate(*icon, under);
    copy->SetActive(true);
    copy->transform()->SetLocalPosition({83, 0, 0});
    if (auto* flight = copy->GetComponent<RewardAnimationManager>())
      flight->Animate(*target, engine::Random::Range(-150, 150), engine::Random::Range(-100, 100), i);
  }
  // This wait comes even when no ticket icon was launched, so the screen hides about three seconds
  // after a claim.
  co_await engine::Wait::Seconds(2);
  UiController::Hide();
}

}  // namespace pruxa
