#pragma once
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "game/core/Bundle.h"
#include "game/modes/league/LeaderboardEntry.h"

namespace pruxa {

// One board row as shown: the entry, its rank's reward, the rank badge and the icon after the score.
struct LeaderboardData {
  LeaderboardEntry Data;
  std::optional<pruxa::Bundle> Bundle;
  engine::AssetHandle<engine::Sprite> RankBackgroundSprite;
  engine::Color RankBackgroundColor = engine::Color::White();
  std::string ScoreIcon;
};

}  // namespace pruxa
