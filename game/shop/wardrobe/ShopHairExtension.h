#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shop/ShopExtension.h"
#include "game/shop/wardrobe/HairHolder.h"

namespace pruxa {

// The hair style of a character: a copy of the hair's template on the head's parent holder, with the parts the
// worn hat hides switched off. Built once body, hat and hair are all known.
class ShopHairExtension : public ShopExtension {
  ENGINE_TYPE(ShopHairExtension)
 public:
  ShopHairExtension() { TypeId = ItemType::HAIR; }

  void Awake() override;
  void CheckItemId(pruxa::ItemId hairId) override;
  void OnUpdateBody(pruxa::ItemId bodyId) override;
  void OnUpdateJewelry(pruxa::ItemId jewelryId) override;

  engine::GameObject* CurrentHair() const { return _currentHair.Get(); }
  pruxa::ItemId HairId() const { return _hairId; }
  int Builds() const { return builds_; }  // how many hair objects were made

 private:
  void Collect();
  bool Known() const;
  void Wear();

  std::vector<engine::Ref<BoneHolder>> _boneHolders;
  engine::Ref<BoneHolder> _parentBoneHolder;
  bool collected_ = false;
  pruxa::ItemId _bodyId = static_cast<pruxa::ItemId>(0);
  pruxa::ItemId _jewelryId = static_cast<pruxa::ItemId>(0);
  pruxa::ItemId _hairId = static_cast<pruxa::ItemId>(0);
  engine::Ref<engine::GameObject> _currentHair;
  int builds_ = 0;
};

}  // namespace pruxa
