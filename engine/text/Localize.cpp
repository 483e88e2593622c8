/*
 * Turns a term into displayed text: resolve, fill parameters, run the right-to-left step, hand
 * over to the target. The stored language serial lets unforced calls skip work already done.
 */
#include "engine/text/Localize.h"

#include "engine/text/LocalizationParams.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizeTarget.h"

namespace engine {

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  OnLocalize(true);
}

void Localize::ClearTerm() { term_.clear(); }

void Localize::OnLocalize(bool force) {
  const uint64_t serial = Localization::LanguageSerial();
  if (!force && appliedSerial_ == serial) return;
  appliedSerial_ = serial;
  if (term_.empty()) return;
  std::optional<Localization::Resolved> r = Localization::Resolve(term_);
  std::string text = term_;  // a missing term shows its key, so the gap is visible on screen
  bool rightToLeft = false;
  if (r) {
    text = std::move(r->text);
    rightToLeft = r->rightToLeft;
  } else {
    Localization::WarnMissing(term_);
  }
  if (auto* params = GetComponent<LocalizationParams>()) text = params->Apply(text);
  // Runs after the parameters are filled in, so their values go through it too.
  if (rightToLeft) text = Localization::FixRtl(text);
  if (auto* target = GetComponent<LocalizeTarget>()) target->SetLocalizedText(text, rightToLeft);
}

void Localize::OnEnable() {
  Localization::Register(*this);
  // Unforced: the target is written only if the language serial moved since the last apply, for
  // instance while disabled.
  OnLocalize(false);
}

void Localize::OnDisable() { Localization::Unregister(*this); }

}  // namespace engine
