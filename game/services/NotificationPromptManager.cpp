/*
 * Runs the notification consent flow from two remote settings read in Awake. With the popup on,
 * each level initialization asks the schedule whether the popup is due and queues it; with it off,
 * Start goes straight to the device's permission prompt. Two preferences carry state between runs:
 * one marks that the prompt was shown, the other that the player accepted.
 */
#include "game/services/NotificationPromptManager.h"

#include "engine/platform/PushNotifications.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/ui/popups/NotifConcentUiController.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void NotificationPromptManager::Awake() {
  // Settings are read only by the component that claims the instance; the schedule turns unusable
  // text into its own defaults.
  if (!ClaimInstance(this, Instance)) return;
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  NotifPopupEnabled = remote.GetRemoteWithKey(RemoteKey::NOTIFICATION_POPUP_ENABLED, false, true);
  schedule_.Parse(
      remote.GetRemoteWithKey(RemoteKey::NOTIFICATION_POPUP_FREQUENCY, std::string(PopupSchedule::kDefaultData), true));
}

void NotificationPromptManager::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &NotificationPromptManager::CheckDisplayNotifPopup);
}

void NotificationPromptManager::OnDisable() {
  subscriptions_.Clear();
}

void NotificationPromptManager::Start() {
  if (!NotifPopupEnabled) ShowNotifPrompt();
}

void NotificationPromptManager::ShowNotifPrompt() {
  EventUtility::Event(EventName::PUSH_NOTIFICATION_PROMPTED,
                      GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1);
  engine::PushNotifications::RequestPermission();
  // Remembered across runs, and read back by IsEnabledOnStart to hold back the first popup check
  // of a later session.
  VurnPrefAdapter::SetInt(NOTIF_KEY_VURN, 1);
}

bool NotificationPromptManager::IsEnabledOnStart() const { return VurnPrefAdapter::GetInt(NOTIF_KEY_VURN, 0) != 1; }

void NotificationPromptManager::CheckDisplayNotifPopup() {
  if (!NotifPopupEnabled) return;
  // When the prompt has been shown before, one check is passed over and the flag cleared, so the
  // popup does not greet a returning player at the first level. Later checks go on to the
  // schedule.
  if (isSessionStart_ && !IsEnabledOnStart()) {
    isSessionStart_ = false;
    return;
  }
  // ShouldShowNotifPopup is false without a game manager, which is why the next line can use the
  // manager unchecked.
  if (UserAcceptedNotifications() || !ShouldShowNotifPopup()) return;
  // Recorded so that a restart of the same level number does not queue the popup again.
  schedule_.LastLevelShown = GameManager::Instance->GetLevelPlusOne();
  if (NotifConcentUiController* popup = UiLocator::GetUi<NotifConcentUiController>()) PopupManager::AddToQueue(*popup);
}

bool NotificationPromptManager::UserAcceptedNotifications() const { return VurnPrefAdapter::GetInt(NOTIF_KEY, 0) == 1; }

bool NotificationPromptManager::ShouldShowNotifPopup() const {
  GameManager* game = GameManager::Instance.Get();
  return game && schedule_.IsDue(game->GetLevelPlusOne(), game->IsCustomEventLevel());
}

void NotificationPromptManager::SetUserAcceptNotifications() { VurnPrefAdapter::SetInt(NOTIF_KEY, 1); }

void NotificationPromptManager::PushPromptResponse(bool accepted) {
  if (accepted) SetUserAcceptNotifications();
  EventUtility::Event(accepted ? EventName::PUSH_NOTIFICATION_ACCEPTED : EventName::PUSH_NOTIFICATION_REJECTED);
}

}  // namespace pruxa
