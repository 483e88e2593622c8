#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Shows the level's pet-only gems while a pet is worn or a collectable pet may join.
class PetGemStateManager : public engine::Component {
  ENGINE_TYPE(PetGemStateManager)
 public:
  static inline engine::Ref<PetGemStateManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckPetGemState();
  // Every pet-only gem of the current map, inactive ones included.
  void SetAllPetGemsActive(bool isActive);

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
