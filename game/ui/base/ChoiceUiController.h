#pragma once
#include "game/ui/base/UiController.h"

namespace pruxa {

class CustomEventProgress;

// Base of the screens opened with two exits (accept or reject, continue or lose), for a special-level record
// or none. Opening keeps the record and both actions; the look and buttons come with each screen.
class ChoiceUiController : public UiController {
 public:
  CustomEventProgress* record = nullptr;
  Action accept, reject;

 protected:
  void Open(CustomEventProgress* shownRecord, Action onAccept, Action onReject) {
    record = shownRecord;
    accept = std::move(onAccept);
    reject = std::move(onReject);
    UiController::Show();
  }
};

}  // namespace pruxa
