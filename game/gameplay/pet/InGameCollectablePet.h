#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/economy/InventoryIds.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/gameplay/pickups/IResetable.h"
#include "game/gameplay/pet/PetController.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

// A pet standing on the runway of a pet offer level: touched by the character, it becomes her companion for
// the rest of the level and is offered to her after it.
class InGameCollectablePet : public engine::Component, public IInteractable, public IResetable {
  ENGINE_TYPE(InGameCollectablePet)
 public:
  // Editor data.
  engine::Ref<pruxa::PetController> PetController;  // among its children, unbound until collected
  engine::Ref<engine::Collider> Collider;
  engine::Ref<ParticleSpawner> Particle;

  ItemId PetId() const { return petId_; }
  bool PetTaken() const { return petTaken_; }

  void Awake() override;
  void OnDisable() override;

  void Initialize(ItemId id);
  void UpdateExtension(ItemId itemId);
  void OnInteracted(Interactor& interactor) override;
  void ResetObject() override;

 private:
  engine::Vector3 defaultPosition_;
  engine::Quaternion defaultRotation_ = engine::Quaternion::Identity();
  ItemId petId_ = ItemId::DefaultPet;
  bool petTaken_ = false;
};

}  // namespace pruxa
