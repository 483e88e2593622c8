/*
 * Fills and empties one mesh slot. Both SetMeshData overloads end in Put, which takes the slot
 * only when it is free and then sets mesh, materials and local pose. Shape keys decide which
 * renderer is dressed: with keys the skinned one, without them the plain filter and renderer.
 * Emptying is split by what the slot holds, so ordinary items and a body's fixed accessories can
 * be cleared separately.
 */
#include "game/shop/wardrobe/BoneHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace pruxa {

namespace {
std::vector<engine::AssetHandle<engine::Material>> Handles(const std::vector<engine::ResRef<engine::Material>>& list) {
  std::vector<engine::AssetHandle<engine::Material>> out;
  out.reserve(list.size());
  for (const auto& m : list) out.emplace_back(m.Get());
  return out;
}
}  // namespace

void BoneHolder::Awake() { Find(); }

void BoneHolder::Find() {
  // The lookup runs once, whether or not it finds anything. Put and ResetMesh call it too, so they
  // also work on a holder that has not woken yet.
  if (found_) return;
  found_ = true;
  meshFilter_ = GetComponent<engine::MeshFilter>();
  renderer_ = GetComponent<engine::MeshRenderer>();
  skinnedRenderer_ = GetComponent<engine::SkinnedMeshRenderer>();
  _isSkinnedMeshRendererNotNull = skinnedRenderer_.Get() != nullptr;
}

void BoneHolder::Put(const ItemMeshData& meshData, const TransformSerializable& pose,
                     const std::vector<ShapeKeyValue>* keys) {
  Find();
  // The first mesh wins: a later one is dropped along with its pose until ResetMesh frees the
  // slot.
  if (_inUse) return;
  _inUse = true;
  // Set only after the slot is taken, so a refused accessory cannot mark another item's slot as
  // fixed.
  if (dynamic_cast<const CustomAccessoryMeshData*>(&meshData)) _isCustomAccessory = true;
  // A null list and an empty one mean the same: no blend shapes, so the plain renderer is used.
  if (!keys || keys->empty()) {
    if (auto* filter = meshFilter_.Get()) filter->SetSharedMesh(meshData.TargetMesh.Get());
    if (auto* r = renderer_.Get()) r->SetSharedMaterials(Handles(meshData.MeshMaterials));
  } else if (auto* skinned = skinnedRenderer_.Get()) {
    skinned->SetSharedMesh(meshData.TargetMesh.Get());
    skinned->SetSharedMaterials(Handles(meshData.MeshMaterials));
    for (const ShapeKeyValue& key : *keys) skinned->SetBlendShapeWeight(key.Index, key.Value);
  }
  pose.ApplyLocal(*transform());
}

void BoneHolder::SetMeshData(const ItemMeshData& meshData, const TransformSerializable& transformSerializable) {
  Put(meshData, transformSerializable, nullptr);
}

void BoneHolder::SetMeshData(const ItemMeshData& meshData, const AccessoryPositionData& positionData) {
  Put(meshData, positionData.TransformSerializable, &positionData.ShapeKeyValues);
}

void BoneHolder::Clean() {
  if (!_isCustomAccessory) ResetMesh();
}

void BoneHolder::ResetMesh() {
  Find();
  _inUse = false;
  if (auto* skinned = skinnedRenderer_.Get()) {
    // The weights go back to 0 while the mesh is still set, because the number of shapes is read
    // from it. Otherwise the next mesh could start with the last item's weights.
    if (engine::Mesh* mesh = skinned->SharedMesh())
      for (int i = 0; i < mesh->BlendShapeCount(); ++i) skinned->SetBlendShapeWeight(i, 0);
    skinned->SetSharedMesh(nullptr);
    skinned->SetSharedMaterials({});
  } else {
    if (auto* filter = meshFilter_.Get()) filter->SetSharedMesh(nullptr);
    if (auto* r = renderer_.Get()) r->SetSharedMaterials({});
  }
}

void BoneHolder::CleanCustomItems() {
  // Leaves ordinary items alone, the reverse of Clean. The mark is dropped with the mesh, so the
  // next item in this slot can be removed by Clean again.
  if (!_isCustomAccessory) return;
  ResetMesh();
  _isCustomAccessory = false;
}

engine::Mesh* BoneHolder::CurrentMesh() const {
  if (auto* skinned = skinnedRenderer_.Get()) return skinned->SharedMesh();
  auto* filter = meshFilter_.Get();
  return filter ? filter->SharedMesh() : nullptr;
}

engine::Material* BoneHolder::CurrentMaterial() const {
  if (auto* skinned = skinnedRenderer_.Get()) return skinned->SharedMaterial();
  auto* r = renderer_.Get();
  return r ? r->SharedMaterial() : nullptr;
}

}  // namespace pruxa
