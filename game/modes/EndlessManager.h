#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SubtractiveRandom.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "game/economy/UserActiveGameState.h"
#include "game/modes/endless/EndlessMapManager.h"
#include "game/modes/endless/EndlessSpeedController.h"
#include "game/modes/endless/TimedScoreCalculator.h"
#include "game/modes/league/InGameLeaderboardUIController.h"

namespace engine {
class Transform;
}

namespace pruxa {

// The endless run of a league event: sets up the segment stream and the league environment, keeps the distance
// score, and lets the environment and the wind follow her; the run ends only by failing.
class EndlessManager : public engine::Component {
  ENGINE_TYPE(EndlessManager)
 public:
  static constexpr float kDefaultScoreMultiplier = 1.25f;
  static constexpr int kStartSegmentCount = 5;
  static inline engine::Ref<EndlessManager> Instance;

  // Editor data.
  engine::Ref<endless::EndlessSpeedController> EndlessSpeedController;
  const engine::Template* ScoreCheckPointTemplate = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void InitializeGameMode(const UserActiveGameState& userActiveGameState);
  float GetScore() const;
  int CalculatedScore() const { return static_cast<int>(GetScore()); }
  void ResetGameMode();
  void SetEnvironmentVisibility(bool state);
  float GetPlayerDistance(float pointDistance) const { return scoreCalculator_.GetDistance(pointDistance); }
  void ActivateSpeedUp();
  const UserActiveGameState& GetShopPageStateCache() const { return userActiveGameStateCache_; }
  // A fresh generator of the active league; each call moves its stored seed offset on by one.
  engine::SubtractiveRandom GetRandomGenerator() const;

  void StartGameMode();
  void FinishGameMode();
  // Markers of the league's top three rivals ahead of the player's league score, once an endless level is built.
  void SetUpHighScore();

  bool IsInitialized() const { return isInitialized_; }
  bool IsGameStarted() const { return gameStarted_; }
  endless::EndlessMapManager* EndlessMap() const { return mapManager_.Get(); }
  engine::Transform* DynamicEnv() const { return dynamicEnv_.Get(); }

 private:
  void InitializeEnvironment();
  void Unsubscribe();
  float CharacterZ() const;

  engine::Ref<endless::EndlessMapManager> mapManager_;
  engine::Ref<InGameLeaderboardUIController> board_;  // the board beside this run
  endless::TimedScoreCalculator scoreCalculator_;
  bool isInitialized_ = false, gameStarted_ = false;
  UserActiveGameState userActiveGameStateCache_;
  engine::Ref<engine::Transform> dynamicEnv_, characterTransform_;
  engine::Vector3 envTranslateVec_;
  float characterDeltaZ_ = 0;
  bool instantiateEnvironment_ = true;
  float scoreMultiplier_ = kDefaultScoreMultiplier;
  engine::Subscription started_{}, ended_{}, initialized_{};
};

}  // namespace pruxa
