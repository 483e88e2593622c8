/*
 * Show and Hide only flip the flag that IsShown reports.
 */
#include "game/ui/UiController.h"

namespace pruxa {

void UiController::Show() { shown_ = true; }
void UiController::Hide() { shown_ = false; }

}  // namespace pruxa
