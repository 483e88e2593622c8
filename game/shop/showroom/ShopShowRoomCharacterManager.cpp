/*
 * Dresses and poses the showroom model for the shop, offer and unlock screens. The preview methods
 * prepare an outfit and end in SetExtension, which puts on each item, passes the pet on and then
 * lets Pose pick the animation for the use case. While that runs, the outfit is stored as a
 * request, which the hook installed in Awake hands to ShopBoneExtension. Update counts the time
 * that limits how often the shop may change her pose.
 */
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/shop/wardrobe/JewelExtension.h"
#include "game/shop/wardrobe/WardrobeRecords.h"
#include "game/shop/wardrobe/ShopBoneExtension.h"
#include "game/shop/showroom/CharacterAnimationStateHelper.h"
#include "game/shop/showroom/ShopShowroomPetManager.h"

namespace pruxa {

namespace {
constexpr const char* kTag = "[SHOWROOM_CHARACTER] ";

// Clears the request however the dressing ends, an unknown use case included.
struct ClearRequest {
  // A reference, so the destructor resets the manager's own member and not a copy.
  std::optional<UserActiveGameState>& request;
  ~ClearRequest() { request.reset(); }
};

ItemId EmptyItemOf(ItemType type) {
  switch (type) {
    case ItemType::BAGS: return ItemId::EmptyBag;
    case ItemType::NECKLACE: return ItemId::EmptyNecklace;
    case ItemType::HATS: return ItemId::ShopItem_000;
    case ItemType::BRACELETS: return ItemId::EmptyBracelet;
    default: return ItemId::EMPTY;
  }
}

void Put(UserActiveGameState& state, ItemType type, ItemId id) {
  // Replaces the type's entry if there is one, since a second entry would have SetExtension dress
  // that type twice.
  if (ItemInfo* entry = InventoryUtility::GetItemTypeState(state, type))
    entry->itemId = id;
  else
    state.itemInfoList.push_back({type, id});
}
}  // namespace

void ShopShowRoomCharacterManager::Awake() {
  if (!ClaimInstance(this, Instance)) return;
  // While she is dressed, the accessory parts test the outfit she previews instead of the player's.
  ShopBoneExtension::OutfitRequest = [] {
    // Instance is looked up at each call rather than captured. No instance and no dressing in
    // progress both give nullopt; otherwise the caller gets its own copy, which the reset cannot
    // touch.
    const ShopShowRoomCharacterManager* self = Instance.Get();
    const UserActiveGameState* request = self ? self->GetUserActiveGameStateRequest() : nullptr;
    return request ? std::optional<UserActiveGameState>(*request) : std::nullopt;
  };
}

void ShopShowRoomCharacterManager::OnDestroy() {
  // A duplicate that failed to claim the instance must not remove the hook of the one in use.
  if (Instance.Get() == this) ShopBoneExtension::OutfitRequest = nullptr;
}

void ShopShowRoomCharacterManager::Update() { _tempSec += engine::Time::DeltaTime(); }

void ShopShowRoomCharacterManager::Dress(ItemType type, ItemId id) {
  if (ShopExtensionController* wardrobe = ShowRoomShopExtensionController.Get()) wardrobe->SetExtension(type, id);
}

void ShopShowRoomCharacterManager::SetExtension(const UserActiveGameState& userActiveGameState, UseCase useCase,
                                                ItemType itemType) {
  _userActiveGameState = userActiveGameState;
  // Has to come after the assignment and live to the end of the method, so that the request is
  // there for both dressing and posing.
  ClearRequest clear{_userActiveGameState};
  for (const ItemInfo& entry : userActiveGameState.itemInfoList) Dress(entry.itemType, entry.itemId);
  if (ShopShowroomPetManager* pet = ShopShowroomPetManager::Instance.Get())
    for (const ItemInfo& entry : userActiveGameState.itemInfoList)
      if (entry.itemType == ItemType::PET) {
        pet->SetExtension(entry, useCase);
        // Only the first PET entry reaches the pet manager.
        break;
      }
  // Comes last, so an unknown use case throws with the outfit already on.
  Pose(useCase, itemType);
}

void ShopShowRoomCharacterManager::Pose(UseCase useCase, ItemType itemType) {
  using S = ShowRoomAnimationManager::RewardedAnimState;
  ShowRoomAnimationManager* poses = AnimationController.Get();
  const S state = CharacterAnimationStateHelper::GetAnimationState(itemType);
  switch (useCase) {
    case UseCase::Shop:
      // SKIN poses at once and leaves the timer running. Other types must wait: with a delay of 3,
      // an item picked 2 seconds after the last reset keeps the pose, and one picked at 3 changes
      // it and restarts the count.
      if (itemType == ItemType::SKIN) {
        if (poses) poses->SetAnimationStateShowRoom(state);
      } else if (_tempSec >= _delaySecBetweenAnims) {
        if (poses) poses->SetAnimationStateShowRoom(state);
        _tempSec = 0;
      }
      break;
    case UseCase::FashionWeekOffer:
    case UseCase::FashionLeagueOffer:
      if (poses) poses->SetAnimationStateShowRoom(state);
      break;
    case UseCase::MagazineCover:
      if (poses) poses->SetMagazineCoverAnimation();
      break;
    case UseCase::UnlockUi:
    case UseCase::GenericUnlockItemUi:
      if (poses) poses->SetAnimationState(state);
      break;
    case UseCase::CollectableOfferUi:
      if (poses) poses->SetAnimationState(S::CollectableItemShoes);
      break;
    case UseCase::BonusLevel:
      if (poses) poses->SetAnimationState(S::BonusLevel);
      break;
    case UseCase::PetOfferUi:
      if (poses) poses->SetAnimationState(S::Pet);
      break;
    case UseCase::CollectableJewelOfferUi:
      if (poses) poses->SetAnimationState(S::CollectableItemJewel);
      break;
    default: throw engine::ArgumentOutOfRange("useCase");
  }
}

void ShopShowRoomCharacterManager::SetExtensionWithShopId(ItemId itemId, UseCase useCase) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ItemSerializable* item = inventory ? inventory->GetItem(itemId) : nullptr;
  if (!item) {
    engine::Log::Warning(std::string(kTag) + "no item " + engine::EnumName(itemId) + " to preview");
    return;
  }
  const ItemType type = item->GetItemType();
  // The item was found, so inventory is not null here. Put changes only this local copy of the
  // outfit.
  UserActiveGameState state = inventory->GetUserActiveGameState();
  Put(state, type, itemId);
  // Empties the other types in the list, so the previewed item is not mixed with jewels the player
  // wears. Previewing a hat turns a listed necklace into EmptyNecklace.
  for (ItemType jewel : InventoryUtility::JEWEL_TYPE_LIST)
    if (jewel != type) Put(state, jewel, EmptyItemOf(jewel));
  SetExtension(state, useCase, type);
}

void ShopShowRoomCharacterManager::SetJewelExtension(ItemId itemId, UseCase useCase) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ItemSerializable* item = inventory ? inventory->GetItem(itemId) : nullptr;
  InGameJewel* pickup = engine::FindObjectOfType<InGameJewel>(true);
  JewelExtension* jewel = engine::FindObjectOfType<JewelExtension>(true);
  CollectableOfferManager* offers = CollectableOfferManager::Instance.Get();
  const JewelOfferMeshDataList* records = offers ? offers->JewelOfferMeshDataList.Get() : nullptr;
  const JewelOfferMeshData* record = records ? records->Find(itemId) : nullptr;
  engine::GameObject* character = ShowRoomCharacter.Get();
  // A bonus chain can show the jewel offer on a level without a jewel pickup.
  if (!pickup || !jewel || !item || !record || !character) {
    engine::Log::Warning(std::string(kTag) + "jewel view of " + engine::EnumName(itemId) +
                         " skipped: no jewel pickup, jewel record or showroom model");
    return;
  }
  const UserActiveGameState state = inventory->GetUserActiveGameState();
  engine::Transform* stand = pickup->transform();
  pickup->gameObject()->SetActive(true);
  // Makes the pickup a sibling of the model; the local position and scale below are therefore
  // measured from their common parent.
  stand->SetParent(character->transform()->Parent(), false);
  stand->SetLocalPosition(record->showroomPosition);
  // World angles, unlike the local position and scale around it.
  stand->SetEulerAngles(record->showroomRotation);
  stand->SetLocalScale(record->showroomScale);
  engine::Transform* holder = jewel->transform();
  // The holder carries the first half and GetOtherSide the second, each placed by its own values.
  if (record->isTwoSided) {
    holder->SetLocalPosition(record->showroomPosition1);
    holder->SetLocalEulerAngles(record->showroomRotation1);
    if (engine::GameObject* other = jewel->GetOtherSide()) {
      other->transform()->SetLocalPosition(record->showroomPosition2);
      other->transform()->SetLocalEulerAngles(record->showroomRotation2);
      other->transform()->SetLocalScale(record->showroomScale2);
    }
  } else {
    // Clears the offsets a two-sided jewel shown earlier may have left.
    holder->SetLocalPosition(engine::Vector3::Zero());
    holder->SetLocalEulerAngles(engine::Vector3::Zero());
  }
  holder->SetLocalScale(engine::Vector3::One());
  // The outfit is the player's own, unchanged: the jewel is seen on the pickup, and its type
  // serves only to choose the pose.
  SetExtension(state, useCase, item->GetItemType());
}

void ShopShowRoomCharacterManager::SetBonusJewelState() {
  // The same pose as CollectableJewelOfferUi, set without dressing her.
  if (ShowRoomAnimationManager* poses = AnimationController.Get())
    poses->SetAnimationState(ShowRoomAnimationManager::RewardedAnimState::CollectableItemJewel);
}

}  // namespace pruxa
