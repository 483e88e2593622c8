#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Runs its scene-bound actions when a level starts (opening the start gate, for example).
class LevelStartTrigger : public engine::Component {
  ENGINE_TYPE(LevelStartTrigger)
 public:
  std::vector<std::function<void()>> TriggerEvent;  // scene set-up

  void OnLevelStart();
  // A target for TriggerEvent: the animator on this object opens the gate at once.
  void PlayAnimation();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
