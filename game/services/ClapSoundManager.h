#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The crowd clap while the character slides on the rails, at most once per half second.
class ClapSoundManager : public engine::Component {
  ENGINE_TYPE(ClapSoundManager)
 public:
  // Set by the level flow at every level start: claps only for a model without her own music.
  static inline bool IsEnable = true;

  // Handler of the character's state changes.
  void CheckShouldClap(bool slideState) { onRails_ = slideState; }
  void OnTriggerEnter(engine::Collider&) override;

 private:
  engine::Routine ClapSoundDelay(float delay);
  bool onRails_ = false;
  bool delay_ = true;
};

}  // namespace pruxa
