#pragma once
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/EventName.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/screen/SectionGridController.h"
#include "game/shop/screen/ShopPageButtonManager.h"
#include "game/shop/screen/ShopSectionButtonManager.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The shop screen over the showroom: a guarded opening (standard or landing on a page), the exit button of
// the layout in use, and the closing that gives the menu back.
class ShopCanvasController : public UiController {
  ENGINE_TYPE(ShopCanvasController)
 public:
  engine::Ref<engine::Button> ExitButton;
  engine::Ref<engine::Button> ExitButtonAbV2Simplified;
  engine::Ref<engine::GameObject> BgImage;
  engine::Ref<engine::GameObject> BgRawImage;
  // The screen's parts the shop manager drives, handed to it when the screen is created.
  engine::Ref<ShopPageButtonManager> PageButtonManagerA;
  engine::Ref<ShopPageButtonManager> PageButtonManagerB;
  engine::Ref<ShopSectionButtonManager> SectionButtonManager;
  engine::Ref<SectionGridController> SectionGrid;
  engine::Ref<engine::GameObject> ShopObject;
  // The parts the room upgrade screen fades away while it is up.
  std::vector<engine::Ref<engine::CanvasGroup>> RoomViewHideList;

  void Awake() override;

  void ShowStandard();
  void ShowWithLand(Action onShowChallengeOffer, ItemType shopPageId, bool isLose);
  void Hide() override;
  void SetButtonInteractable(bool on);
  void SetShopBg(bool on);
  bool IsOpen() const { return _onShow; }

 private:
  // True when the screen was open already (nothing done).
  bool ShowBase(EventName eventName);
  void InitializeExitButton(Action action);

  bool _onShow = false;
  bool _exitButtonInitialized = false;
};

}  // namespace pruxa
