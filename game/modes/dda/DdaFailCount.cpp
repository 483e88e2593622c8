/*
 * Counts ended and completed standard levels in the saved preferences and divides the second by
 * the first. Counting runs from construction until FinishAdjustment, and the totals outlast the
 * object.
 */
#include "game/modes/dda/DdaFailCount.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/core/VurnGameManager.h"

namespace pruxa {

using engine::PlayerPrefs;

namespace {
bool IsStandard() {
  const GameManager* game = GameManager::Instance.Get();
  return game && game->GetLevelType() == LevelType::Standard;
}
void Increment(const char* key) {
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + 1);
  PlayerPrefs::Save();
}
}  // namespace

DdaFailCount::DdaFailCount() {
  ended_ = GameManager::OnLevelEnded.Add([this] { OnLevelEnded(); });
  completed_ = VurnGameManager::OnLevelComplete.Add([this] { OnLevelComplete(); });
  listening_ = true;
}

DdaFailCount::~DdaFailCount() { FinishAdjustment(); }

void DdaFailCount::OnLevelEnded() {
  // The result of the level isn't looked at, so the count is of attempts, whatever the key's name
  // says.
  if (IsStandard()) Increment(TotalFailForPlay);
}

void DdaFailCount::OnLevelComplete() {
  if (IsStandard()) Increment(CompletedLevel);
}

float DdaFailCount::GetPercentage() {
  const int plays = PlayerPrefs::GetInt(TotalFailForPlay, 0);
  // The divisor is at least 1, so 0 plays give 0 instead of a division by zero; 3 completed of 4
  // give 0.75.
  return static_cast<float>(PlayerPrefs::GetInt(CompletedLevel, 0)) / static_cast<float>(plays < 2 ? 1 : plays);
}

void DdaFailCount::FinishAdjustment() {
  if (!listening_) return;
  listening_ = false;
  GameManager::OnLevelEnded.Remove(ended_);
  VurnGameManager::OnLevelComplete.Remove(completed_);
}

}  // namespace pruxa
