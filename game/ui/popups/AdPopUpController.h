/*
 * Declares the ticket-shortage popup, whose Show and Hide overloads sit beside the base screen's
 * own.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The league's not-enough-tickets popup: how many tickets are missing, with play-more-levels or close.
class AdPopUpController : public UiController {
  ENGINE_TYPE(AdPopUpController)
 public:
  // Localization term whose "i" marker is replaced by the number of missing tickets.
  static constexpr const char* kTicketTerm = "YOU NEED AT LEAST TICKET TO WALK FASHION LEAGUE";

  using UiController::Hide;
  using UiController::Show;

  // Editor data.
  engine::Ref<engine::Text> TicketWarningText;
  // Close is wired on enable and released on disable; the play button is wired anew by each Show.
  engine::Ref<engine::Button> PlayMoreLevelButton, CloseButton;

  void OnEnable() override;
  void OnDisable() override;
  // Expects a fee above the tickets held, as the difference is printed unchecked.
  void Show(int playerTicketCount, int feeTicketCount, Action closeAction);
  void Hide(bool playSound);
  void ClosePopup();
  void PlayMoreLevels();

 private:
  void SetButtonListener();

  // Kept after use and replaced by the next Show; may be empty.
  Action _closeAction;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
