#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "game/gameplay/runner/BaseBehavior.h"

namespace pruxa {

// The walk state: the level's forward speed and gravity on entry, then sideways steering every frame.
class WalkBehavior : public BaseBehavior {
 public:
  static constexpr const char* DefaultForwardSpeed = "6";
  static constexpr const char* kFreeFall = "FreeFall";
  static constexpr const char* kEndFall = "EndFall";
  static constexpr int kLandingLayer = 2;

  using SpeedTable = std::vector<std::pair<float, float>>;  // level key -> speed, in the order written

  float VerticalSensitivity = 1;
  float SnapSpeed = 0.2f;

  // Reads "k,s;k,s;..." into `table`; false at the first bad entry, keeping the pairs read before it.
  static bool ParseSpeedTable(std::string_view text, SpeedTable& table);
  // The speed of the first pair, in written order, whose key is at least `level`; else the last pair's.
  static float SpeedForLevel(const SpeedTable& table, int level, float fallback);

  void InitializeForwardSpeedData();
  void HandleCharacterSpeed();
  void SetRemoteForwardSpeed();
  void HandleFreeFall(engine::Animator& animator);
  float ForwardSpeed() const { return forwardSpeed_; }

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  float forwardSpeed_ = 6;
  float endlessForwardSpeed_ = 6;
  int stateEnterCount_ = 0;
  bool initialized_ = false;
  SpeedTable forwardSpeedDictionary_;
};

}  // namespace pruxa
