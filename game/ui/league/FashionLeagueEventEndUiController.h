#pragma once
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Bundle.h"
#include "game/modes/FashionLeagueData.h"
#include "game/modes/league/LeaderboardEntry.h"
#include "game/modes/league/LeaderboardScroller.h"
#include "game/ui/base/ShadowTextComponent.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The end of a league event: the player's rank and, when the rank earns one, the reward counted up with confetti;
// one press claims it (the icons fly to the top bar) and goes back into the league.
class FashionLeagueEventEndUiController : public UiController {
  ENGINE_TYPE(FashionLeagueEventEndUiController)
 public:
  static constexpr const char* kGemTag = "<sprite=\"new_gem\" index=0>";
  static constexpr const char* kTicketTag = "<sprite=\"ticket_icon\" index=0>";
  static constexpr float kCountUpSeconds = 2;
  static constexpr int kGemIcons = 10;

  engine::Ref<pruxa::LeaderboardScroller> LeaderboardScroller;
  engine::Ref<ShadowTextComponent> LeagueName;
  engine::Ref<engine::Text> ResultText, EventEndText, RewardText, ButtonText;
  engine::Ref<engine::Button> ActionButton;
  // Inactive icon templates carrying a reward flight.
  engine::Ref<engine::GameObject> TicketIcon, GemIcon;

  using UiController::Show;
  void Show(const LeaderboardEntry& user, const FashionLeagueData& league, const std::vector<LeaderboardEntry>& board,
            Action onCollect);

  const std::optional<Bundle>& Reward() const { return reward_; }

 private:
  void AnimateRewardText(int gems, int tickets);
  void OnAction();
  void FlyGems();
  engine::Routine FlyTickets(int tickets);
  void SendReward(int tickets, int gems);

  std::optional<Bundle> reward_;
  LeaderboardEntry user_;
  Action onCollect_;
  engine::Tween countUp_;
};

}  // namespace pruxa
