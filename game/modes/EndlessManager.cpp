/*
 * Runs the endless mode from set-up to finish. InitializeGameMode subscribes to the level's start
 * and end, builds the map and optional environment, and shows the leaderboard; the start event
 * begins scoring, Update feeds the score and carries the environment along with the runner, and
 * the end event stops both. Two flags guard the order: isInitialized_ lets a run start or finish,
 * and gameStarted_ lets Update work. Score and movement both derive from the character's z
 * position.
 */
#include "game/modes/EndlessManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/EnvironmentManager.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "game/core/VurnGameManager.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/endless/DifficultyManager.h"
#include "game/modes/endless/EndlessMapManager.h"
#include "game/modes/endless/EndlessSpeedController.h"
#include "game/modes/endless/ScoreCheckPoint.h"
#include "game/modes/league/InGameLeaderboardUIController.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/TopBarUiController.h"

namespace pruxa {

using endless::DifficultyManager;

void EndlessManager::Awake() {
  // A copy that fails to claim the instance stops here, before looking up its map manager or
  // multiplier.
  if (!ClaimInstance(this, Instance)) return;
  mapManager_ = GetComponent<endless::EndlessMapManager>();
  scoreMultiplier_ = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::ENDLESS_RUN_SCORE_MULTIPLIER,
                                                                          kDefaultScoreMultiplier, true);
  // Markers are placed before the first run's timer starts: distances use the run's multiplier from the start.
  scoreCalculator_.SetMultiplier(scoreMultiplier_);
}

void EndlessManager::OnEnable() { initialized_ = GameManager::OnLevelInitialized.Add([this] { SetUpHighScore(); }); }

void EndlessManager::OnDisable() {
  if (initialized_) GameManager::OnLevelInitialized.Remove(initialized_);
  initialized_ = {};
}

// The start and end subscriptions are dropped here rather than in OnDisable, so disabling the
// component during a run does not cut them.
void EndlessManager::OnDestroy() { Unsubscribe(); }

// Places a marker on the track where the player would catch up with a leading rival. It runs after
// level initialisation and does nothing outside endless mode, without a league manager or without
// a marker template.
void EndlessManager::SetUpHighScore() {
  GameManager* game = GameManager::Instance.Get();
  if (!game || !game->IsEndlessMode()) return;
  CharacterManager* characters = CharacterManager::Instance.Get();
  engine::GameObject* character = characters ? characters->Character() : nullptr;
  characterTransform_ = character ? character->transform() : nullptr;
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  if (!league || !ScoreCheckPointTemplate) return;
  const int playerScore = league->GetScore();
  // Under the level's default parent, so the next level's set-up takes the markers away.
  engine::GameObject* parent = engine::GameObject::Create("playerParent", game->DefaultParent.Get());
  for (const LeaderboardEntry& entry : league->GetLeaderBoard()) {
    // The score gap is turned into a track distance: a rival on 500 against the player's 300 is
    // placed for a gap of 200.
    const float distance = GetPlayerDistance(static_cast<float>(entry.Score - playerScore));
    // Rivals the player has already matched or passed have no point ahead, and ranks below third
    // get no marker.
    if (distance <= 0 || entry.Rank > 3) continue;
    engine::GameObject* marker = engine::Instantiate(*ScoreCheckPointTemplate, parent->transform());
    if (auto* point = marker->GetComponent<endless::ScoreCheckPoint>())
      point->SetUp(entry, distance, characterTransform_.Get());
    marker->SetName(entry.Info.Name);
  }
}

void EndlessManager::Unsubscribe() {
  if (started_) VurnGameManager::OnLevelStart.Remove(started_);
  if (ended_) GameManager::OnLevelEnded.Remove(ended_);
  started_ = ended_ = {};
}

float EndlessManager::CharacterZ() const {
  CharacterManager* characters = CharacterManager::Instance.Get();
  CharacterController* character = characters ? characters->CurrentCharacter() : nullptr;
  // Without a character the position reads as 0, so scoring and movement can still call this.
  return character ? character->Position().z : 0.0f;
}

engine::SubtractiveRandom EndlessManager::GetRandomGenerator() const {
  // The league supplies the generator when its manager exists; otherwise the run gets a fresh one.
  if (FashionLeagueManager* league = FashionLeagueManager::Instance.Get())
    return league->GetRandomGeneratorForActiveLeague();
  return engine::SubtractiveRandom::Fresh();
}

void EndlessManager::InitializeGameMode(const UserActiveGameState& userActiveGameState) {
  Unsubscribe();  // a run set up twice still ends once
  started_ = VurnGameManager::OnLevelStart.Add([this] { StartGameMode(); });
  ended_ = GameManager::OnLevelEnded.Add([this] { FinishGameMode(); });
  userActiveGameStateCache_ = userActiveGameState;
  // The difficulty is shared static state, so the value left by the last run must be reset before
  // the map is built.
  DifficultyManager::CurrentDifficulty = endless::Difficulty::Easy;
  if (endless::EndlessMapManager* map = mapManager_.Get()) {
    // The old map is cleared before the starting segments are made, so two runs do not mix.
    map->ResetEndlessMap();
    map->InitializeEndlessMap(kStartSegmentCount, userActiveGameStateCache_);
  }
  // Cleared first, so a run whose environment is off or fails to load does not move the previous
  // one.
  dynamicEnv_ = nullptr;
  if (instantiateEnvironment_) InitializeEnvironment();
  isInitialized_ = true;
  board_ = UiLocator::GetUi<InGameLeaderboardUIController>();
  if (InGameLeaderboardUIController* board = board_.Get()) board->Show();
  if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>()) bar->Hide();
}

// Every early return leaves dynamicEnv_ null, and the rest of the class treats that as a run
// without a moving environment.
void EndlessManager::InitializeEnvironment() {
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  FashionLeagueData* active = league ? league->GetActiveFashionLeague() : nullptr;
  SerializedObjectPoolManager* pools = SerializedObjectPoolManager::Instance.Get();
  if (!active || !pools) return;
  try {
    ObjectSerializable record;
    record.Key = active->EnvKey;
    record.Type = ObjectType::Environment;
    engine::GameObject* environment = pools->GetObject(record);
    if (!environment) return;
    // A pooled object may still stand where it was last used, so the record's transform is applied
    // in world space.
    record.Transform.Apply(*environment->transform(), Space::World);
    auto* manager = environment->GetComponent<EnvironmentManager>();
    if (!manager) return;
    MapManager* map = MapManager::Instance.Get();
    if (map && manager->EnvironmentSet) map->SetSkybox(manager->EnvironmentSet.Get());
    dynamicEnv_ = manager->GetDynamicEnv();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Endless Mode InitializeEnvironment Failed $") + e.what() + " $");
    dynamicEnv_ = nullptr;
  }
}

void EndlessManager::StartGameMode() {
  if (!isInitialized_) return;
  const float start = CharacterZ();
  // The same start position seeds the movement step and the score, so ground covered before the
  // start counts for neither.
  characterDeltaZ_ = start;
  gameStarted_ = true;
  scoreCalculator_.StartTimer(scoreMultiplier_, start);
}

float EndlessManager::GetScore() const { return scoreCalculator_.GetScore(CharacterZ()); }

void EndlessManager::Update() {
  if (!gameStarted_) return;
  if (InGameLeaderboardUIController* board = board_.Get()) board->UpdatePlayerScore(CalculatedScore());
  // The score is updated before this check, so hiding the environment does not freeze the
  // leaderboard.
  if (!instantiateEnvironment_) return;
  const float z = CharacterZ();
  // This is the distance since the last stored position: going from z 120 to 120.5 shifts the
  // environment by 0.5. The stored position stands still while the environment is hidden, so the
  // first step after showing it again covers the whole gap.
  envTranslateVec_ = engine::Vector3(0, 0, z - characterDeltaZ_);
  if (endless::EndlessSpeedController* speed = EndlessSpeedController.Get()) speed->UpdateWindTranslate(envTranslateVec_);
  if (engine::Transform* env = dynamicEnv_.Get()) env->Translate(envTranslateVec_, engine::Space::World);
  characterDeltaZ_ = z;
}

void EndlessManager::FinishGameMode() {
  if (!isInitialized_) return;
  // Stops Update before the timer takes its final position. isInitialized_ stays set until
  // ResetGameMode.
  gameStarted_ = false;
  scoreCalculator_.StopTimer(CharacterZ());
  UiLocator::HideUi<InGameLeaderboardUIController>();
  Unsubscribe();
  if (endless::EndlessSpeedController* speed = EndlessSpeedController.Get()) speed->Deactivate();
}

void EndlessManager::ResetGameMode() {
  if (endless::EndlessMapManager* map = mapManager_.Get()) map->ResetEndlessMap();
  dynamicEnv_ = nullptr;
  // From here start and end events are ignored until InitializeGameMode runs again.
  isInitialized_ = false;
}

void EndlessManager::SetEnvironmentVisibility(bool state) {
  // The flag also decides whether the next set-up creates an environment and whether Update moves
  // it, so it is stored even when there is nothing to show or hide yet.
  instantiateEnvironment_ = state;
  engine::Transform* env = dynamicEnv_.Get();
  // The parent is switched, so whatever else hangs under it is shown or hidden together with the
  // moving part.
  if (env && env->Parent()) env->Parent()->gameObject()->SetActive(state);
}

void EndlessManager::ActivateSpeedUp() {
  if (endless::EndlessSpeedController* speed = EndlessSpeedController.Get()) speed->Activate();
}

}  // namespace pruxa
