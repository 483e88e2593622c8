#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

class ChallengeProgress;

// The challenge entry offer: enter by paying the fee (or, with the remote switch on, by watching a video) or
// decline with the later button, shown a moment after the fade-in.
class ChallengeOfferUiController : public UiController {
  ENGINE_TYPE(ChallengeOfferUiController)
 public:
  using UiController::Show;
  void OnEnable() override;
  void OnDisable() override;
  void Show(ChallengeProgress* data, Action onAccept, Action onReject);
  // The later button's handler.
  void OnLose();

  engine::Ref<engine::Image> Photo;
  engine::Ref<engine::Text> NameText, DifficultyText, RewardText, OfferText, OfferWithAddText;
  engine::Ref<engine::Button> PlayButton, LaterButton, PlayWithAdButton;
  float _loseItDelay = 2;

  // The picture path of the shown challenge (pictures are scene data).
  const std::string& ShownPhoto() const { return shownPhoto_; }

 private:
  void SetAdButton(ChallengeProgress& data);
  void SetPlayButton(ChallengeProgress& data);
  void HandleButtons(bool adButtonActive);
  engine::Routine ShowButtons();
  void SetButtonInteractable(bool state);

  Action _onSuccess, _onReject;
  std::string shownPhoto_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
