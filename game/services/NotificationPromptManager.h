#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The notification-consent prompt's bookkeeping; the popup itself comes with the popup queue.
class NotificationPromptManager : public engine::Component {
  ENGINE_TYPE(NotificationPromptManager)
 public:
  static inline engine::Ref<NotificationPromptManager> Instance;

  void Awake() override;
  void ShowNotifPrompt();
  void CheckDisplayNotifPopup() {}
};

}  // namespace pruxa
