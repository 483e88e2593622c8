#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Makes the obstacles and collectables that touch a turning cylinder turn with it.
class MovingCylinderTrigger : public engine::Component {
  ENGINE_TYPE(MovingCylinderTrigger)
 public:
  static constexpr const char* _obstacleHolder = "Obstacle";
  static constexpr const char* _collectableHolder = "Collectable";

  engine::Ref<engine::Transform> CylinderTransform;
  engine::Ref<engine::Transform> GemsTransform;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace pruxa
