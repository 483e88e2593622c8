#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The podium's manager: keeps the multiplier of the last podium step touched and completes the level with it.
class FinishManager : public engine::Component {
  ENGINE_TYPE(FinishManager)
 public:
  static inline engine::Ref<FinishManager> Instance;
  // The remote switch, read when the manager is created.
  static bool NewPodiumEnabled;

  // The new podium is on and the level is a normal one (no challenge, fashion week or endless run).
  static bool IsNewPodium();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateMultiplier(int multiplier);
  // Completes the played level with the multiplier; does nothing once the level has ended.
  void CompleteLevel();
  int Multiplier() const { return multiplier_; }
  // Every level starts at 1, so a level that fails the first podium step is not paid another level's rate.
  void ResetMultiplier() { multiplier_ = 1; }

 private:
  int multiplier_ = 1;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
