#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/wardrobe/MeshData.h"

namespace pruxa {

// The record of one body item (a model skin): her mesh, skin, poses and where every accessory and hair sits on her.
class BodyMeshData : public engine::DataAsset {
  ENGINE_TYPE(BodyMeshData)
 public:
  using Positions = std::vector<AccessoryCharacterGroupPositionData>;

  pruxa::ItemId ItemId = ItemId::EMPTY;
  bool IsMale = false;
  engine::ResRef<engine::Mesh> TargetMesh;
  std::vector<engine::ResRef<engine::Material>> MeshMaterials;
  engine::ResRef<engine::Material> SkinMaterial;
  // Entry 0 is the skin of left-side shoe meshes, entry 1 of right-side ones.
  std::vector<engine::ResRef<engine::Material>> SkinMaterials;
  float HandOpening = 0;
  std::string InGameAnimator, ShowRoomAnimator;  // animator controller paths
  // Shared, not copied, by the campaign override's records.
  std::shared_ptr<Positions> AccessoryPositionData = std::make_shared<Positions>();
  std::shared_ptr<Positions> HairPositionData = std::make_shared<Positions>();
  std::shared_ptr<std::vector<pruxa::CustomAccessoryMeshData>> CustomAccessoryMeshData =
      std::make_shared<std::vector<pruxa::CustomAccessoryMeshData>>();
  pruxa::ItemId DefaultHair = ItemId::EMPTY;

  // Editor action: SkinMaterials := [SkinMaterial, the old entry 1 when there was one, else SkinMaterial].
  void TransferSkinMaterialToList();
};

}  // namespace pruxa

namespace engine {
// A list shared between a body record and the campaign override's copies reads and writes as the list itself.
template <class T>
struct JsonAdapter<std::shared_ptr<std::vector<T>>> {
  static nlohmann::ordered_json Write(const std::shared_ptr<std::vector<T>>& p) {
    json_detail::Writer w;
    return p ? json_detail::Write(*p, w) : nlohmann::ordered_json::array();
  }
  static void Read(const nlohmann::json& j, std::shared_ptr<std::vector<T>>& p) {
    p = std::make_shared<std::vector<T>>();
    json_detail::Reader r;
    json_detail::Read(j, *p, r);
  }
};
}  // namespace engine

namespace pruxa {
ENGINE_JSON(BodyMeshData, ItemId, IsMale, TargetMesh, MeshMaterials, SkinMaterial, SkinMaterials, HandOpening,
            InGameAnimator, ShowRoomAnimator, AccessoryPositionData, HairPositionData, CustomAccessoryMeshData,
            DefaultHair)
}  // namespace pruxa
