#pragma once
#include "engine/assets/ResRef.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/shop/ShopExtension.h"
#include "game/shop/wardrobe/WardrobeEnums.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace pruxa {

class HeelGroupMeshData;

// A heel-stack piece: the worn heel's mesh for its side and part, every slot painted with the separator.
class ShopExtensionHeelPart : public ShopExtension {
  ENGINE_TYPE(ShopExtensionHeelPart)
 public:
  ShopExtensionHeelPart() { TypeId = ItemType::HEELS; }

  Direction HeelDirection = Direction::Left;
  Part HeelPart = Part::Heel;
  engine::ResRef<engine::Material> SeparatorMaterial;

  void Awake() override;
  void CheckItemId(pruxa::ItemId itemId) override;
  void SetMeshFromSO(const HeelGroupMeshData& group);

 private:
  engine::Ref<engine::MeshFilter> meshFilter_;
  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace pruxa
