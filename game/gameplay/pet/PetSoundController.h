#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/AudioType.h"

namespace pruxa {

class PetController;

// The pet's voice: once when the level starts, then every 5 to 9 whole seconds while it plays.
class PetSoundController : public engine::Component {
  ENGINE_TYPE(PetSoundController)
 public:
  // Editor data.
  pruxa::AudioType AudioType = pruxa::AudioType::Bark;
  float AudioVolume = 1;

  // The interval being counted, in whole seconds; 0 while none is drawn.
  int Interval() const { return randomGenerated_ ? generatedTime_ : 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PlaySound();

 private:
  bool CanPlay() const;

  engine::Ref<PetController> petController_;
  float timer_ = 0;
  int generatedTime_ = 0;
  bool randomGenerated_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
