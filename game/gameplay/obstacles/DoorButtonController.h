#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/obstacles/DoorColor.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

// A coloured push plate of the puzzle: pressed once by the character, it reports its colour.
class DoorButtonController : public engine::Component, public IInteractable {
  ENGINE_TYPE(DoorButtonController)
 public:
  static constexpr float kPressSeconds = 0.1f;

  engine::Ref<engine::MeshRenderer> button;  // the push plate
  engine::Ref<engine::ParticleSystem> particle;
  float buttonPressOffset = 0;  // local y of the pressed plate

  DoorColor* Color() const { return color_.Get(); }
  bool IsPressed() const { return isPressed_; }

  void OnInteracted(Interactor& interactor) override;
  void SetOnPressed(std::function<void(DoorColor*)> callback) { onPressed_ = std::move(callback); }
  void UpdateColor(DoorColor* color);
  void UpdateMaterial();

 private:
  std::function<void(DoorColor*)> onPressed_;
  engine::Ref<DoorColor> color_;
  bool isPressed_ = false;
};

}  // namespace pruxa
