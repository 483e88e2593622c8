/*
 * Picks the player's language and switches the texts to it. GetLanguage only reads, so a language
 * taken from the device culture is not stored; SetLanguage writes the preference that GetLanguage
 * looks at first. Both must build the key from the same name, or a saved choice would not be found
 * again.
 */
#include "game/ui/TranslationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

std::string TranslationManager::GetLanguage() {
  const std::string key = VurnPrefAdapter::GetPrefWithPrefix(LanguagePrefName);
  std::string stored = engine::PlayerPrefs::GetString(key, "");
  if (!stored.empty()) return stored;
  const std::string culture = engine::Culture::CurrentName();
  // An empty culture name is kept from matching, since it would otherwise pick a language whose
  // code is empty too.
  for (const std::string& name : engine::Localization::LanguageNames(false))
    if (!culture.empty() && engine::Localization::LanguageCode(name) == culture) return name;
  return "English";
}

void TranslationManager::SetLanguage(std::string_view language) {
  engine::PlayerPrefs::SetString(VurnPrefAdapter::GetPrefWithPrefix(LanguagePrefName), language);
  engine::PlayerPrefs::Save();
  engine::Localization::SetCurrentLanguage(language, engine::Localization::LanguageCode(language));
}

void TranslationManager::RefreshTexts() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  for (engine::GameObject* root : world->ActiveScene().RootObjects())
    for (engine::Localize* localize : root->GetComponentsInChildren<engine::Localize>(true)) localize->OnLocalize(true);
}

}  // namespace pruxa
