#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/screen/ShopPageButton.h"

namespace pruxa {


// The shop's page tabs: a left column (one for the shared accessory page, one for separated accessories) and
// a right column; on-screen order is child order.
class ShopPageButtonManager : public engine::Component {
  ENGINE_TYPE(ShopPageButtonManager)
 public:
  engine::Ref<engine::GameObject> ShopPageButtonLeftHolder;
  engine::Ref<engine::GameObject> ShopPageButtonLeftHolderSeparated;
  engine::Ref<engine::GameObject> ShopPageButtonRightHolder;

  void InitPageButtons();
  void InternalPageClick(ItemType itemType);
  void RefreshPageButtons(ItemType activeType);
  void OnShopPageButtonClick(ShopPageButton& button);
  // Whether the standard left column shows a tab of that type.
  static bool IsIncludedOnLeft(ItemType type);
  const std::vector<engine::Ref<ShopPageButton>>& Buttons() const { return _buttonList; }

 private:
  void InitHolder(engine::GameObject& holder, bool (*included)(ItemType));
  std::vector<engine::Ref<ShopPageButton>> _buttonList;
};

}  // namespace pruxa
