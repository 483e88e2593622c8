#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/wardrobe/MeshData.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace pruxa {

// The in-level jewel pickup's look: one jewel mesh posed from its offer record, with a mirrored side for pairs.
class JewelExtension : public engine::Component {
  ENGINE_TYPE(JewelExtension)
 public:
  engine::Ref<engine::GameObject> OtherSide;

  void Awake() override;
  void CheckItemId(ItemId itemId);
  void SetMeshData(const JewelOfferMeshData* record);
  engine::GameObject* GetOtherSide() const { return OtherSide.Get(); }

 private:
  void Find();

  bool found_ = false;
  engine::Ref<engine::MeshFilter> meshFilter_, otherFilter_;
  engine::Ref<engine::MeshRenderer> renderer_, otherRenderer_;
};

}  // namespace pruxa
