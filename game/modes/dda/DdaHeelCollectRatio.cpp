/*
 * Averages the ratios given to AddRatio over the standard levels played. Sum and play count are
 * saved apart, the sum by AddRatio and the count by the level-ended event, so a level that ends
 * without a ratio lowers the average.
 */
#include "game/modes/dda/DdaHeelCollectRatio.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"

namespace pruxa {

using engine::PlayerPrefs;

DdaHeelCollectRatio::DdaHeelCollectRatio() {
  ended_ = GameManager::OnLevelEnded.Add([this] { OnLevelEnded(); });
  listening_ = true;
}

DdaHeelCollectRatio::~DdaHeelCollectRatio() { FinishAdjustment(); }

void DdaHeelCollectRatio::OnLevelEnded() {
  const GameManager* game = GameManager::Instance.Get();
  if (!game || game->GetLevelType() != LevelType::Standard) return;
  PlayerPrefs::SetInt(TotalHeelLevelPlay, PlayerPrefs::GetInt(TotalHeelLevelPlay, 0) + 1);
  PlayerPrefs::Save();
}

void DdaHeelCollectRatio::AddRatio(float percentage) {
  const GameManager* game = GameManager::Instance.Get();
  if (!game || game->GetLevelType() != LevelType::Standard) return;
  PlayerPrefs::SetFloat(TotalHeelPercentage, PlayerPrefs::GetFloat(TotalHeelPercentage, 0) + percentage);
  PlayerPrefs::Save();
}

float DdaHeelCollectRatio::GetPercentage() {
  const int plays = PlayerPrefs::GetInt(TotalHeelLevelPlay, 0);
  // Ratios 0.5 and 0.9 over 2 plays give 0.7; with no plays the divisor is 1.
  return PlayerPrefs::GetFloat(TotalHeelPercentage, 0) / static_cast<float>(plays < 2 ? 1 : plays);
}

void DdaHeelCollectRatio::FinishAdjustment() {
  // The destructor comes here too, so a second call must not remove the handler again.
  if (!listening_) return;
  listening_ = false;
  GameManager::OnLevelEnded.Remove(ended_);
}

}  // namespace pruxa
