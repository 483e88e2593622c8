#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa::endless {

// Raises the run's difficulty one step at a time as the seconds since the level start pass its thresholds.
class DifficultySetter : public engine::Component {
  ENGINE_TYPE(DifficultySetter)
 public:
  static constexpr const char* kDefaultThresholds = "40;60;80";

  // The first three ';'-separated numbers; a text without three numbers gives the defaults, with a warning.
  static std::array<float, 3> ParseThresholds(const std::string& text);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void StartTimer();
  void EndTimer();
  void CheckDifficultyChange();
  float Time() const { return time_; }
  const std::array<float, 3>& Thresholds() const { return difficultyThresholds_; }

 private:
  float time_ = 0;
  std::array<float, 3> difficultyThresholds_{40, 60, 80};
  bool gameStarted_ = false;
  engine::Subscription started_{}, ended_{};
};

}  // namespace pruxa::endless
