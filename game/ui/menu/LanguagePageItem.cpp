/*
 * Fills one row with a language's own name, flag and tick, and reports taps through the action it
 * is given. While enabled, the row listens for LanguagePicked and drops its tick, which leaves the
 * tapped row to mark itself.
 */
#include "game/ui/menu/LanguagePageItem.h"

#include "engine/core/GameObject.h"
#include "game/ui/menu/LanguagePageController.h"
#include "game/ui/base/TranslationManager.h"

namespace pruxa {

void LanguagePageItem::Initialize(const std::string& language, const std::string& activeLanguage,
                                  std::function<void(const std::string&)> action) {
  if (engine::Text* text = Language.Get()) text->SetText(TranslationManager::OwnName(language));
  if (engine::Image* flag = Flag.Get()) {
    auto own = Flags.find(language);
    // A language missing from the map and one mapped to an empty sprite both get the default flag.
    flag->SetSprite(own != Flags.end() && own->second ? own->second.Get() : DefaultFlag.Get());
  }
  if (engine::Button* button = Button.Get()) {
    button->onClick.Clear();
    engine::Ref<LanguagePageItem> self = this;
    button->onClick.Add([self, language, action = std::move(action)] {
      // The action must come first: it raises LanguagePicked, which clears this row's tick too, so
      // ticking before it would be undone.
      if (action) action(language);
      if (LanguagePageItem* item = self.Get())
        if (engine::Image* tick = item->Tick.Get()) tick->gameObject()->SetActive(true);
    });
  }
  if (language == activeLanguage)
    if (engine::Image* tick = Tick.Get()) tick->gameObject()->SetActive(true);
}

void LanguagePageItem::CloseTick() {
  if (engine::Image* tick = Tick.Get()) tick->gameObject()->SetActive(false);
}

bool LanguagePageItem::Ticked() const {
  engine::Image* tick = Tick.Get();
  // Reads the tick's own active flag, so a hidden parent does not change the answer.
  return tick && tick->gameObject()->ActiveSelf();
}

void LanguagePageItem::OnEnable() {
  subscriptions_.Add(LanguagePageController::LanguagePicked, this, &LanguagePageItem::CloseTick);
}
void LanguagePageItem::OnDisable() { subscriptions_.Clear(); }

}  // namespace pruxa
