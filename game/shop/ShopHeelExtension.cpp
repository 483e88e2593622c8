/*
 * Dresses one shoe slot, chosen by side and part, and puts the body's skin material into it.
 * CheckItemId finds the heel's record and hands it to SetMeshFromSO, while OnUpdateBody finds the
 * skin. Both end in ApplySkinMaterial and leave their half in a field, so heel and body can arrive
 * in either order.
 */
#include "game/shop/ShopHeelExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/shop/wardrobe/HeelPositionSwitcher.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"

namespace pruxa {

void ShopHeelExtension::Awake() {
  meshFilter_ = GetComponent<engine::MeshFilter>();
  renderer_ = GetComponent<engine::MeshRenderer>();
}

void ShopHeelExtension::SetMeshFromSO(const HeelGroupMeshData& group) {
  for (const HeelMeshData& entry : group.HeelMeshData) {
    if (entry.Side != HeelDirection || entry.HeelPart != HeelPart) continue;
    // Looks the components up here if a mesh is set before Awake has found them.
    if (!meshFilter_) Awake();
    if (auto* filter = meshFilter_.Get()) filter->SetSharedMesh(entry.TargetMesh.Get());
    if (auto* r = renderer_.Get()) {
      std::vector<engine::AssetHandle<engine::Material>> materials;
      for (const auto& m : entry.MeshMaterials) materials.emplace_back(m.Get());
      // The whole list is replaced, which drops a skin applied earlier, so ApplySkinMaterial has
      // to run after this.
      r->SetSharedMaterials(std::move(materials));
    }
    _skinMaterialIndex = entry.SkinMaterialIndex;
    ApplySkinMaterial();
    return;
  }
}

void ShopHeelExtension::CheckItemId(pruxa::ItemId itemId) {
  ItemId = itemId;  // the shoe stands for the worn heel even while its look is missing
  ShopExtensionMeshManager* meshes = ShopExtensionMeshManager::Instance.Get();
  HeelGroupMeshData* group = meshes ? meshes->GetGroupMeshData(itemId) : nullptr;
  // The slot's own entry is checked too, because SetMeshFromSO does nothing without a match and
  // the heel position would then change for a mesh that is not worn.
  if (!group || !meshes->GetHeelMeshData(itemId, HeelPart, HeelDirection)) {
    engine::Log::Warning(engine::Format("Heel {0} has no {1} {2} mesh; the shoe keeps its look", static_cast<int>(itemId),
                                        engine::EnumName(HeelDirection), engine::EnumName(HeelPart)));
    return;
  }
  SetMeshFromSO(*group);
  if (HeelPositionSwitcher* switcher = Switcher.Get()) switcher->SetHeelPosition(group->ShortHeel);
}

void ShopHeelExtension::OnUpdateBody(pruxa::ItemId bodyId) {
  ShopExtensionMeshManager* meshes = ShopExtensionMeshManager::Instance.Get();
  std::shared_ptr<BodyMeshData> body = meshes ? meshes->GetBodyMeshData(bodyId) : nullptr;
  if (!body) {
    engine::Log::Warning("Body mesh data is null.");
    return;
  }
  // Left reads skin 0 and the other side skin 1. A list too short for the index gives null, and
  // the shoe's materials then stay as they are.
  const size_t index = HeelDirection == Direction::Left ? 0 : 1;
  _skinMaterial = index < body->SkinMaterials.size() ? body->SkinMaterials[index].Get() : nullptr;
  engine::Log::Info(std::string("SkinMaterial set:") + (_skinMaterial ? _skinMaterial->Name() : std::string()));
  ApplySkinMaterial();
}

void ShopHeelExtension::ApplySkinMaterial() {
  engine::Material* skin = _skinMaterial.Get();
  engine::Renderer* r = renderer_.Get();
  if (_skinMaterialIndex == -1 || !skin || !r) return;
  std::vector<engine::AssetHandle<engine::Material>> materials = r->SharedMaterials();
  // With two materials, index 1 replaces the second and index 2 is refused.
  if (_skinMaterialIndex < 0 || static_cast<size_t>(_skinMaterialIndex) >= materials.size()) return;
  materials[static_cast<size_t>(_skinMaterialIndex)] = skin;
  r->SetSharedMaterials(std::move(materials));
}

}  // namespace pruxa
