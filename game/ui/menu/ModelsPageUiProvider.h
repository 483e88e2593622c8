#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/screen/ShopNavigationData.h"
#include "game/ui/base/IUiBase.h"

namespace pruxa {

class ShopCanvasController;

// The one door other screens open the shop (the models page) by: normally, or landing on a page with a
// continuation that runs when the player leaves.
class ModelsPageUiProvider : public IUiBase {
  ENGINE_TYPE(ModelsPageUiProvider)
 public:
  using Action = std::function<void()>;
  // The accessory types.
  static constexpr ItemType JEWELS[] = {ItemType::HATS, ItemType::BAGS, ItemType::NECKLACE, ItemType::BRACELETS};

  void ShowStandard();
  void ShowWithLand(Action onComplete, ItemType itemType, bool onLose);
  void OpenCertainPage(const ShopNavigationData& data);
  // Hides the shop and lets the inventory release item assets.
  void Hide();
  bool IsShown() const;
  ShopCanvasController* Canvas() const;

  // The page the last landing asked for.
  ItemType landedSection = ItemType::SKIN;
  std::map<std::string, std::string> TriggerDic{{"shop_open", "v1"}, {"level", "-1"}};

 private:
  void SendPushTrigger();
};

}  // namespace pruxa
