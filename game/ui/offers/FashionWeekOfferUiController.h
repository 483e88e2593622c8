#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/base/ChoiceUiController.h"

namespace pruxa {

// The fashion-week offer: play the city level or go on with the normal levels.
class FashionWeekOfferUiController : public ChoiceUiController {
  ENGINE_TYPE(FashionWeekOfferUiController)
 public:
  using UiController::Show;
  void Show(CustomEventProgress* week, Action onAccept, Action onReject) {
    Open(week, std::move(onAccept), std::move(onReject));
  }
};

}  // namespace pruxa
