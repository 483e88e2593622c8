#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace pruxa {

// Tap to start: after each level build, the first press that lands on no UI element starts the level.
class LevelStarter : public engine::Component {
  ENGINE_TYPE(LevelStarter)
 public:
  static inline engine::StaticEvent<> TurnStarted;  // for listeners; nothing raises it

  // Arms tap to start (each level build does).
  void CheckInput() { SetCheckInput(true); }
  static void SetCheckInput(bool check);
  static bool IsCheckingInput();
  static void TriggerLevelStart();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::vector<engine::RaycastResult> uiHits_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
