/*
 * Stores the player's language, works out which one applies, and hands it to the localization
 * library. SetLanguage is the only method here that writes the preference; ApplyAtLaunch changes
 * just the library's current language. ShownLanguage asks the library first, so it can differ from
 * the stored choice after a launch that fell back to the regional default.
 */
#include "game/ui/base/TranslationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "engine/text/LanguageSource.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

std::string TranslationManager::StoredLanguage() {
  return engine::PlayerPrefs::GetString(VurnPrefAdapter::GetPrefWithPrefix(LanguagePrefName), "");
}

std::string TranslationManager::GetLanguage() {
  std::string stored = StoredLanguage();
  if (!stored.empty()) return stored;
  const std::string culture = engine::Culture::CurrentName();
  // The first language whose code equals the culture name wins. An empty culture name is kept from
  // matching a language with an empty code.
  for (const std::string& name : engine::Localization::LanguageNames(false))
    if (!culture.empty() && engine::Localization::LanguageCode(name) == culture) return name;
  return "English";
}

void TranslationManager::SetLanguage(std::string_view language) {
  engine::PlayerPrefs::SetString(VurnPrefAdapter::GetPrefWithPrefix(LanguagePrefName), language);
  engine::PlayerPrefs::Save();
  engine::Localization::SetCurrentLanguage(language, engine::Localization::LanguageCode(language));
}

void TranslationManager::ApplyAtLaunch(std::string_view regional) {
  // Must stay a named local: the string_view chosen below may point into it until the end of the
  // method.
  const std::string stored = StoredLanguage();
  // A stale name (a language the data no longer has) falls back to the regional default.
  const std::string_view language = !stored.empty() && !engine::Localization::LanguageCode(stored).empty()
                                        ? std::string_view(stored)
                                        : regional;
  std::string code = engine::Localization::LanguageCode(language);
  // "Chinese" gets the code "zh" when the data gives none for it, so the language is not set with
  // an empty code.
  if (code.empty() && language == "Chinese") code = "zh";
  engine::Localization::SetCurrentLanguage(language, code);
}

std::string TranslationManager::ShownLanguage() {
  const std::string& current = engine::Localization::CurrentLanguage();
  return current.empty() ? GetLanguage() : current;
}

std::string TranslationManager::OwnName(std::string_view language) {
  engine::LanguageSource* source = engine::Localization::Source();
  // Without a source the index is -1, which also skips the translation lookup, so source is not
  // dereferenced when null.
  const int index = source ? source->LanguageIndex(language) : -1;
  const auto own = index >= 0 ? source->Translation(OwnNameTerm, index) : std::nullopt;
  return own && !own->empty() ? std::string(*own) : std::string(language);
}

void TranslationManager::RefreshTexts() {
  engine::World* world = engine::World::Current();
  // With no current world there are no texts to refresh.
  if (!world) return;
  for (engine::GameObject* root : world->ActiveScene().RootObjects())
    for (engine::Localize* localize : root->GetComponentsInChildren<engine::Localize>(true)) localize->OnLocalize(true);
}

}  // namespace pruxa
