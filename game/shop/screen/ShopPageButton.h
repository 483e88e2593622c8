#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// A page tab of the shop: one item type; the active tab is larger, brighter and drawn in its own sprite.
class ShopPageButton : public engine::Component {
  ENGINE_TYPE(ShopPageButton)
 public:
  static constexpr float AnimationTime = 0.2f;

  engine::Color ActiveColor = engine::Color::White();
  engine::Color DisabledColor = engine::Color::White();
  engine::Vector2 ActiveSize{200, 200};
  engine::Vector2 DisabledSize{160, 160};
  engine::AssetHandle<engine::Sprite> ActiveSprite;
  engine::AssetHandle<engine::Sprite> DisabledSprite;
  ItemType ShopPageId = ItemType::SKIN;

  // Takes the button, image and rectangle of its own object and replaces every earlier click listener.
  void SetOnPageButtonClick(std::function<void()> action);
  void SetActiveStatus(bool active);
  // A click by the program: no sound and no analytics.
  void Click();
  ItemType GetShopPageId() const { return ShopPageId; }
  void SetSectionNameAndGridId(ItemType type) { ShopPageId = type; }
  void SetInteractable(bool on);

 private:
  engine::Ref<engine::Button> _pageButton;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::RectTransform> _rectTransform;
  bool _clickOriginInternal = false;
};

}  // namespace pruxa
