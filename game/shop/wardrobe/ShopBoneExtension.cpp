/*
 * Puts accessories on the bone holders below this object. CheckItemId looks up an item's meshes
 * and its positions for the current body, has ClearSlots free the holders, then lets Place pair
 * meshes with holders. The current body and the last item are remembered, so OnUpdateBody can wear
 * the same item again with the new body's positions. The fixed accessories of the body come last
 * and take holders that are still free.
 */
#include "game/shop/wardrobe/ShopBoneExtension.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/text/Format.h"
#include "game/core/GameConstants.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"

namespace pruxa {

namespace {
// After this reset ClearSlots has no outfit to ask for and falls back to the inventory's.
engine::StaticReset resetRequest([] { ShopBoneExtension::OutfitRequest = nullptr; });

ShopExtensionMeshManager* Meshes() { return ShopExtensionMeshManager::Instance.Get(); }

void NullItem(ItemId item, ItemId body) {
  engine::Log::Error(engine::Format("Null item {0} on body {1}", static_cast<int>(item), static_cast<int>(body)));
}
}  // namespace

void ShopBoneExtension::Awake() { Collect(); }

// Runs once, from whichever of Awake, CheckItemId or OnUpdateBody comes first, so dressing works
// before Awake. Holders added below later are not picked up.
void ShopBoneExtension::Collect() {
  if (collected_) return;
  collected_ = true;
  // Holders below whose type is one of the accessory types this part wears.
  for (BoneHolder* holder : gameObject()->GetComponentsInChildren<BoneHolder>(true))
    if (std::find(TypesOfItems.begin(), TypesOfItems.end(), holder->Type) != TypesOfItems.end())
      _boneHolders.emplace_back(holder);
}

bool ShopBoneExtension::CheckItemType(ItemType itemType) {
  return std::find(TypesOfItems.begin(), TypesOfItems.end(), itemType) != TypesOfItems.end();
}

bool ShopBoneExtension::IsEmptyItem(pruxa::ItemId itemId) const {
  return std::any_of(EmptyItems.begin(), EmptyItems.end(), [itemId](const ItemInfo& e) { return e.itemId == itemId; });
}

void ShopBoneExtension::CleanAll() {
  for (const engine::Ref<BoneHolder>& h : _boneHolders)
    if (BoneHolder* holder = h.Get()) holder->Clean();
}

void ShopBoneExtension::CheckItemId(pruxa::ItemId itemId) {
  Collect();
  // Stored before the lookups, so an item that has no positions on this body is tried again when
  // the body changes.
  _jewelryId = itemId;
  ShopExtensionMeshManager* meshes = Meshes();
  MeshDataStore* store = meshes ? meshes->GetMeshDataStore() : nullptr;
  const ItemGroupMeshData* record = store ? store->GetJewelryData(itemId) : nullptr;
  const std::vector<AccessoryPositionData>* positions = meshes ? meshes->GetJewelryPositionData(itemId, _bodyId) : nullptr;
  // Checked before ClearSlots, so an item that cannot be worn leaves the present accessories on.
  if (!record || !positions) {
    NullItem(itemId, _bodyId);
    return;
  }
  if (!ClearSlots(itemId)) return;
  Place(itemId, record->MeshData, *positions);
}

// Frees holders for the new item in one of two ways. In separated mode just the slots of the
// item's own type are cleaned; otherwise all holders are, and the connected items are put on
// again.
bool ShopBoneExtension::ClearSlots(pruxa::ItemId itemId) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (GameConstants::IsSeperated()) {
    const ItemSerializable* item = inventory ? inventory->GetItem(itemId) : nullptr;
    if (!item) {
      engine::Log::Warning(engine::Format("Item {0} has no type; its slots are not cleared", static_cast<int>(itemId)));
    } else {
      const ItemType type = item->GetItemType();
      // The empty item of a type doubles as the list of slots that type uses. If its record names
      // two bone and side pairs, the holders at those two are cleaned and accessories elsewhere
      // stay.
      auto empty = std::find_if(EmptyItems.begin(), EmptyItems.end(), [type](const ItemInfo& e) { return e.itemType == type; });
      MeshDataStore* store = Meshes() ? Meshes()->GetMeshDataStore() : nullptr;
      const ItemGroupMeshData* emptyRecord = empty != EmptyItems.end() && store ? store->GetJewelryData(empty->itemId) : nullptr;
      if (!emptyRecord) {
        engine::Log::Warning(engine::Format("No empty item record for type {0}; its slots are not cleared",
                                            engine::EnumName(type)));
      } else {
        for (const ItemMeshData& entry : emptyRecord->MeshData)
          for (const engine::Ref<BoneHolder>& h : _boneHolders)
            if (BoneHolder* holder = h.Get(); holder && holder->BonePart == entry.BonePart && holder->BoneSide == entry.Side)
              holder->Clean();
      }
    }
    // For an empty item the cleaning was the whole job, so nothing is placed.
    return !IsEmptyItem(itemId);
  }
  // A request that returns no value counts like no request, and without an inventory a default
  // outfit is tested.
  std::optional<UserActiveGameState> request = OutfitRequest ? OutfitRequest() : std::nullopt;
  UserActiveGameState outfit = request ? *request : inventory ? inventory->GetUserActiveGameState() : UserActiveGameState{};
  if (itemId == ItemId::ShopItem_000 && InventoryUtility::IsJewelsEmpty(outfit)) {
    CleanAll();
  } else if (IsEmptyItem(itemId)) {
    // Stops without cleaning, so an empty item of one type does not strip the accessories of the
    // others.
    return false;
  } else {
    CleanAll();
  }
  WearConnected(itemId);
  return true;
}

// Places the connected items directly instead of through CheckItemId, which would clear the
// holders again and overwrite _jewelryId. It runs before the main item is placed, so connected
// items get first choice of the free holders. One with a missing record or position list is logged
// and the rest still go on.
void ShopBoneExtension::WearConnected(pruxa::ItemId itemId) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ShopExtensionMeshManager* meshes = Meshes();
  if (!inventory || !meshes || !meshes->GetMeshDataStore()) return;
  for (pruxa::ItemId connected : inventory->GetConnectedItemsList(itemId)) {
    const ItemGroupMeshData* record = meshes->GetMeshDataStore()->GetJewelryData(connected);
    const std::vector<AccessoryPositionData>* positions = meshes->GetJewelryPositionData(connected, _bodyId);
    if (!record || !positions) {
      NullItem(connected, _bodyId);
      continue;
    }
    Place(connected, record->MeshData, *positions);
  }
}

void ShopBoneExtension::Place(pruxa::ItemId itemId, const std::vector<ItemMeshData>& meshes,
                              const std::vector<AccessoryPositionData>& positions) {
  // Meshes and positions are paired by index, so their order in the data matters. With three
  // meshes and two positions, indexes 0 and 1 are tried, then index 2 logs a warning and ends the
  // loop.
  for (size_t i = 0; i < meshes.size(); ++i) {
    if (i >= positions.size()) {
      engine::Log::Warning(engine::Format("Item {0} has no position {1} on body {2}", static_cast<int>(itemId),
                                          static_cast<int>(i), static_cast<int>(_bodyId)));
      break;
    }
    const ItemMeshData& entry = meshes[i];
    const bool shaped = !positions[i].ShapeKeyValues.empty();
    BoneHolder* target = nullptr;
    for (const engine::Ref<BoneHolder>& h : _boneHolders) {
      BoneHolder* holder = h.Get();
      // A parent holder takes an entry that is not a child, and the other way round, hence the
      // unequal test. A position with shape keys needs a skinned holder, one without them a plain
      // holder.
      if (holder && !holder->GetInUse() && holder->Parent != entry.IsChild && holder->BoneSide == entry.Side &&
          holder->BonePart == entry.BonePart && holder->IsSkinnedMesh() == shaped) {
        target = holder;
        break;
      }
    }
    if (!target) {
      engine::Log::Warning(engine::Format("No free holder for item {0} at {1} {2}", static_cast<int>(itemId),
                                          engine::EnumName(entry.Side), engine::EnumName(entry.BonePart)));
      // A mesh without a free holder is dropped, but later ones are still tried.
      continue;
    }
    target->SetMeshData(entry, positions[i]);
  }
}

void ShopBoneExtension::OnUpdateBody(pruxa::ItemId bodyId) {
  Collect();
  _bodyId = bodyId;
  // Positions depend on the body, so the item is worn again; id 0 means none has been given yet.
  if (static_cast<int>(_jewelryId) != 0) CheckItemId(_jewelryId);
  ApplyCustomAccessories();
}

// Uses the first free holder that matches, after the worn item has taken its own. Unlike in Place,
// the pose comes from the entry itself, skinned and plain holders are not told apart, and an entry
// without a holder is passed over silently.
void ShopBoneExtension::ApplyCustomAccessories() {
  for (const engine::Ref<BoneHolder>& h : _boneHolders)
    if (BoneHolder* holder = h.Get()) holder->CleanCustomItems();
  ShopExtensionMeshManager* meshes = Meshes();
  MeshDataStore* store = meshes ? meshes->GetMeshDataStore() : nullptr;
  const BodyMeshData* body = store ? store->GetBodyMeshData(_bodyId) : nullptr;
  if (!body || !body->CustomAccessoryMeshData) return;
  for (const CustomAccessoryMeshData& entry : *body->CustomAccessoryMeshData) {
    for (const engine::Ref<BoneHolder>& h : _boneHolders) {
      BoneHolder* holder = h.Get();
      if (holder && !holder->GetInUse() && holder->Parent != entry.IsChild && holder->BoneSide == entry.Side &&
          holder->BonePart == entry.BonePart) {
        holder->SetMeshData(entry, entry.TransformSerializable);
        break;
      }
    }
  }
}

}  // namespace pruxa
