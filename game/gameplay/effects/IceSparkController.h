#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

// Skating feedback on the ice: a spark and four trails at the contact point, a drop and a looping slide sound,
// and a wind effect while the ice speeds her up.
class IceSparkController : public engine::Component {
  ENGINE_TYPE(IceSparkController)
 public:
  static constexpr float kSparkFadeSeconds = 0.5f;
  static constexpr float kTrailFadeSeconds = 1.0f;

  // The slide sound may start: set when she enters the ice state, cleared at any fail and at the ice reset.
  static inline bool SoundAvailable = false;
  static inline engine::StaticReset resetSoundAvailable_{[] { SoundAvailable = false; }};

  engine::Ref<ParticleSpawner> WindParticles;
  const engine::Template* Trail = nullptr;
  const engine::Template* ThinTrail = nullptr;
  engine::Ref<ParticleSpawner> _currentSparkParticle;

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  void ResetGround();
  void ActivateWind();
  void DisableWind();
  // The spark fades out in half a second and the trails in one, where they are.
  void DestroyParticles();
  void ParticlePositions(const engine::Collision& collision);

  bool IsShowing() const { return isActive_; }
  // The trails of the current contact: wide, wide, thin, thin (empty until made).
  engine::GameObject* TrailObject(int index) const { return trails_[index].Get(); }

 private:
  engine::Ref<engine::GameObject> trails_[4];
  bool soundStarted_ = false;
  bool isActive_ = false;
  bool isEnter_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
