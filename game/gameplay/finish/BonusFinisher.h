#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/services/ParticleSpawner.h"
#include "game/ui/popups/DirectSalesConfettiController.h"

namespace pruxa {

// The end of the podium: the victory walk, confetti, and the level completes after the walk or at a tap.
class BonusFinisher : public engine::Component, public IInteractable {
  ENGINE_TYPE(BonusFinisher)
 public:
  static inline engine::StaticEvent<> BonusFinished;

  float WalkDelay = 2.5f;
  float ParticleDelay = 0.3f;
  std::vector<engine::Ref<ParticleSpawner>> ConfettiParticles;
  // Optional: tints the confetti in the running campaign's colours.
  engine::Ref<DirectSalesConfettiController> ConfettiColorController;

  void OnInteracted(Interactor& interactor) override;
  void Update() override;
  bool IsActive() const { return isActive_; }

 private:
  void PlayConfettiParticles();
  void CompleteLevel();

  bool isActive_ = false;
  engine::Tween particleTween_;
  engine::Tween walkTween_;
};

}  // namespace pruxa
