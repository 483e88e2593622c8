#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/gameplay/pickups/IResetable.h"
#include "game/gameplay/obstacles/MagnetManager.h"

namespace pruxa {

// The magnet pickup: pulses on the runway until touched, then rides with the character for `CoolDown` seconds
// pulling the pickups within `Radius` to her. A touched magnet works once in a level.
class MagnetDetector : public MagnetManager, public IInteractable, public IResetable {
  ENGINE_TYPE(MagnetDetector)
 public:
  static constexpr float kPulseScale = 1.4f;
  static constexpr float kPulseSeconds = 0.7f;

  // The share of the cool-down left: 1 at the touch, 0 at the end.
  static inline engine::StaticEvent<float> OnTimerCountDown;

  engine::Ref<engine::GameObject> _mesh;
  float timer = 0;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnInteracted(Interactor& interactor) override;
  // A reused copy starts as new: full timer, model shown, its collider and aura back, pulsing again.
  void ResetObject() override;
  void SetAuraPosition();

 private:
  void RaiseCountDown() const { OnTimerCountDown.Raise(CoolDown > 0 ? timer / CoolDown : 0.0f); }
  void StartPulse();

  engine::Ref<engine::Collider> collider_;
  bool authoredTrigger_ = false;
  engine::Vector3 baseScale_ = engine::Vector3::One();
  engine::Tween pulse_;
};

}  // namespace pruxa
