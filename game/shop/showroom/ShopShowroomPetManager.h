#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/UserActiveGameState.h"

namespace pruxa {

// The showroom's pet. So far what the showroom hands it, logged; the pet models and poses come with it.
class ShopShowroomPetManager : public engine::Component {
  ENGINE_TYPE(ShopShowroomPetManager)
 public:
  static constexpr const char* kTag = "[SHOWROOM_PET] ";
  static inline engine::Ref<ShopShowroomPetManager> Instance;

  bool IsPetSection = false;

  void Awake() override;
  // The outfit's pet entry for a use case (the character manager's UseCase value).
  void SetExtension(const ItemInfo& petInfo, int useCase);
  void StopPetSounds();
  ItemId ShownPet() const { return shownPet_; }

 private:
  ItemId shownPet_ = ItemId::EMPTY;
};

}  // namespace pruxa
