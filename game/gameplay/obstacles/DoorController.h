#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/obstacles/DoorColor.h"

namespace pruxa {

// A coloured door of the puzzle: swings open once, for the button of its colour.
class DoorController : public engine::Component {
  ENGINE_TYPE(DoorController)
 public:
  static constexpr float kOpenSeconds = 0.5f;

  engine::Ref<engine::MeshRenderer> renderer;
  engine::Ref<engine::Transform> door;  // the part that swings
  engine::Ref<engine::Collider> collider;

  DoorColor* Color() const { return color_.Get(); }
  int Scale() const { return scale_; }
  bool IsOpen() const { return isOpen_; }

  void Open();
  void UpdateColor(DoorColor* color);
  void UpdateMaterial();

 private:
  engine::Ref<DoorColor> color_;
  int scale_ = 1;
  bool isOpen_ = false;
};

}  // namespace pruxa
