#pragma once
#include <unordered_map>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/Ref.h"
#include "game/shop/wardrobe/MeshDataStore.h"
#include "game/shop/wardrobe/WardrobeRecords.h"

namespace pruxa {

// Loads item records from the packed resources on first use and keeps them in one cache for all four kinds.
class MeshResourceDataStore : public MeshDataStore {
  ENGINE_TYPE(MeshResourceDataStore)
 public:
  engine::ResRef<MeshResourceList> HeelGroupMeshList, BodyMeshList, JewelMeshList, HairMeshList;

  BodyMeshData* GetBodyMeshData(ItemId itemId) override;
  HeelGroupMeshData* GetGroupHeelMeshData(ItemId itemId) override;
  ItemGroupMeshData* GetJewelryData(ItemId itemId) override;
  HairGroupMeshData* GetHairMeshData(ItemId itemId) override;
  // A release also drops the cache entry, so the next lookup loads the record again with its meshes.
  int ReleaseAllMemory() override;
  bool ReleaseMemory(ItemId itemId) override;

  engine::DataAsset* GetMeshResourceFromCache(ItemId itemId) const;

 private:
  template <class T>
  T* LoadResource(ItemId itemId, const engine::ResRef<MeshResourceList>& list);
  template <class T>
  T* LoadMeshResource(const MeshResourceSerializable& entry);

  std::unordered_map<int, engine::Ref<engine::DataAsset>> _meshResourceCache;
};

}  // namespace pruxa
