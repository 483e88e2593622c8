#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/economy/UserActiveGameState.h"
#include "game/services/ParticleSpawner.h"
#include "game/shop/ShopExtension.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowRoomPetAnimationController.h"

namespace pruxa {

// The showroom's pet: of the pet models under `Pet` it shows the one the outfit names, posed for the shop or
// for the pet offer, with its voice on the pet page and a sparkle for the offer.
class ShopShowroomPetManager : public engine::Component {
  ENGINE_TYPE(ShopShowroomPetManager)
 public:
  using UseCase = ShopShowRoomCharacterManager::UseCase;
  static constexpr const char* kTag = "[SHOWROOM_PET] ";
  static inline engine::Ref<ShopShowroomPetManager> Instance;

  // Editor data.
  engine::Ref<ShopShowRoomPetAnimationController> AnimationController;
  engine::Ref<engine::Transform> Pet;
  engine::Ref<engine::GameObject> _platform;
  engine::Ref<engine::GameObject> _petTabButton;
  engine::Ref<ParticleSpawner> _particles;
  engine::Vector3 _petShopPosition, _petShopRotation, _petShopScale = engine::Vector3::One();
  engine::Vector3 _petRewardedPosition, _petRewardedRotation, _petRewardedScale = engine::Vector3::One();

  bool IsPetSection = false;

  void Awake() override;
  void Start() override;
  // The outfit's pet entry for a use case.
  void SetExtension(const ItemInfo& petInfo, UseCase useCase);
  void UpdatePet(ItemId newId, bool playExcited);
  void CheckPetSound();
  void StopSounds();
  void SetPlatformActive(bool isActive);
  void CheckPlatformActive(UseCase useCase);
  void SetPetTransform(engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale);
  void SetPetChildTransform(engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale);

  ItemId ShownPet() const { return _currentPet; }
  bool PetsActive() const { return _petsActive; }
  // The first active pet model below the pet object: the one shown.
  ShopExtension* ShownModel() const;

 private:
  void StopParticles();

  ItemId _currentPet = static_cast<ItemId>(0);
  bool _petsActive = true;
};

}  // namespace pruxa
