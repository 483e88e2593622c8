/*
 * Loads wardrobe records on demand and keeps them in one cache keyed by item id. The four getters
 * differ only in record type and in the list that maps ids to resource paths; all go through
 * LoadResource, which tries the cache first. The release methods unload records and forget them,
 * so the next request loads them afresh. Record pointers handed out earlier must not be used after
 * a release.
 */
#include "game/shop/wardrobe/MeshResourceDataStore.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/shop/wardrobe/BodyMeshData.h"

namespace pruxa {

engine::DataAsset* MeshResourceDataStore::GetMeshResourceFromCache(ItemId itemId) const {
  auto it = _meshResourceCache.find(static_cast<int>(itemId));
  return it == _meshResourceCache.end() ? nullptr : it->second.Get();
}

template <class T>
T* MeshResourceDataStore::LoadMeshResource(const MeshResourceSerializable& entry) {
  return engine::Resources::Load<T>(entry.ResourcePath);
}

template <class T>
T* MeshResourceDataStore::LoadResource(ItemId itemId, const engine::ResRef<MeshResourceList>& list) {
  // An entry whose reference now reads null counts as a miss, so the record is loaded again and
  // replaces it.
  if (engine::DataAsset* cached = GetMeshResourceFromCache(itemId)) {
    // Item ids are unique across kinds; a record of another kind under this id reads as none.
    return dynamic_cast<T*>(cached);
  }
  const MeshResourceList* resources = list.Get();
  // No list assigned for this kind reads the same as an unknown item: null.
  if (!resources) return nullptr;
  for (const MeshResourceSerializable& entry : resources->MeshResourceSerializableList) {
    if (entry.ItemId != itemId) continue;
    T* record = LoadMeshResource<T>(entry);
    // A failed load is not cached, so the next request tries again. The first entry with the id
    // decides the result, and later duplicates are not tried.
    if (record) _meshResourceCache[static_cast<int>(entry.ItemId)] = record;
    return record;
  }
  return nullptr;
}

BodyMeshData* MeshResourceDataStore::GetBodyMeshData(ItemId itemId) {
  return LoadResource<BodyMeshData>(itemId, BodyMeshList);
}
HeelGroupMeshData* MeshResourceDataStore::GetGroupHeelMeshData(ItemId itemId) {
  return LoadResource<HeelGroupMeshData>(itemId, HeelGroupMeshList);
}
ItemGroupMeshData* MeshResourceDataStore::GetJewelryData(ItemId itemId) {
  return LoadResource<ItemGroupMeshData>(itemId, JewelMeshList);
}
HairGroupMeshData* MeshResourceDataStore::GetHairMeshData(ItemId itemId) {
  return LoadResource<HairGroupMeshData>(itemId, HairMeshList);
}

int MeshResourceDataStore::ReleaseAllMemory() {
  int count = 0;
  for (auto& [id, record] : _meshResourceCache) {
    if (engine::DataAsset* r = record.Get()) engine::Resources::UnloadAsset(*r);
    // Counts cache entries, including those whose record is already gone: three entries with one
    // dead reference still return 3.
    ++count;
  }
  _meshResourceCache.clear();
  return count;
}

bool MeshResourceDataStore::ReleaseMemory(ItemId itemId) {
  auto it = _meshResourceCache.find(static_cast<int>(itemId));
  if (it == _meshResourceCache.end()) return false;
  // Unloading comes before the erase, which ends the iterator's validity. An entry with a dead
  // reference is still removed and returns true.
  if (engine::DataAsset* r = it->second.Get()) engine::Resources::UnloadAsset(*r);
  _meshResourceCache.erase(it);
  return true;
}

}  // namespace pruxa
