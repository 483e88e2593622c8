#include "game/ui/LanguagePageCanvas.h"

namespace pruxa {

void LanguagePageCanvas::Show() {
  if (pruxa::LanguagePageController* list = LanguagePageController.Get()) list->Initialize();
  UiController::Show();
}

// The settings screen's language label follows once that screen exists.
void LanguagePageCanvas::Hide() {
  if (pruxa::LanguagePageController* list = LanguagePageController.Get()) list->CloseLanguagePage();
  UiController::Hide();
}

void LanguagePageCanvas::OnEnable() {
  if (engine::Button* close = CloseButton.Get()) {
    close->onClick.Clear();
    close->onClick.Add(this, &LanguagePageCanvas::Hide);
  }
}

}  // namespace pruxa
