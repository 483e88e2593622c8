/*
 * Gives one piece of a heel stack the mesh of the worn heel. CheckItemId records the id and
 * fetches the heel's group, and SetMeshFromSO picks the entry for this piece's side and part. If
 * either is missing, a warning is logged and the old look stays.
 */
#include "game/shop/wardrobe/ShopExtensionHeelPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"

namespace pruxa {

void ShopExtensionHeelPart::Awake() {
  meshFilter_ = GetComponent<engine::MeshFilter>();
  renderer_ = GetComponent<engine::MeshRenderer>();
}

void ShopExtensionHeelPart::CheckItemId(pruxa::ItemId itemId) {
  ItemId = itemId;  // the piece stands for the worn heel even while its look is missing
  ShopExtensionMeshManager* meshes = ShopExtensionMeshManager::Instance.Get();
  HeelGroupMeshData* group = meshes ? meshes->GetGroupMeshData(itemId) : nullptr;
  if (!group) {
    engine::Log::Warning(engine::Format("Heel {0} has no record; the piece keeps its look", static_cast<int>(itemId)));
    return;
  }
  SetMeshFromSO(*group);
}

void ShopExtensionHeelPart::SetMeshFromSO(const HeelGroupMeshData& group) {
  for (const HeelMeshData& entry : group.HeelMeshData) {
    if (entry.Side != HeelDirection || entry.HeelPart != HeelPart) continue;
    // The group can arrive before Awake has run, so the component references are fetched here if
    // needed.
    if (!meshFilter_) Awake();
    if (auto* filter = meshFilter_.Get()) filter->SetSharedMesh(entry.TargetMesh.Get());
    // The entry's own materials give just the slot count: with three of them, the renderer gets
    // the separator three times.
    if (auto* r = renderer_.Get())
      r->SetSharedMaterials(std::vector<engine::AssetHandle<engine::Material>>(entry.MeshMaterials.size(),
                                                                               SeparatorMaterial.Get()));
    return;
  }
  engine::Log::Warning(engine::Format("Heel {0} has no {1} {2} mesh; the piece keeps its look",
                                      static_cast<int>(group.ItemId), engine::EnumName(HeelDirection),
                                      engine::EnumName(HeelPart)));
}

}  // namespace pruxa
