#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/DSManager.h"
#include "game/shop/wardrobe/MeshData.h"

namespace pruxa {

// The record of one heel item: a shoe mesh per side and part; a flat heel moves the feet and the body.
class HeelGroupMeshData : public engine::DataAsset {
  ENGINE_TYPE(HeelGroupMeshData)
 public:
  pruxa::ItemId ItemId = ItemId::EMPTY;
  bool ShortHeel = false;
  std::vector<pruxa::HeelMeshData> HeelMeshData;
};
ENGINE_JSON(HeelGroupMeshData, ItemId, ShortHeel, HeelMeshData)

// The record of one accessory item (bag, necklace, bracelet): its meshes, each for one holder.
class ItemGroupMeshData : public engine::DataAsset {
  ENGINE_TYPE(ItemGroupMeshData)
 public:
  pruxa::ItemId ItemId = ItemId::EMPTY;
  std::vector<ItemMeshData> MeshData;
};
ENGINE_JSON(ItemGroupMeshData, ItemId, MeshData)

// A hat's record: an accessory record that also says which hair parts it hides.
class JewelryMeshData : public ItemGroupMeshData {
  ENGINE_TYPE(JewelryMeshData)
 public:
  std::vector<pruxa::HairCloseData> HairCloseData;
};
ENGINE_JSON_DERIVED(JewelryMeshData, ItemGroupMeshData, HairCloseData)

// The record of one hair item: the template of the hair style (a path).
class HairGroupMeshData : public engine::DataAsset {
  ENGINE_TYPE(HairGroupMeshData)
 public:
  pruxa::ItemId ItemId = ItemId::EMPTY;
  std::string HairTemplate;
};
ENGINE_JSON(HairGroupMeshData, ItemId, HairTemplate)

struct MeshResourceSerializable {
  pruxa::ItemId ItemId = ItemId::EMPTY;
  std::string ResourcePath;
};
ENGINE_JSON(MeshResourceSerializable, ItemId, ResourcePath)

// Item id -> path of the item's record among the packed resources.
class MeshResourceList : public engine::DataAsset {
  ENGINE_TYPE(MeshResourceList)
 public:
  std::vector<MeshResourceSerializable> MeshResourceSerializableList;
};
ENGINE_JSON(MeshResourceList, MeshResourceSerializableList)

// The poses of every item the in-level jewel pickup can offer.
class JewelOfferMeshDataList : public engine::DataAsset {
  ENGINE_TYPE(JewelOfferMeshDataList)
 public:
  std::vector<JewelOfferMeshData> _jewelOfferMeshData;
  const JewelOfferMeshData* Find(pruxa::ItemId id) const;
};
ENGINE_JSON(JewelOfferMeshDataList, _jewelOfferMeshData)

struct DirectSalesBodyMeshSerializable {
  pruxa::DSType DSType = DSType::None;
  pruxa::ItemId ItemId = ItemId::EMPTY;
  engine::ResRef<engine::Mesh> BodyMesh;
  std::vector<engine::ResRef<engine::Material>> MaterialList;
};
ENGINE_JSON(DirectSalesBodyMeshSerializable, DSType, ItemId, BodyMesh, MaterialList)

// A campaign's look of a body: another mesh and materials while that campaign runs.
class DirectSalesBodyMeshHolder : public engine::DataAsset {
  ENGINE_TYPE(DirectSalesBodyMeshHolder)
 public:
  std::vector<DirectSalesBodyMeshSerializable> DirectSalesBodyMeshList;
};
ENGINE_JSON(DirectSalesBodyMeshHolder, DirectSalesBodyMeshList)

// Where the wardrobe's shipped records live.
struct WardrobePaths {
  static constexpr const char* kBodyList = "Wardrobe/BodyMeshList";
  static constexpr const char* kHeelList = "Wardrobe/HeelGroupMeshList";
  static constexpr const char* kJewelList = "Wardrobe/JewelMeshList";
  static constexpr const char* kHairList = "Wardrobe/HairMeshList";
  static constexpr const char* kJewelOffers = "Wardrobe/JewelOfferMeshDataList";
  static constexpr const char* kDirectSalesBodies = "Wardrobe/DirectSalesBodyMeshHolder";
};

}  // namespace pruxa
