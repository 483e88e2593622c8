#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace pruxa {

// Lets a trail or effect trail softly behind the point where it was attached, and removes it with that object.
class TransformFollower : public engine::Component {
  ENGINE_TYPE(TransformFollower)
 public:
  float _dist = 1;     // at this distance or farther it snaps onto its point
  float _speed = 0.2f;  // share of the way it moves per frame when on its point

  void OnEnable() override;
  void Update() override;
  void DisableTrail();

 private:
  engine::Ref<engine::Transform> parent_;
  engine::Vector3 localPos_;
};

}  // namespace pruxa
