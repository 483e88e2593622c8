#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/modes/FashionLeagueData.h"
#include "game/ui/base/ShadowTextComponent.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The first league invitation: the city's photo and name, a join button and, 2 s later, a later button.
// Joining opens the league screen; either way the top bar comes back on hide.
class FashionLeagueOfferUiController : public UiController {
  ENGINE_TYPE(FashionLeagueOfferUiController)
 public:
  using UiController::Show;

  // Editor data.
  engine::Ref<engine::Button> JoinButton, LoseButton;
  engine::Ref<ShadowTextComponent> CityName;
  engine::Ref<engine::Image> Photo;
  float _loseButtonDelay = 2;

  void OnEnable() override;
  void OnDisable() override;
  void Show(const FashionLeagueData& fashionData, Action onComplete);
  void OnJoin();
  void OnLose();
  void Hide() override;
  // The city's translation, upper-cased; the raw name upper-cased when the name has no translation.
  static std::string CityText(const std::string& name);

 private:
  engine::Routine ShowButtons();
  void HideButtons();

  Action _onComplete;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
