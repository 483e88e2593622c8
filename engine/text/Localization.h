#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/LanguageSource.h"

namespace engine {

class Localize;

// The current language and the term table. The table is the one given to SetSource, else the data asset at
// kTermsPath, read on first use (a table that does not read is an error naming its file; lookups then find
// nothing). The current language is "" until one is set.
class Localization {
 public:
  static constexpr const char* kTermsPath = "Localization/Terms";

  // The table to use from now on (kept by reference); null goes back to reading kTermsPath.
  static void SetSource(LanguageSource* source);
  // The table in use; null when none could be read.
  static LanguageSource* Source();

  static const std::string& CurrentLanguage();
  static const std::string& CurrentLanguageCode();
  static bool IsRightToLeft();
  // Same language without `force`: nothing. Unknown language: a warning and nothing changes. Otherwise sets the
  // name and code (`code`, else the table's), re-applies every enabled Localize on an active object and raises
  // LanguageChanged.
  static void SetCurrentLanguage(std::string_view name, std::string_view code = {}, bool force = false);
  static StaticEvent<> LanguageChanged;

  // The translation in the current language, exact and case-sensitive: nullopt for an unknown term, "" for a
  // known one without a translation. No fallback and no parameters; `fixRtl` reverses it for a right-to-left
  // language.
  static std::optional<std::string> GetTranslation(std::string_view term, bool fixRtl = true);
  // For showing: the current language's translation, else the fallback language's, else the term itself
  // (warned once per term). Right-to-left fixed.
  static std::string Translate(std::string_view term);

  static bool HasTerm(std::string_view term);
  static const std::vector<std::string>& Terms();
  // In table order.
  static std::vector<std::string> LanguageNames(bool enabledOnly = true);
  // "" for an unknown language.
  static std::string LanguageCode(std::string_view name);
  // Re-applies every enabled Localize on an active object (with `force`, even those already in this language).
  static void LocalizeAll(bool force = false);

  // Right-to-left text for a left-to-right painter: code points reversed (markers come out mirrored).
  static std::string FixRtl(std::string_view text);

  // Engine use (Localize). Moves on with every applied language change.
  static uint64_t LanguageSerial();
  struct Resolved {
    std::string text;  // unfixed, parameters not applied
    bool rightToLeft = false;
  };
  // Current language, else the fallback language; nullopt when neither has a non-empty translation.
  static std::optional<Resolved> Resolve(std::string_view term);
  // Warns once per term (until Statics::ResetAll) that the term has no translation.
  static void WarnMissing(std::string_view term);
  static void Register(Localize& localize);
  static void Unregister(Localize& localize);
};

}  // namespace engine
