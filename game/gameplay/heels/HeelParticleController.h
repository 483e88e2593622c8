#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/heels/HeelController.h"

namespace pruxa {

// Keeps the heel particle effects at the bottom of the stack; switched off for good by the remote setting.
class HeelParticleController : public engine::Component {
  ENGINE_TYPE(HeelParticleController)
 public:
  static constexpr float kMoveSeconds = 0.35f;

  std::vector<engine::Ref<engine::Transform>> Particles;
  float ModelScaleNormalizer = 1;

  void SetHeelParticlesRemote();
  void UpdateParticlesPosition(int height);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<HeelController> heelController_;
  bool checkParticles_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
