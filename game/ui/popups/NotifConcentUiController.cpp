/*
 * Drives the notification permission popup: the queue enters through ShowPopup, Show wires the
 * buttons and starts the base class's show animation, and either button ends in Hide. Each step
 * reports an event with the player's level.
 */
#include "game/ui/popups/NotifConcentUiController.h"

#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/services/NotificationPromptManager.h"

namespace pruxa {

namespace {
// Falls back to 1 when there is no GameManager yet.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 1; }
}  // namespace

engine::Tween NotifConcentUiController::ShowPopup() {
  Show();
  // An empty tween tells the queue that there is no show tween to follow.
  return {};
}

void NotifConcentUiController::SetButtons() {
  if (engine::Button* accept = AcceptButton.Get()) {
    // The popup can be shown again, so old handlers are dropped first; otherwise one press would
    // report and hide twice.
    accept->onClick.Clear();
    accept->onClick.Add([this] { OnAccept(); });
  }
  if (engine::Button* later = LaterButton.Get()) {
    later->onClick.Clear();
    later->onClick.Add([this] { OnLater(); });
  }
}

void NotifConcentUiController::Show() {
  SetButtons();
  EventUtility::Event(EventName::NOTIFICATION_POPUP_SHOWN, LevelPlusOne());
  PlayShow(LaterButton.Get());
}

void NotifConcentUiController::OnAccept() {
  EventUtility::Event(EventName::NOTIFICATION_POPUP_ACCEPTED, LevelPlusOne());
  // Without a prompt manager the request is skipped, but the popup still hides, so the queue is
  // not held up.
  if (NotificationPromptManager* prompt = NotificationPromptManager::Instance.Get()) prompt->ShowNotifPrompt();
  Hide();
}

void NotifConcentUiController::OnLater() {
  EventUtility::Event(EventName::NOTIFICATION_POPUP_SKIPPED, LevelPlusOne());
  Hide();
}

void NotifConcentUiController::Hide() { PlayHide(UiHideType::None); }

}  // namespace pruxa
