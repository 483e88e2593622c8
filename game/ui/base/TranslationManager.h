#pragma once
#include <string>
#include <string_view>

namespace pruxa {

// The player's language choice, kept under "LanguagePref".
class TranslationManager {
 public:
  static constexpr const char* LanguagePrefName = "LanguagePref";

  // The stored choice, else the language whose code is the device culture's name, else "English".
  static std::string GetLanguage();
  // Stores and saves the choice, then switches the texts to it.
  static void SetLanguage(std::string_view language);
  // The choice as stored ("" until the player picked one).
  static std::string StoredLanguage();
  // At launch: the stored choice when the data has that language, else `regional`; the preference is untouched.
  static void ApplyAtLaunch(std::string_view regional);
  // The language the texts are shown in: the library's current one, else GetLanguage().
  static std::string ShownLanguage();
  // The language's name in itself (its "LANGUAGE NAME" translation), else the name as the data spells it.
  static std::string OwnName(std::string_view language);
  static constexpr const char* OwnNameTerm = "LANGUAGE NAME";
  // Re-applies every Localize in the scene, inactive ones included.
  static void RefreshTexts();
};

}  // namespace pruxa
