#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/ShopExtension.h"

namespace pruxa {

// The one way to dress a character: every outfit pair goes to each wardrobe part on the character or below it.
class ShopExtensionController : public engine::Component {
  ENGINE_TYPE(ShopExtensionController)
 public:
  void Awake() override;
  void SetExtension(ItemType itemType, ItemId itemId);
  const std::vector<engine::Ref<ShopExtension>>& Extensions() const { return _shopExtensions; }

 private:
  void Collect();

  std::vector<engine::Ref<ShopExtension>> _shopExtensions;
  bool collected_ = false;
};

}  // namespace pruxa
