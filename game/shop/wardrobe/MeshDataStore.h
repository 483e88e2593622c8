#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

class BodyMeshData;
class HeelGroupMeshData;
class ItemGroupMeshData;
class HairGroupMeshData;

// The source of wardrobe item records.
class MeshDataStore : public engine::Component {
  ENGINE_TYPE(MeshDataStore)
 public:
  virtual BodyMeshData* GetBodyMeshData(ItemId itemId) = 0;
  virtual HeelGroupMeshData* GetGroupHeelMeshData(ItemId itemId) = 0;
  // A JewelryMeshData where the record is one (hats).
  virtual ItemGroupMeshData* GetJewelryData(ItemId itemId) = 0;
  virtual HairGroupMeshData* GetHairMeshData(ItemId itemId) = 0;
  // Unloads every cached record; how many.
  virtual int ReleaseAllMemory() = 0;
  // Unloads one cached record; false when it is not cached.
  virtual bool ReleaseMemory(ItemId itemId) = 0;
};

}  // namespace pruxa
