#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/runner/CharacterController.h"

namespace pruxa {

// Turns the runner's failed steps into a failed level while the level is played, and into a completed one once
// the finish line is passed.
class GameStateController : public engine::Component {
  ENGINE_TYPE(GameStateController)
 public:
  static inline engine::Ref<GameStateController> Instance;

  void ListenCharacter();
  void RemoveCharacter();
  // From the finish line on, a failed step completes the level. A second contact changes nothing. The body that
  // touched the line is listened to when the level start found none.
  void SwitchFailToWin(CharacterController* touching = nullptr);
  void FailGame();
  void FinishGame();
  bool IsListeningWin() const { return isListeningWin_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<CharacterController> listenedController_;
  bool isListeningWin_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
