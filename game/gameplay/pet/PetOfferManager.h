#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/gameplay/pet/PetOfferDataStore.h"

namespace pruxa {

// Places the collectable pet on the pet offer levels and rotates the offered pet after a won or skipped level.
class PetOfferManager : public engine::Component {
  ENGINE_TYPE(PetOfferManager)
 public:
  static inline engine::Ref<PetOfferManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // `level` is 1-based.
  bool IsPetOfferLevel(int level);
  // The current level is on the schedule (whether or not a pet is left to offer).
  bool HasCollectablePet() const;
  void CheckCollectablePet();
  bool GetNextOfferPet(ItemId& petId);
  void OnPetInitialized() { petCollected_ = true; }
  void PassItem();

  PetOfferDataStore& DataStore() { return dataStore_; }
  bool PetPlaced() const { return petCollected_; }

 private:
  PetOfferDataStore dataStore_;
  bool petCollected_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
