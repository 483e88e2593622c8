#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Result.h"

namespace engine {

struct Language {
  std::string name;  // as the game stores and shows it: "English", "Chinese"
  std::string code;  // "en", "zh-CN"
  bool enabled = true;
  bool rightToLeft = false;
};

// The term table: languages, and per term one translation per language in language order ("" where a
// language has none). Read from JSON:
//   {"fallback": "English",
//    "languages": [{"name": "English", "code": "en", "enabled": true, "rightToLeft": false}, ...],
//    "terms": [{"term": "LEVEL", "translations": ["LEVEL {[i]}", "第{[i]}关"]}, ...]}
// A translation may be null or left off the end of its list (untranslated).
class LanguageSource : public DataAsset {
  ENGINE_TYPE(LanguageSource)
  const std::vector<Language>& Languages() const { return languages_; }
  // Index in Languages(), or -1.
  int LanguageIndex(std::string_view name) const;
  const Language* FindLanguage(std::string_view name) const;
  // False (nothing added) when a language of that name exists.
  bool AddLanguage(Language language);

  // Terms in the order added; lookups are exact and case-sensitive.
  const std::vector<std::string>& Terms() const { return terms_; }
  bool HasTerm(std::string_view term) const { return index_.find(term) != index_.end(); }
  // Adds the term or replaces its translations; extra translations beyond the languages are dropped.
  void SetTerm(std::string term, std::vector<std::string> translations);
  // nullopt for an unknown term or language index; "" when that language has no translation.
  std::optional<std::string_view> Translation(std::string_view term, int language) const;

  // The language whose translation stands in for a missing one; "" for none.
  const std::string& FallbackLanguage() const { return fallback_; }
  void SetFallbackLanguage(std::string name) { fallback_ = std::move(name); }

  // Replaces the whole table with the JSON text's; on an error (which says where) the table is unchanged.
  static Result<void> Read(std::string_view json, LanguageSource& into);

 private:
  std::vector<Language> languages_;
  std::vector<std::string> terms_;
  std::vector<std::vector<std::string>> translations_;
  std::map<std::string, size_t, std::less<>> index_;
  std::string fallback_;
};

}  // namespace engine
