#pragma once
#include "engine/storage/JsonRecord.h"
#include "game/services/PlayerInfoSerializable.h"

namespace pruxa {

// One line of a league board: an opponent (ids 0..n-1) or the player (the profile's id).
struct LeaderboardEntry {
  int Rank = 0;  // 1-based; 0 until ranked
  PlayerInfoSerializable Info;
  int Score = 0;
};
ENGINE_JSON(LeaderboardEntry, Rank, Info, Score)

}  // namespace pruxa
