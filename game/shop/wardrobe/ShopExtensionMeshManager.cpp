/*
 * Looks up wardrobe records in the linked store and returns null when the store or the record is
 * missing. Body lookups can swap in a campaign look, while position lookups read the store's body
 * record directly. Apart from the campaign copy, results point into records the store owns, so
 * callers must neither delete them nor hold them across a release.
 */
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"

#include "game/core/GameConstants.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

namespace {
// The store's own record, not owned by the pointer handed out.
std::shared_ptr<BodyMeshData> Borrow(BodyMeshData* record) {
  // The empty deleter lets a stored record share one return type with a fresh copy without being
  // freed when the last pointer goes.
  return record ? std::shared_ptr<BodyMeshData>(record, [](BodyMeshData*) {}) : nullptr;
}
}  // namespace

void ShopExtensionMeshManager::Awake() { ClaimInstance(this, Instance); }

// The campaign look needs a running campaign, a base record, the override list and an entry that
// matches both campaign and body; if one is lacking, the plain record is returned. The first
// matching entry wins. A copy is built on each such call, so two calls for one body give different
// pointers.
std::shared_ptr<BodyMeshData> ShopExtensionMeshManager::GetBodyMeshData(ItemId itemId) {
  pruxa::MeshDataStore* store = MeshDataStore.Get();
  BodyMeshData* record = store ? store->GetBodyMeshData(itemId) : nullptr;
  const DSType campaign = GameConstants::DIRECT_SALES_TYPE();
  if (campaign == DSType::None || !record) return Borrow(record);
  const DirectSalesBodyMeshHolder* holder = DirectSalesBodyMeshOverrideSo.Get();
  if (!holder) return Borrow(record);
  for (const DirectSalesBodyMeshSerializable& entry : holder->DirectSalesBodyMeshList)
    if (entry.DSType == campaign && entry.ItemId == itemId) return GetDirectSalesMeshSo(*record, entry);
  return Borrow(record);
}

// Takes the mesh and materials from the campaign entry and the rest from the default record, which
// stays unchanged. A field added to BodyMeshData must be copied here too, or it keeps its default
// value while a campaign dresses the body.
std::shared_ptr<BodyMeshData> ShopExtensionMeshManager::GetDirectSalesMeshSo(
    const BodyMeshData& defaultSo, const DirectSalesBodyMeshSerializable& entry) {
  auto so = std::make_shared<BodyMeshData>();
  so->ItemId = defaultSo.ItemId;
  so->IsMale = defaultSo.IsMale;
  so->SkinMaterial = defaultSo.SkinMaterial;
  so->SkinMaterials = defaultSo.SkinMaterials;
  so->HandOpening = defaultSo.HandOpening;
  so->InGameAnimator = defaultSo.InGameAnimator;
  so->ShowRoomAnimator = defaultSo.ShowRoomAnimator;
  so->AccessoryPositionData = defaultSo.AccessoryPositionData;
  so->HairPositionData = defaultSo.HairPositionData;
  so->CustomAccessoryMeshData = defaultSo.CustomAccessoryMeshData;
  so->DefaultHair = defaultSo.DefaultHair;
  so->TargetMesh = entry.BodyMesh;
  so->MeshMaterials = entry.MaterialList;
  return so;
}

HeelGroupMeshData* ShopExtensionMeshManager::GetGroupMeshData(ItemId itemId) {
  pruxa::MeshDataStore* store = MeshDataStore.Get();
  return store ? store->GetGroupHeelMeshData(itemId) : nullptr;
}

const HeelMeshData* ShopExtensionMeshManager::GetHeelMeshData(ItemId itemId, Part part, Direction direction) {
  const HeelGroupMeshData* group = GetGroupMeshData(itemId);
  if (!group) return nullptr;
  for (const HeelMeshData& entry : group->HeelMeshData)
    if (entry.Side == direction && entry.HeelPart == part) return &entry;
  return nullptr;
}

ItemGroupMeshData* ShopExtensionMeshManager::GetJewelryData(ItemId itemId) {
  pruxa::MeshDataStore* store = MeshDataStore.Get();
  return store ? store->GetJewelryData(itemId) : nullptr;
}

HairGroupMeshData* ShopExtensionMeshManager::GetHairData(ItemId itemId) {
  pruxa::MeshDataStore* store = MeshDataStore.Get();
  return store ? store->GetHairMeshData(itemId) : nullptr;
}

// Finds the positions of one item on one body. Null means that the body, its list or the item's
// group is absent; a group without positions gives an empty list instead, which callers do not
// treat as missing. The campaign copy carries the same lists, so bypassing it loses nothing.
const std::vector<AccessoryPositionData>* ShopExtensionMeshManager::PositionsOf(ItemId itemId, ItemId bodyId, bool hair) {
  pruxa::MeshDataStore* store = MeshDataStore.Get();
  const BodyMeshData* body = store ? store->GetBodyMeshData(bodyId) : nullptr;
  if (!body) return nullptr;
  const auto& lists = hair ? body->HairPositionData : body->AccessoryPositionData;
  if (!lists) return nullptr;
  for (const AccessoryCharacterGroupPositionData& group : *lists)
    if (group.ItemId == itemId) return &group.positionData;
  return nullptr;
}

const std::vector<AccessoryPositionData>* ShopExtensionMeshManager::GetJewelryPositionData(ItemId itemId, ItemId bodyId) {
  return PositionsOf(itemId, bodyId, false);
}

const std::vector<AccessoryPositionData>* ShopExtensionMeshManager::GetHairPositionData(ItemId itemId, ItemId bodyId) {
  return PositionsOf(itemId, bodyId, true);
}

const HairCloseData* ShopExtensionMeshManager::GetHairOpenCloseData(ItemId jewelryId) {
  // The cast gives null both for a missing record and for jewelry of another record type, so such
  // items hide no hair.
  const auto* hat = dynamic_cast<const JewelryMeshData*>(GetJewelryData(jewelryId));
  if (!hat) return nullptr;
  for (const HairCloseData& close : hat->HairCloseData)
    if (close.ItemId == jewelryId) return &close;
  return nullptr;
}

}  // namespace pruxa
