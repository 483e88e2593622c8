#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/shop/ShopExtension.h"
#include "game/shop/wardrobe/WardrobeEnums.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/shop/wardrobe/HeelPositionSwitcher.h"

namespace pruxa {

class HeelGroupMeshData;

// A shoe mesh of the character (one per side and part): wears the heel's mesh for its slot and shows the body's
// skin in the slot the heel names.
class ShopHeelExtension : public ShopExtension {
  ENGINE_TYPE(ShopHeelExtension)
 public:
  ShopHeelExtension() { TypeId = ItemType::HEELS; }

  Direction HeelDirection = Direction::Left;
  Part HeelPart = Part::Heel;
  engine::Ref<HeelPositionSwitcher> Switcher;

  void Awake() override;
  void CheckItemId(pruxa::ItemId itemId) override;
  void OnUpdateBody(pruxa::ItemId bodyId) override;
  // Puts this slot's entry of a given heel record on (a preview).
  void SetMeshFromSO(const HeelGroupMeshData& group);
  int SkinMaterialIndex() const { return _skinMaterialIndex; }

 private:
  void ApplySkinMaterial();

  engine::Ref<engine::MeshFilter> meshFilter_;
  engine::Ref<engine::Renderer> renderer_;
  int _skinMaterialIndex = -1;
  engine::Ref<engine::Material> _skinMaterial;
};

}  // namespace pruxa
