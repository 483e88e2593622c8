#include "game/services/NotificationPromptManager.h"

#include "game/core/SceneSingleton.h"
#include "engine/platform/PushNotifications.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

void NotificationPromptManager::Awake() {
  if (!ClaimInstance(this, Instance)) return;
}

void NotificationPromptManager::ShowNotifPrompt() {
  EventUtility::Event(EventName::PUSH_NOTIFICATION_PROMPTED,
                      GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1);
  engine::PushNotifications::RequestPermission();
  VurnPrefAdapter::SetInt("NOTIF_ACCEPTED_VURN", 1);
}

}  // namespace pruxa
