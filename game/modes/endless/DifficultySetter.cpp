/*
 * Turns the seconds since the level start into difficulty steps. Awake reads the thresholds, the
 * level start event zeroes the clock, and Update advances it until the level ends. The result goes
 * into the shared DifficultyManager value, which is not reset here, so it must be back at Easy
 * before a run starts.
 */
#include "game/modes/endless/DifficultySetter.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnGameManager.h"
#include "game/modes/endless/DifficultyManager.h"

namespace pruxa::endless {

std::array<float, 3> DifficultySetter::ParseThresholds(const std::string& text) {
  std::array<float, 3> out{};
  std::stringstream in(text);
  size_t count = 0;
  // A part that fails to parse leaves count short: "40;x;80" stops at 1 and "40;60" at 2, so both
  // fall through to the defaults. A fourth number is not read.
  for (std::string part; count < out.size() && std::getline(in, part, ';'); ++count) {
    try {
      size_t used = 0;
      out[count] = std::stof(part, &used);
      if (used == 0) throw std::invalid_argument(part);
    } catch (const std::exception&) {
      break;
    }
  }
  if (count == out.size()) return out;
  // A broken remote text must not leave the stream indexing missing steps.
  engine::Log::Warning(engine::Format("Difficulty thresholds \"{0}\" are not three numbers; using {1}", text,
                                      kDefaultThresholds));
  return {40, 60, 80};
}

void DifficultySetter::Awake() {
  difficultyThresholds_ = ParseThresholds(RemoteConfigUtility::GetInstance().GetRemoteWithKey(
      RemoteKey::ENDLESS_RUN_DIFFICULTY_THRESHOLDS, kDefaultThresholds, true));
}

void DifficultySetter::OnEnable() {
  started_ = VurnGameManager::OnLevelStart.Add([this] { StartTimer(); });
  ended_ = GameManager::OnLevelEnded.Add([this] { EndTimer(); });
}

void DifficultySetter::OnDisable() {
  if (started_) VurnGameManager::OnLevelStart.Remove(started_);
  if (ended_) GameManager::OnLevelEnded.Remove(ended_);
  started_ = ended_ = {};
}

void DifficultySetter::StartTimer() {
  time_ = 0;
  gameStarted_ = true;
}

void DifficultySetter::EndTimer() { gameStarted_ = false; }

void DifficultySetter::Update() {
  if (!gameStarted_) return;
  time_ += engine::Time::DeltaTime();
  CheckDifficultyChange();
}

void DifficultySetter::CheckDifficultyChange() {
  const Difficulty current = DifficultyManager::CurrentDifficulty;
  // Nothing follows Insane, and its value 3 would index past the three thresholds.
  if (current == Difficulty::Insane) return;
  // The current difficulty's integer picks the threshold that ends it: with 40;60;80, Easy ends at
  // 40 seconds, Medium at 60 and Hard at 80. One call moves one step at most.
  if (time_ < difficultyThresholds_[static_cast<size_t>(current)]) return;
  const auto next = static_cast<Difficulty>(static_cast<int>(current) + 1);
  engine::Log::Info(engine::Format("-_- {0}", engine::EnumName(next)));
  DifficultyManager::UpdateDifficulty(next);
}

}  // namespace pruxa::endless
