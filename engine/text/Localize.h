#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Keeps the text on its object (a LocalizeTarget) showing a term in the current language, with the object's
// LocalizationParams filled in. A term without a translation leaves the text as it is (warned once per term).
class Localize : public Component {
  ENGINE_TYPE(Localize)
  const std::string& Term() const { return term_; }
  // Stores the term and applies it at once.
  void SetTerm(std::string term);
  // Lets a literal text stand: nothing is applied until the next SetTerm.
  void ClearTerm();
  // Stored only: one font serves every language.
  const std::string& SecondaryTerm() const { return secondaryTerm_; }
  void SetSecondaryTerm(std::string term) { secondaryTerm_ = std::move(term); }

  // Applies the term when the language changed since it was last applied, or always with `force`.
  void OnLocalize(bool force = false);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string term_;
  std::string secondaryTerm_;
  uint64_t appliedSerial_ = 0;
};

}  // namespace engine
