#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace pruxa {

// The contact button: opens a support mail to the studio.
class ContactUsUIController : public engine::Component {
  ENGINE_TYPE(ContactUsUIController)
 public:
  static constexpr const char* kSubject = "Pruxa Feedback";

  engine::Ref<engine::Button> SendButton;

  void OnEnable() override;
  void OnDisable() override;
  void SendMail();

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
