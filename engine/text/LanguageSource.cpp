/*
 * Holds a term table and fills it from JSON. A term's position in terms_ is its row in
 * translations_, index_ maps the term's text to that row, and a language's position in languages_
 * is the column within it. AddLanguage and SetTerm keep these in step. Read builds a table through
 * both in a local object and moves it into the target only after the last check. Languages go in
 * before terms, because SetTerm cuts a row to the number of languages present.
 */
#include "engine/text/LanguageSource.h"

#include <nlohmann/json.hpp>

#include "engine/storage/JsonUtility.h"

namespace engine {
namespace {

using nlohmann::json;

// Each failure in Read carries this one code; only the message tells them apart.
Error Bad(std::string message) { return Error{static_cast<int>(JsonError::Malformed), std::move(message)}; }

// Reads an optional field of one kind; false when it is present with another kind.
template <class T>
bool Optional(const json& object, const char* key, T& out) {
  auto it = object.find(key);
  // An absent key leaves out as it was, so a language without "enabled" keeps its default of true.
  // A JSON null counts as present and is refused.
  if (it == object.end()) return true;
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return false;
  } else {
    if (!it->is_string()) return false;
  }
  out = it->get<T>();
  return true;
}

}  // namespace

int LanguageSource::LanguageIndex(std::string_view name) const {
  for (size_t i = 0; i < languages_.size(); ++i)
    if (languages_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer is into languages_, so do not keep it across AddLanguage or a Read into this table.
const Language* LanguageSource::FindLanguage(std::string_view name) const {
  int i = LanguageIndex(name);
  return i < 0 ? nullptr : &languages_[static_cast<size_t>(i)];
}

bool LanguageSource::AddLanguage(Language language) {
  if (LanguageIndex(language.name) >= 0) return false;
  languages_.push_back(std::move(language));
  return true;
}

void LanguageSource::SetTerm(std::string term, std::vector<std::string> translations) {
  if (translations.size() > languages_.size()) translations.resize(languages_.size());
  // A known term keeps its row, so replacing its translations does not change the order of
  // Terms().
  if (auto it = index_.find(term); it != index_.end()) {
    translations_[it->second] = std::move(translations);
    return;
  }
  // The size is read before the push, which makes it the new row's number, and the map takes its
  // own copy of term before the move below.
  index_.emplace(term, terms_.size());
  terms_.push_back(std::move(term));
  translations_.push_back(std::move(translations));
}

std::optional<std::string_view> LanguageSource::Translation(std::string_view term, int language) const {
  auto it = index_.find(term);
  if (it == index_.end() || language < 0 || static_cast<size_t>(language) >= languages_.size()) return std::nullopt;
  const auto& list = translations_[it->second];
  // A row may be shorter than the language list: with three languages and one translation, index 2
  // gives "", not nullopt.
  if (static_cast<size_t>(language) >= list.size()) return std::string_view();
  return std::string_view(list[static_cast<size_t>(language)]);
}

Result<void> LanguageSource::Read(std::string_view text, LanguageSource& into) {
  // With exceptions turned off, bad text yields a discarded value instead of a throw.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return Bad("not JSON");
  if (!doc.is_object()) return Bad("the table is not a JSON object");

  LanguageSource read;
  auto languages = doc.find("languages");
  if (languages == doc.end() || !languages->is_array() || languages->empty())
    return Bad("\"languages\" must be a non-empty list");
  for (size_t i = 0; i < languages->size(); ++i) {
    const json& l = (*languages)[i];
    const std::string where = "languages[" + std::to_string(i) + "]";
    if (!l.is_object()) return Bad(where + " is not an object");
    Language language;
    auto name = l.find("name");
    if (name == l.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
      return Bad(where + " has no \"name\"");
    language.name = name->get<std::string>();
    if (!Optional(l, "code", language.code)) return Bad(where + ".code is not text");
    if (!Optional(l, "enabled", language.enabled)) return Bad(where + ".enabled is not true or false");
    if (!Optional(l, "rightToLeft", language.rightToLeft)) return Bad(where + ".rightToLeft is not true or false");
    // The message takes the name from the JSON, since language has already been moved from.
    if (!read.AddLanguage(std::move(language))) return Bad(where + " repeats the language \"" + name->get<std::string>() + "\"");
  }

  // Looked up once all languages are in, so the order of keys in the JSON does not matter.
  if (!Optional(doc, "fallback", read.fallback_)) return Bad("\"fallback\" is not text");
  if (!read.fallback_.empty() && read.LanguageIndex(read.fallback_) < 0)
    return Bad("\"fallback\" names no language: \"" + read.fallback_ + "\"");

  auto terms = doc.find("terms");
  if (terms == doc.end() || !terms->is_array()) return Bad("\"terms\" must be a list");
  for (size_t i = 0; i < terms->size(); ++i) {
    const json& t = (*terms)[i];
    const std::string where = "terms[" + std::to_string(i) + "]";
    if (!t.is_object()) return Bad(where + " is not an object");
    auto term = t.find("term");
    if (term == t.end() || !term->is_string() || term->get_ref<const std::string&>().empty())
      return Bad(where + " has no \"term\"");
    const std::string& key = term->get_ref<const std::string&>();
    // Refused here because SetTerm would quietly replace the earlier row.
    if (read.HasTerm(key)) return Bad(where + " repeats the term \"" + key + "\"");
    auto list = t.find("translations");
    if (list == t.end() || !list->is_array()) return Bad(where + " (\"" + key + "\") has no \"translations\" list");
    // Refused here because SetTerm would quietly drop the extra ones.
    if (list->size() > read.languages_.size())
      return Bad(where + " (\"" + key + "\") has more translations than languages");
    std::vector<std::string> translations;
    for (size_t k = 0; k < list->size(); ++k) {
      const json& v = (*list)[k];
      // A null still takes a place, so later entries keep their language: in ["A", null, "C"] the
      // "C" stays at index 2.
      if (v.is_null()) translations.emplace_back();
      else if (v.is_string()) translations.push_back(v.get<std::string>());
      else return Bad(where + " (\"" + key + "\") translation " + std::to_string(k) + " is not text");
    }
    read.SetTerm(key, std::move(translations));
  }

  // Nothing below can return an error, so the target never ends up half replaced. Only the table's
  // own members move; the DataAsset base is left alone.
  into.languages_ = std::move(read.languages_);
  into.terms_ = std::move(read.terms_);
  into.translations_ = std::move(read.translations_);
  into.index_ = std::move(read.index_);
  into.fallback_ = std::move(read.fallback_);
  return {};
}

}  // namespace engine
