#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/wardrobe/MeshData.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace pruxa {

// One mesh slot on a bone of the rig; the first mesh put on it stays until the slot is cleaned.
class BoneHolder : public engine::Component {
  ENGINE_TYPE(BoneHolder)
 public:
  ItemType Type = ItemType::BRACELETS;  // the wardrobe part that owns the slot
  Direction BoneSide = Direction::Middle;
  Part BonePart = Part::Head;
  bool Parent = false;

  void Awake() override;
  void SetMeshData(const ItemMeshData& meshData, const TransformSerializable& transformSerializable);
  void SetMeshData(const ItemMeshData& meshData, const AccessoryPositionData& positionData);
  // Frees the slot unless it holds a body's fixed accessory.
  void Clean();
  void ResetMesh();
  // Frees the slot only when it holds a body's fixed accessory.
  void CleanCustomItems();
  bool GetInUse() const { return _inUse; }
  bool IsSkinnedMesh() const { return _isSkinnedMeshRendererNotNull; }
  bool IsCustomAccessory() const { return _isCustomAccessory; }
  // What the slot shows now (null when free).
  engine::Mesh* CurrentMesh() const;
  engine::Material* CurrentMaterial() const;

 private:
  void Find();
  void Put(const ItemMeshData& meshData, const TransformSerializable& pose, const std::vector<ShapeKeyValue>* keys);

  bool _isCustomAccessory = false;
  bool _inUse = false;
  bool found_ = false;
  engine::Ref<engine::MeshFilter> meshFilter_;
  engine::Ref<engine::MeshRenderer> renderer_;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedRenderer_;
  bool _isSkinnedMeshRendererNotNull = false;
};

}  // namespace pruxa
