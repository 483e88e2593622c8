#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

class RoomController;

// The celebration of a room's new level: her upgrade pose, the confetti sound and the bursts around her.
class RoomEffectController : public engine::Component {
  ENGINE_TYPE(RoomEffectController)
 public:
  std::vector<engine::Ref<ParticleSpawner>> _particles;  // editor data

  void OnEnable() override;
  void OnDisable() override;
  void PlayUpgradeEffect(RoomController* room);

 private:
  engine::Subscription subscription_;
};

}  // namespace pruxa
