#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/PopupSchedule.h"

namespace pruxa {

// Decides at which level initializations the notification consent popup joins the popup queue, and runs the
// device's permission prompt. With the popup switched off the prompt runs at every start.
class NotificationPromptManager : public engine::Component {
  ENGINE_TYPE(NotificationPromptManager)
 public:
  static constexpr const char* NOTIF_KEY = "NOTIF_ACCEPTED";
  static constexpr const char* NOTIF_KEY_VURN = "NOTIF_ACCEPTED_VURN";
  static inline engine::Ref<NotificationPromptManager> Instance;
  bool NotifPopupEnabled = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void SetPopupLevels(std::string_view levelData) { schedule_.SetPopupLevels(levelData); }
  void SetFrequency(std::string_view freq) { schedule_.SetFrequency(freq); }
  void ShowNotifPrompt();
  // False once the permission prompt has been shown in an earlier run.
  bool IsEnabledOnStart() const;
  void CheckDisplayNotifPopup();
  bool UserAcceptedNotifications() const;
  bool ShouldShowNotifPopup() const;
  void SetUserAcceptNotifications();
  // The device's answer to the permission prompt; nothing reports it yet.
  void PushPromptResponse(bool accepted);
  const PopupSchedule& Schedule() const { return schedule_; }

 private:
  PopupSchedule schedule_;
  bool isSessionStart_ = true;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
