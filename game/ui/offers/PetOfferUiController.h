#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

class ItemSerializable;

// Offers a pet after the level for a number of rewarded videos; each watched video is saved on the pet, and the
// screen closes once the price is reached or the player declines.
class PetOfferUiController : public UiController {
  ENGINE_TYPE(PetOfferUiController)
 public:
  using UiController::Show;

  // Editor data.
  engine::Ref<engine::Button> UnlockButton, LoseButton;
  engine::Ref<engine::GameObject> DefaultView, AdRewarded;
  engine::Ref<engine::Text> AdCount;
  engine::Ref<engine::Image> TopBackgroundImage;
  float _loseItDelay = 2;

  ItemSerializable* itemSerializable = nullptr;

  void Awake() override;
  // Nothing happens (and `onHide` never runs) for a pet the inventory does not hold.
  void Show(ItemId shopItemId, Action onHide);
  void Hide() override;
  void OnUnlockAd(ItemSerializable* pet);
  void OnLose(ItemSerializable* pet);

 private:
  void SetDefaultView(ItemSerializable& pet);
  void UpdateAdView(int currentAdCount, int requiredAdCount);
  engine::Routine ShowButtons();
  void HideButtons();
  void SetButtonInteractable(bool state);
  static void SendEvents(const std::string& eventName);
  void Close();

  Action _onHide;
};

}  // namespace pruxa
