#pragma once
#include <optional>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/modes/FashionLeagueData.h"
#include "game/modes/league/LeaderboardEntry.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The league screen. It keeps what it was opened with; its views, timers and play button come with its layout.
class FashionLeagueUiController : public UiController {
  ENGINE_TYPE(FashionLeagueUiController)
 public:
  using UiController::Show;
  // Waiting state when isFirstSession; user and list may be absent (the first session has no board yet).
  void Show(bool isFirstSession, const LeaderboardEntry* user, const FashionLeagueData& league,
            const std::vector<LeaderboardEntry>* list) {
    isFirstSession_ = isFirstSession;
    user_ = user ? std::optional<LeaderboardEntry>(*user) : std::nullopt;
    league_ = league;
    list_ = list ? *list : std::vector<LeaderboardEntry>{};
    UiController::Show();
  }

  bool IsFirstSession() const { return isFirstSession_; }
  const std::optional<LeaderboardEntry>& User() const { return user_; }
  const FashionLeagueData& League() const { return league_; }
  const std::vector<LeaderboardEntry>& Board() const { return list_; }

 private:
  bool isFirstSession_ = false;
  std::optional<LeaderboardEntry> user_;
  FashionLeagueData league_;
  std::vector<LeaderboardEntry> list_;
};

}  // namespace pruxa
