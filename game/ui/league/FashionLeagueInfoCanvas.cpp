/*
 * One pop-up with two uses, which differ in the visible label and in what the button does.
 * ShowInfo and ShowForPlay both turn every label off before turning one on, and both replace the
 * click handlers, so nothing from the previous use remains.
 */
#include "game/ui/league/FashionLeagueInfoCanvas.h"

#include <utility>

#include "game/services/Audio.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/league/FashionLeagueUiController.h"

namespace pruxa {

void FashionLeagueInfoCanvas::LabelsOff() {
  for (engine::GameObject* label : {GotItText.Get(), PlayText.Get(), PlayWithAdText.Get()})
    if (label) label->SetActive(false);
}

void FashionLeagueInfoCanvas::SetButtonInteractable(bool interactable) {
  if (ActionButton) ActionButton->SetInteractable(interactable);
}

void FashionLeagueInfoCanvas::ShowInfo() {
  LabelsOff();
  if (GotItText) GotItText->SetActive(true);
  SetButtonInteractable(true);
  if (engine::Button* button = ActionButton.Get()) {
    button->onClick.Clear();
    button->onClick.Add([this] {
      Audio::Play(AudioType::Button);
      Hide();
    });
  }
  UiController::Show();
}

void FashionLeagueInfoCanvas::ShowForPlay(Action onComplete) {
  LabelsOff();
  SetButtonInteractable(true);
  auto* screen = UiLocator::GetUi<FashionLeagueUiController>();
  // PlayText needs a league screen that reports enough tickets; when no such screen is found, the
  // ad label is chosen.
  engine::GameObject* label = screen && screen->IsTicketEnough() ? PlayText.Get() : PlayWithAdText.Get();
  if (label) label->SetActive(true);
  if (engine::Button* button = ActionButton.Get()) {
    button->onClick.Clear();
    button->onClick.Add([this, onComplete = std::move(onComplete)] {
      Audio::Play(AudioType::Button);
      // The callback runs first, while the pop-up is still up.
      if (onComplete) onComplete();
      Hide();
    });
  }
  UiController::Show();
}

}  // namespace pruxa
