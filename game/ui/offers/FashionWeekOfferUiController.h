#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/directsales/DSObjectGroupController.h"
#include "game/economy/directsales/DSSpriteController.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

class FashionWeekProgress;

// The fashion-week offer: the player's model in the bonus-level showroom with the city's name; a rewarded
// video starts the city level, the lose button (shown a moment later) goes on with the normal levels.
class FashionWeekOfferUiController : public UiController {
  ENGINE_TYPE(FashionWeekOfferUiController)
 public:
  using UiController::Show;
  engine::Ref<engine::Button> AcceptButton, LoseButton;
  engine::Ref<engine::Text> CityName;
  engine::Ref<engine::Image> Photo;
  engine::Ref<engine::RectTransform> RawImage;  // where the showroom picture is drawn
  engine::Ref<engine::GameObject> GroundImage;
  engine::Ref<DSObjectGroupController> DsObjectGroupController;  // the campaign's decorations
  engine::Ref<DSSpriteController> DsTopSpriteController;
  float _loseItDelay = 2;

  void OnEnable() override;
  void OnDisable() override;
  void Show(FashionWeekProgress* fashionData, Action onAccept, Action onReject);
  void Hide() override;
  void OnAccept();
  void OnLose();
  void HandleFashionWeek(FashionWeekProgress& fashionData);
  void SetCurrentEnvironment(bool state);
  void SetButtonInteractable(bool state);
  void HideButtons();
  engine::Routine ShowButtons();
  void HandleFfi(FashionWeekProgress& fashionData);

  bool IsDirectSales() const { return _isDirectSales; }

 private:
  Action _onComplete, _onReject;
  bool _isDirectSales = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
