/*
 * Keeps the current language and finds the text of terms in it. All state sits in one State
 * object, and lookups reach the table through Source(), which loads the file on first need.
 * Resolve tries the current language and then the fallback, and Translate ends with the term
 * itself. A language change updates the state, re-applies the registered Localize objects and then
 * raises LanguageChanged.
 */
#include "engine/text/Localization.h"

#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/text/Localize.h"
#include "engine/text/Str.h"

namespace engine {
namespace {

struct State {
  Ref<LanguageSource> source;
  bool given = false;      // SetSource named a table: never fall back to reading the file
  bool readTried = false;  // the file is read once, so a bad one logs once
  std::string language, code;
  uint64_t serial = 1;
  std::set<std::string, std::less<>> warned;
  // Held as Refs, so an object that is gone reads as null and can be skipped and pruned.
  std::vector<Ref<Localize>> live;
};

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialization.
State& S() {
  static State s;
  return s;
}
// Replacing the whole State also forgets the registered objects and the warned terms, and lets the
// file be read again.
StaticReset reset([] { S() = State{}; });

// Terms() returns a reference, so it needs a list that outlives the call when there is no table.
const std::vector<std::string>& NoTerms() {
  static const std::vector<std::string> none;
  return none;
}

}  // namespace

StaticEvent<> Localization::LanguageChanged;

void Localization::SetSource(LanguageSource* source) {
  S().source = source;
  S().given = source != nullptr;
  // Lets a later null source try the file again, even after a failed read. Nothing is re-applied
  // here; call LocalizeAll with force for that.
  S().readTried = false;
}

LanguageSource* Localization::Source() {
  State& s = S();
  if (LanguageSource* src = s.source.Get()) return src;
  // A given table that has since gone yields null, not the file's table.
  if (s.given || s.readTried) return nullptr;
  // Set before the load, so a lookup made while loading gets null instead of starting a second
  // load.
  s.readTried = true;
  Resources::RegisterDataType<LanguageSource>(&LanguageSource::Read);
  LanguageSource* loaded = Resources::Load<LanguageSource>(kTermsPath);
  if (!loaded) {
    Log::Error("Localization: no term table could be read from " + Resources::Root() + "/" + kTermsPath + ".json");
    return nullptr;
  }
  s.source = loaded;
  return loaded;
}

const std::string& Localization::CurrentLanguage() { return S().language; }
const std::string& Localization::CurrentLanguageCode() { return S().code; }

bool Localization::IsRightToLeft() {
  LanguageSource* src = Source();
  const Language* l = src ? src->FindLanguage(S().language) : nullptr;
  return l && l->rightToLeft;
}

void Localization::SetCurrentLanguage(std::string_view name, std::string_view code, bool force) {
  State& s = S();
  // Comes before Source(), so setting the same language again does not trigger a load.
  if (name == s.language && !force) return;
  LanguageSource* src = Source();
  const Language* l = src ? src->FindLanguage(name) : nullptr;
  if (!l) {
    Log::Warning("Localization: unknown language \"" + std::string(name) + "\"");
    return;
  }
  s.language = l->name;
  s.code = code.empty() ? l->code : std::string(code);
  // The serial moves on before the unforced LocalizeAll, so that objects can tell their text is
  // out of date. Listeners run last and find the new language already in place.
  ++s.serial;
  LocalizeAll(false);
  LanguageChanged.Raise();
}

std::optional<std::string> Localization::GetTranslation(std::string_view term, bool fixRtl) {
  LanguageSource* src = Source();
  if (!src || !src->HasTerm(term)) return std::nullopt;
  // A language the table lacks gives -1, for which Translation returns nullopt; as the term is
  // known, the result becomes "".
  int index = src->LanguageIndex(S().language);
  std::string text(src->Translation(term, index).value_or(std::string_view()));
  if (fixRtl && index >= 0 && src->Languages()[static_cast<size_t>(index)].rightToLeft) text = FixRtl(text);
  return text;
}

std::optional<Localization::Resolved> Localization::Resolve(std::string_view term) {
  LanguageSource* src = Source();
  if (!src) return std::nullopt;
  for (int index : {src->LanguageIndex(S().language), src->LanguageIndex(src->FallbackLanguage())}) {
    std::optional<std::string_view> t = src->Translation(term, index);
    // The direction belongs to the language that supplied the text: an English fallback shown
    // under a right-to-left language is not reversed.
    if (t && !t->empty()) return Resolved{std::string(*t), src->Languages()[static_cast<size_t>(index)].rightToLeft};
  }
  return std::nullopt;
}

std::string Localization::Translate(std::string_view term) {
  std::optional<Resolved> r = Resolve(term);
  if (!r) {
    WarnMissing(term);
    return std::string(term);
  }
  return r->rightToLeft ? FixRtl(r->text) : r->text;
}

void Localization::WarnMissing(std::string_view term) {
  // The insertion both tests and records the term. The key is the term alone, so a missing term
  // does not warn again after a language switch.
  if (!S().warned.emplace(term).second) return;
  const std::string& language = S().language;
  Log::Warning("Localization: no translation for term \"" + std::string(term) + "\" in " +
               (language.empty() ? std::string("(no language set)") : language));
}

bool Localization::HasTerm(std::string_view term) {
  LanguageSource* src = Source();
  return src && src->HasTerm(term);
}

const std::vector<std::string>& Localization::Terms() {
  LanguageSource* src = Source();
  return src ? src->Terms() : NoTerms();
}

std::vector<std::string> Localization::LanguageNames(bool enabledOnly) {
  std::vector<std::string> names;
  if (LanguageSource* src = Source())
    for (const Language& l : src->Languages())
      if (l.enabled || !enabledOnly) names.push_back(l.name);
  return names;
}

std::string Localization::LanguageCode(std::string_view name) {
  LanguageSource* src = Source();
  const Language* l = src ? src->FindLanguage(name) : nullptr;
  return l ? l->code : std::string();
}

void Localization::LocalizeAll(bool force) {
  // A snapshot: applying a text may enable or disable other localized objects.
  std::vector<Ref<Localize>> live = S().live;
  // Each Ref is looked up again at its turn, since applying one text may have destroyed or
  // disabled a later object.
  for (const Ref<Localize>& ref : live)
    if (Localize* l = ref.Get(); l && l->IsActiveAndEnabled()) l->OnLocalize(force);
  // Prunes the real list, not the snapshot, so objects registered during the loop stay.
  std::erase_if(S().live, [](const Ref<Localize>& r) { return !r.Get(); });
}

// Apply it once only: a second pass would turn the text back.
std::string Localization::FixRtl(std::string_view text) { return Str::ReverseCodePoints(text); }

uint64_t Localization::LanguageSerial() { return S().serial; }

void Localization::Register(Localize& localize) {
  // An object is listed once however often it registers, so LocalizeAll applies it once per pass.
  for (const Ref<Localize>& r : S().live)
    if (r.Get() == &localize) return;
  S().live.emplace_back(&localize);
}

void Localization::Unregister(Localize& localize) {
  // Also clears entries whose objects are gone, so the list does not wait for the next LocalizeAll
  // to shrink.
  std::erase_if(S().live, [&](const Ref<Localize>& r) { return r.Get() == &localize || !r.Get(); });
}

}  // namespace engine
