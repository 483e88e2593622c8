#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace pruxa {

// Marks the place in the character's hierarchy the pet runs to when the level fails.
class PetTarget : public engine::Component {
  ENGINE_TYPE(PetTarget)
 public:
  void Awake() override { transform_ = transform(); }
  engine::Vector3 Position() const { return transform_ ? transform_->Position() : transform()->Position(); }

 private:
  engine::Ref<engine::Transform> transform_;
};

}  // namespace pruxa
