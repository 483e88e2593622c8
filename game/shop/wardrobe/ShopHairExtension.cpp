/*
 * Builds the hair object from three ids that arrive in separate calls and in no fixed order. Each
 * setter stores its id and calls Wear once Known sees all three, so a later change of body, hat or
 * style builds the hair anew. Wear replaces the old object, poses the new one for the body and
 * switches its parts by the hat.
 */
#include "game/shop/wardrobe/ShopHairExtension.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "game/shop/wardrobe/HairDataExtension.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"

namespace pruxa {

void ShopHairExtension::Awake() { Collect(); }

void ShopHairExtension::Collect() {
  if (collected_) return;
  collected_ = true;
  for (BoneHolder* holder : gameObject()->GetComponentsInChildren<BoneHolder>(true)) {
    if (holder->Type != TypeId) continue;
    _boneHolders.emplace_back(holder);
    // The first parent holder found carries the hair. Its local offset and rotation are cleared,
    // so the pose applied in Wear is not shifted by them.
    if (!_parentBoneHolder && holder->Parent) {
      _parentBoneHolder = holder;
      holder->transform()->SetLocalPosition(engine::Vector3::Zero());
      holder->transform()->SetLocalRotation(engine::Quaternion::Identity());
    }
  }
}

// Id 0 stands for not told yet, so a character without a hat still needs a nonzero hat id before
// hair appears.
bool ShopHairExtension::Known() const {
  return static_cast<int>(_bodyId) != 0 && static_cast<int>(_jewelryId) != 0 && static_cast<int>(_hairId) != 0;
}

void ShopHairExtension::CheckItemId(pruxa::ItemId hairId) {
  _hairId = hairId;
  if (Known()) Wear();
}

void ShopHairExtension::OnUpdateBody(pruxa::ItemId bodyId) {
  _bodyId = bodyId;
  if (Known()) Wear();
}

void ShopHairExtension::OnUpdateJewelry(pruxa::ItemId jewelryId) {
  _jewelryId = jewelryId;
  if (Known()) Wear();
}

void ShopHairExtension::Wear() {
  Collect();
  ShopExtensionMeshManager* meshes = ShopExtensionMeshManager::Instance.Get();
  MeshDataStore* store = meshes ? meshes->GetMeshDataStore() : nullptr;
  const HairGroupMeshData* record = store ? store->GetHairMeshData(_hairId) : nullptr;
  const std::vector<AccessoryPositionData>* positions = meshes ? meshes->GetHairPositionData(_hairId, _bodyId) : nullptr;
  const HairCloseData* close = meshes ? meshes->GetHairOpenCloseData(_jewelryId) : nullptr;
  // Tested before the old hair is destroyed, so a failed lookup keeps it. EmptyHair needs a record
  // and positions too, or the old hair stays on.
  if (!record || !positions) {
    engine::Log::Error(engine::Format("Null item {0} on body {1}", static_cast<int>(_hairId), static_cast<int>(_bodyId)));
    return;
  }
  if (engine::GameObject* old = _currentHair.Get()) engine::Destroy(*old);
  _currentHair = nullptr;
  if (_hairId == ItemId::EmptyHair) return;
  BoneHolder* parent = _parentBoneHolder.Get();
  const engine::Template* tpl = engine::Resources::Load<engine::Template>(record->HairTemplate);
  // The old hair is already gone here, so a missing template or holder leaves the head bare.
  if (!parent || !tpl) {
    engine::Log::Warning(engine::Format("Hair {0} has no {1}; none is worn", static_cast<int>(_hairId),
                                        parent ? "template" : "parent holder"));
    return;
  }
  engine::GameObject* hair = engine::Instantiate(*tpl, parent->transform());
  ++builds_;
  _currentHair = hair;
  hair->SetActive(true);
  // The first position not marked as a child poses the root of the hair; without one the
  // template's own pose remains.
  auto pose = std::find_if(positions->begin(), positions->end(), [](const AccessoryPositionData& p) { return !p.IsChild; });
  if (pose != positions->end())
    pose->TransformSerializable.ApplyLocal(*hair->transform());
  else
    engine::Log::Warning(engine::Format("Hair {0} has no parent pose on body {1}", static_cast<int>(_hairId),
                                        static_cast<int>(_bodyId)));
  const bool closes = close && !close->CloseData.empty();
  for (HairDataExtension* part : hair->GetComponentsInChildren<HairDataExtension>(true)) {
    const bool hidden =
        closes && std::find(close->CloseData.begin(), close->CloseData.end(), part->HairPart) != close->CloseData.end();
    // Set both ways, whatever the template's state. If the hat closes two of four parts, those two
    // go off and the other two on; without close data all are shown.
    part->gameObject()->SetActive(!hidden);
  }
}

}  // namespace pruxa
