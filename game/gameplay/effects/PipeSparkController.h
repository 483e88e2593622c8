#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

// Rail and pipe feedback: a spark at the contact point, drop and slide sounds, and the shared hit signal that
// bounces the legs of the split pose.
class PipeSparkController : public engine::Component {
  ENGINE_TYPE(PipeSparkController)
 public:
  static inline engine::StaticEvent<> OnCollisionSplit;

  engine::Ref<ParticleSpawner> _sparkParticle;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  // One slide sound for all rails: a second rail touched meanwhile starts none, any rail let go stops it.
  static bool SoundStarted() { return soundStarted_; }

 private:
  static inline bool soundStarted_ = false;
  static inline engine::StaticReset reset_{[] { soundStarted_ = false; }};
};

}  // namespace pruxa
