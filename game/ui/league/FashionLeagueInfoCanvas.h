#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The league's information pop-up: read and got it, or the first session's introduction whose button starts
// the first run (with a ticket when the player has enough, else with an ad).
class FashionLeagueInfoCanvas : public UiController {
  ENGINE_TYPE(FashionLeagueInfoCanvas)
 public:
  engine::Ref<engine::Button> ActionButton;
  engine::Ref<engine::GameObject> GotItText, PlayText, PlayWithAdText;

  void ShowInfo();
  void ShowForPlay(Action onComplete);
  void SetButtonInteractable(bool interactable);

 private:
  void LabelsOff();
};

}  // namespace pruxa
