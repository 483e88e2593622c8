#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AssetHandle.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/gameplay/pickups/IResetable.h"

namespace pruxa {

// A plank that tips over to the other side when the character steps on it, once per reset.
class Seesaw : public engine::Component, public IInteractable, public IResetable {
  ENGINE_TYPE(Seesaw)
 public:
  engine::Ref<engine::Rigidbody> seesaw;  // the tipping plank
  float rotateDuration = 0.5f;
  engine::AssetHandle<AnimationCurveAsset> ease;
  engine::Ref<engine::Transform> anchor;

  void Start() override;
  void OnInteracted(Interactor& interactor) override;
  void ResetObject() override { interactable_ = true; }
  bool IsInteractable() const { return interactable_; }

 private:
  bool interactable_ = true;
};

}  // namespace pruxa
