/*
 * Declares a pop-up that passes a board to its scroller and listens to a close button between
 * OnEnable and OnDisable.
 */
#pragma once
#include <vector>

#include "engine/core/Subscriptions.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/Bundle.h"
#include "game/modes/league/LeaderboardEntry.h"
#include "game/modes/league/LeaderboardScroller.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The whole league board in its own pop-up.
class LeaderboardUiController : public UiController {
  ENGINE_TYPE(LeaderboardUiController)
 public:
  using UiController::Show;
  engine::Ref<LeaderboardScroller> Scroller;
  engine::Ref<engine::Button> CloseButton;

  void OnEnable() override;
  void OnDisable() override;
  // Overloads the base Show, which the using declaration keeps callable here; this form is the one
  // that fills the board.
  void Show(const LeaderboardEntry& user, const std::vector<LeaderboardEntry>& board, const std::vector<Bundle>& rewards);
  void OnHide();

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
