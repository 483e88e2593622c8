#pragma once
#include <memory>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/wardrobe/BodyMeshData.h"
#include "game/shop/wardrobe/MeshDataStore.h"
#include "game/shop/wardrobe/WardrobeRecords.h"

namespace pruxa {

// The scene's way to the wardrobe records, with the campaign look of a body.
class ShopExtensionMeshManager : public engine::Component {
  ENGINE_TYPE(ShopExtensionMeshManager)
 public:
  static inline engine::Ref<ShopExtensionMeshManager> Instance;

  engine::Ref<pruxa::MeshDataStore> MeshDataStore;
  engine::ResRef<DirectSalesBodyMeshHolder> DirectSalesBodyMeshOverrideSo;

  void Awake() override;

  pruxa::MeshDataStore* GetMeshDataStore() const { return MeshDataStore.Get(); }
  // The body record; while a campaign runs that re-dresses this body, a fresh copy with the campaign's mesh.
  std::shared_ptr<BodyMeshData> GetBodyMeshData(ItemId itemId);
  HeelGroupMeshData* GetGroupMeshData(ItemId itemId);
  const HeelMeshData* GetHeelMeshData(ItemId itemId, Part part, Direction direction);
  static std::shared_ptr<BodyMeshData> GetDirectSalesMeshSo(const BodyMeshData& defaultSo,
                                                            const DirectSalesBodyMeshSerializable& entry);
  ItemGroupMeshData* GetJewelryData(ItemId itemId);
  const std::vector<AccessoryPositionData>* GetJewelryPositionData(ItemId itemId, ItemId bodyId);
  HairGroupMeshData* GetHairData(ItemId itemId);
  const std::vector<AccessoryPositionData>* GetHairPositionData(ItemId itemId, ItemId bodyId);
  const HairCloseData* GetHairOpenCloseData(ItemId jewelryId);

 private:
  const std::vector<AccessoryPositionData>* PositionsOf(ItemId itemId, ItemId bodyId, bool hair);
};

}  // namespace pruxa
