#pragma once
#include <string>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/TransformSerializable.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/wardrobe/WardrobeEnums.h"

namespace pruxa {

// One mesh to put on one holder, with its materials in submesh order.
struct MeshData {
  engine::ResRef<engine::Mesh> TargetMesh;
  std::vector<engine::ResRef<engine::Material>> MeshMaterials;
  virtual ~MeshData() = default;
};
ENGINE_JSON(MeshData, TargetMesh, MeshMaterials)

// A mesh naming the holder that receives it: IsChild picks a holder whose Parent flag is false.
struct ItemMeshData : MeshData {
  Direction Side = Direction::Middle;
  Part BonePart = Part::Head;
  bool IsChild = true;
};
ENGINE_JSON_DERIVED(ItemMeshData, MeshData, Side, BonePart, IsChild)

// A fixed accessory of a body, worn whenever the body is, at its own pose.
struct CustomAccessoryMeshData : ItemMeshData {
  pruxa::TransformSerializable TransformSerializable;
};
ENGINE_JSON_DERIVED(CustomAccessoryMeshData, ItemMeshData, TransformSerializable)

struct HairMeshData : ItemMeshData {
  HairParts HairType = HairParts::Base;
};
ENGINE_JSON_DERIVED(HairMeshData, ItemMeshData, HairType)

// One shoe mesh of a heel; SkinMaterialIndex names the material slot that shows the body's skin (-1: none).
struct HeelMeshData : MeshData {
  Direction Side = Direction::Left;
  Part HeelPart = Part::Heel;
  int SkinMaterialIndex = -1;
};
ENGINE_JSON_DERIVED(HeelMeshData, MeshData, Side, HeelPart, SkinMaterialIndex)

// The pose of an item offered as the in-level jewel pickup, on the runway and in the showroom.
struct JewelOfferMeshData : MeshData {
  pruxa::ItemId ItemId = ItemId::EMPTY;
  bool isTwoSided = false;
  engine::Vector3 position, rotation, scale = engine::Vector3::One();
  engine::Vector3 position2, rotation2, scale2 = engine::Vector3::One();
  engine::Vector3 showroomPosition, showroomRotation, showroomScale = engine::Vector3::One();
  engine::Vector3 showroomPosition1, showroomRotation1, showroomScale1 = engine::Vector3::One();
  engine::Vector3 showroomPosition2, showroomRotation2, showroomScale2 = engine::Vector3::One();
};
ENGINE_JSON_DERIVED(JewelOfferMeshData, MeshData, ItemId, isTwoSided, position, rotation, scale, position2, rotation2,
                    scale2, showroomPosition, showroomRotation, showroomScale, showroomPosition1, showroomRotation1,
                    showroomScale1, showroomPosition2, showroomRotation2, showroomScale2)

struct ShapeKeyValue {
  int Index = 0;
  float Value = 0;
};
ENGINE_JSON(ShapeKeyValue, Index, Value)

// Where one mesh of an accessory or hair sits on a body; shape keys need a skinned holder.
struct AccessoryPositionData {
  Direction Side = Direction::Middle;
  Part BonePart = Part::Head;
  pruxa::TransformSerializable TransformSerializable;
  bool IsChild = true;
  std::vector<ShapeKeyValue> ShapeKeyValues;
};
ENGINE_JSON(AccessoryPositionData, Side, BonePart, TransformSerializable, IsChild, ShapeKeyValues)

// Entry i of positionData belongs to entry i of the item's mesh list.
struct AccessoryCharacterGroupPositionData {
  pruxa::ItemId ItemId = ItemId::EMPTY;
  std::vector<AccessoryPositionData> positionData;
};
ENGINE_JSON(AccessoryCharacterGroupPositionData, ItemId, positionData)

// The hair parts a hat hides.
struct HairCloseData {
  pruxa::ItemId ItemId = ItemId::EMPTY;
  std::vector<HairParts> CloseData;
};
ENGINE_JSON(HairCloseData, ItemId, CloseData)

}  // namespace pruxa
