#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/UserActiveGameState.h"
#include "game/shop/showroom/ShowRoomAnimationManager.h"
#include "game/shop/wardrobe/ShopExtensionController.h"

namespace pruxa {

// Dresses the showroom model for whoever shows her (the shop, an offer, an invitation) and picks her pose.
class ShopShowRoomCharacterManager : public engine::Component {
  ENGINE_TYPE(ShopShowRoomCharacterManager)
 public:
  enum class UseCase {
    Shop = 1, FashionWeekOffer = 2, FashionLeagueOffer = 3, MagazineCover = 4, UnlockUi = 5, CollectableOfferUi = 6,
    GenericUnlockItemUi = 7, BonusLevel = 8, PetOfferUi = 9, CollectableJewelOfferUi = 11
  };

  static inline engine::Ref<ShopShowRoomCharacterManager> Instance;

  // Editor data: the showroom model (her wardrobe parts) and her poses.
  engine::Ref<engine::GameObject> ShowRoomCharacter;
  engine::Ref<ShopExtensionController> ShowRoomShopExtensionController;
  engine::Ref<ShowRoomAnimationManager> AnimationController;
  float _delaySecBetweenAnims = 2;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void SetExtension(const UserActiveGameState& userActiveGameState, UseCase useCase, ItemType itemType);
  // The player's outfit with one item put on and the other accessory slots emptied.
  void SetExtensionWithShopId(ItemId itemId, UseCase useCase);
  // A jewel offer: the level's jewel pickup shown beside the model.
  void SetJewelExtension(ItemId itemId, UseCase useCase);
  void SetBonusJewelState();
  // The outfit being dressed; none outside a dressing.
  const UserActiveGameState* GetUserActiveGameStateRequest() const {
    return _userActiveGameState ? &*_userActiveGameState : nullptr;
  }
  float TempSec() const { return _tempSec; }

 private:
  void Dress(ItemType type, ItemId id);
  void Pose(UseCase useCase, ItemType itemType);

  float _tempSec = 0;
  std::optional<UserActiveGameState> _userActiveGameState;
};

}  // namespace pruxa
