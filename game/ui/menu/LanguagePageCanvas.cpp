#include "game/ui/menu/LanguagePageCanvas.h"

#include "game/ui/menu/SettingsUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void LanguagePageCanvas::Show() {
  if (pruxa::LanguagePageController* list = LanguagePageController.Get()) list->Initialize();
  UiController::Show();
}

// The settings screen's language label follows; closing the page never makes that screen.
void LanguagePageCanvas::Hide() {
  if (pruxa::LanguagePageController* list = LanguagePageController.Get()) list->CloseLanguagePage();
  UiLocator::HideUi<SettingsUiController>([](SettingsUiController& settings) { settings.SetLanguageText(); });
  UiController::Hide();
}

void LanguagePageCanvas::OnEnable() {
  if (engine::Button* close = CloseButton.Get()) {
    close->onClick.Clear();
    close->onClick.Add(this, &LanguagePageCanvas::Hide);  // its own button: the list is replaced, not paired
  }
}

}  // namespace pruxa
