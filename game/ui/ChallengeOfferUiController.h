#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/ChoiceUiController.h"

namespace pruxa {

// The challenge offer: play the challenge or go on with the normal levels.
class ChallengeOfferUiController : public ChoiceUiController {
  ENGINE_TYPE(ChallengeOfferUiController)
 public:
  using UiController::Show;
  void Show(CustomEventProgress* challenge, Action onAccept, Action onReject) {
    Open(challenge, std::move(onAccept), std::move(onReject));
  }
};

}  // namespace pruxa
