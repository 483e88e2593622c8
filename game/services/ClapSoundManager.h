#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/runner/CharacterStateController.h"

namespace pruxa {

// The crowd clap while the character slides on the rails, at most once per half second.
class ClapSoundManager : public engine::Component {
  ENGINE_TYPE(ClapSoundManager)
 public:
  using States = CharacterStateController::States;

  // Set by the level flow at every level start: claps only for a model without her own music.
  static inline bool IsEnable = true;
  static inline engine::StaticReset resetIsEnable_{[] { IsEnable = true; }};
  bool clapEnabled = true;  // editor data

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider&) override;

  // Handler of the character's state changes.
  void CheckShouldClap(States state) { onRails_ = state == States::Slide; }
  bool OnRails() const { return onRails_; }

 private:
  engine::Routine ClapSoundDelay(float delay);
  engine::Ref<CharacterStateController> stateController_;
  bool onRails_ = false;
  bool delay_ = true;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
