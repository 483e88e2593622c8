#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/shop/screen/ShopButtonBarData.h"

namespace pruxa {

// The bar under the shop's grid: the random unlock and watch-ad buttons, the max button once the page is all
// owned, or the information panel of a section that is not bought with gems.
class ShopButtonBarController : public engine::Component {
  ENGINE_TYPE(ShopButtonBarController)
 public:
  using Action = std::function<void()>;
  static constexpr const char* DIAMOND_ICON = "<sprite=\"diamond_icon\" index=0>";

  engine::Ref<engine::GameObject> ButtonHolder;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Button> WatchAdButton;
  engine::Ref<engine::Button> MaxLevelButton;
  engine::Ref<engine::GameObject> SpecialInfoHolder;
  engine::Ref<engine::GameObject> RewardedInfoHolder;
  engine::Ref<engine::GameObject> PetInfoHolder;
  engine::Ref<engine::GameObject> OtherInfoHolderOne;  // the OTHER kind's panels: hidden, never shown
  engine::Ref<engine::GameObject> OtherInfoHolderTwo;

  void Initialize(const ShopButtonBarData& data, Action onBuyButton, Action onWatchAdButton);
  void SetInteraction(bool on);
  void ResetBar();
  void HandleSpecialBar();
  void HandleRewardedBar();
  void HandlePetBar();
  void HandleMaxBar();
  void HandleBar();
  void InitializeBuyButton();
  void InitializeWatchAdButton();
  const ShopButtonBarData& Data() const { return _shopButtonBarData; }

 private:
  void ShowPanel(engine::GameObject* panel);

  ShopButtonBarData _shopButtonBarData;
  Action _onBuyButton;
  Action _onWatchAddButton;
};

}  // namespace pruxa
