#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/CharacterController.h"

namespace pruxa {

// Turns the runner's failed steps into a failed level while the level is played.
class GameStateController : public engine::Component {
  ENGINE_TYPE(GameStateController)
 public:
  static inline engine::Ref<GameStateController> Instance;

  void ListenCharacter();
  void RemoveCharacter();
  void FailGame();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<CharacterController> listenedController_;
};

}  // namespace pruxa
