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
  // Re-applies every Localize in the scene, inactive ones included.
  static void RefreshTexts();
};

}  // namespace pruxa
