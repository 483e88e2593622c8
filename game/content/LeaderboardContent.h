#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace pruxa {

class LeaderboardScroller;

struct LeaderboardPaths {
  static constexpr const char* kFullBoard = "UI/LeaderboardPopup";
  static constexpr const char* kInGameBoard = "UI/InGameLeaderboard";
  static constexpr const char* kUserBackgroundColor = "UI/InGameLeaderboard/UserBackground";
  static constexpr const char* kDefaultTextColor = "UI/InGameLeaderboard/DefaultText";
  static constexpr const char* kRankBackgrounds[] = {"Sprites/League/RankBackground1", "Sprites/League/RankBackground2",
                                                     "Sprites/League/RankBackground3", "Sprites/League/RankBackground4"};
};

// The league board's pop-up (the whole board on a recycling list with the player's pinned row) and the board beside
// an endless run.
void RegisterLeaderboardContent();
// A board of `height` centred on `pos` in `parent`, its header above it and the player's pinned row at
// `pinnedPos`; the row template goes under the screen's root.
LeaderboardScroller* BuildLeaderboard(engine::GameObject& root, engine::Transform* parent, engine::Vector2 pos,
                                      float height, engine::Vector2 pinnedPos);

}  // namespace pruxa
