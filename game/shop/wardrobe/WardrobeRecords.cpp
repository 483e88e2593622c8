/*
 * Finds jewel offer poses by item id and fills a body's skin material list.
 */
#include "game/shop/wardrobe/WardrobeRecords.h"

#include "game/shop/wardrobe/BodyMeshData.h"

namespace pruxa {

const JewelOfferMeshData* JewelOfferMeshDataList::Find(pruxa::ItemId id) const {
  for (const JewelOfferMeshData& d : _jewelOfferMeshData)
    if (d.ItemId == id) return &d;
  return nullptr;
}

void BodyMeshData::TransferSkinMaterialToList() {
  // An existing second material is kept, otherwise the first is repeated.
  engine::ResRef<engine::Material> second = SkinMaterials.size() > 1 ? SkinMaterials[1] : SkinMaterial;
  SkinMaterials = {SkinMaterial, second};
}

}  // namespace pruxa
