/*
 * Shows one jewel offer on the pickup by copying meshes, materials and poses from its record.
 * CheckItemId looks the record up in the offer manager's list and passes it to SetMeshData, which
 * dresses this object and then the second side. Both sides share the record's mesh and materials
 * but have their own poses.
 */
#include "game/shop/wardrobe/JewelExtension.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "game/economy/CollectableOfferManager.h"

namespace pruxa {

namespace {
std::string NameOf(const engine::Object* o) { return o ? o->Name() : std::string("null"); }

void Dress(engine::MeshFilter* filter, engine::MeshRenderer* renderer, const MeshData& record) {
  if (filter) filter->SetSharedMesh(record.TargetMesh.Get());
  if (!renderer) return;
  std::vector<engine::AssetHandle<engine::Material>> materials;
  // Keeps the record's order, since each material belongs to the submesh at the same index.
  for (const auto& m : record.MeshMaterials) materials.emplace_back(m.Get());
  renderer->SetSharedMaterials(std::move(materials));
}
}  // namespace

void JewelExtension::Awake() { Find(); }

void JewelExtension::Find() {
  // Runs once, so OtherSide has to be assigned before the first call; the second side's renderers
  // are not looked up again.
  if (found_) return;
  found_ = true;
  meshFilter_ = GetComponent<engine::MeshFilter>();
  renderer_ = GetComponent<engine::MeshRenderer>();
  if (engine::GameObject* other = OtherSide.Get()) {
    otherFilter_ = other->GetComponent<engine::MeshFilter>();
    otherRenderer_ = other->GetComponent<engine::MeshRenderer>();
  }
}

void JewelExtension::CheckItemId(ItemId itemId) {
  CollectableOfferManager* offers = CollectableOfferManager::Instance.Get();
  const JewelOfferMeshDataList* list = offers ? offers->JewelOfferMeshDataList.Get() : nullptr;
  // A missing manager, a missing list and an unknown item all arrive as a null record.
  SetMeshData(list ? list->Find(itemId) : nullptr);
}

void JewelExtension::SetMeshData(const JewelOfferMeshData* record) {
  Find();
  if (!record) engine::Log::Error("MeshData is NULL");
  engine::Log::Warning(engine::Format("SetMeshDataState {0}:{1}:{2}:{3}:{4}", NameOf(meshFilter_.Get()),
                                      NameOf(otherFilter_.Get()), NameOf(OtherSide.Get()), NameOf(renderer_.Get()),
                                      NameOf(otherRenderer_.Get())));
  // Without a record the pickup keeps the mesh and pose it had; only the log lines are written.
  if (!record) return;
  Dress(meshFilter_.Get(), renderer_.Get(), *record);
  engine::Transform& t = *transform();
  t.SetLocalPosition(record->position);
  // The rotation is set in world space while position and scale are local, so the record's angles
  // do not add to the parent's turn.
  t.SetEulerAngles(record->rotation);
  t.SetLocalScale(record->scale);
  engine::GameObject* other = OtherSide.Get();
  if (!other) return;
  // A single jewel hides the second side, so one left by an earlier pair does not stay visible. A
  // later pair switches it on again before dressing it.
  if (!record->isTwoSided) {
    other->SetActive(false);
    return;
  }
  other->SetActive(true);
  Dress(otherFilter_.Get(), otherRenderer_.Get(), *record);
  other->transform()->SetLocalPosition(record->position2);
  other->transform()->SetEulerAngles(record->rotation2);
  other->transform()->SetLocalScale(record->scale2);
}

}  // namespace pruxa
