/*
 * Puts terms, parameters and literals on a text through the Localize and LocalizationParams
 * components beside it. A known term goes to the Localize, which keeps it for later language
 * changes; an unknown one is written as a literal after the old term is cleared. When a component
 * a method needs is absent, it returns without writing the text.
 */
#include "game/ui/base/LocalizationHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizationParams.h"
#include "engine/text/Localize.h"
#include "engine/text/Str.h"

namespace pruxa {

namespace {

// A literal must not be overwritten by the Localize's previous term at the next language change.
void WriteLiteral(engine::Text& text, engine::Localize& localize, std::string_view literal) {
  localize.ClearTerm();
  text.SetRightToLeft(false);
  text.SetText(std::string(literal));
}

// Null, with an error logged, when the text has no params component; callers must check before
// use.
engine::LocalizationParams* ParamsOf(engine::Text& text) {
  auto* params = text.GetComponent<engine::LocalizationParams>();
  if (!params) engine::Log::Error(text.gameObject()->Name() + " needs to params manager");
  return params;
}

}  // namespace

// Scans the terms in table order and returns the first match in the table's own spelling, which is
// what the Localize is then given.
std::optional<std::string> LocalizationHelper::GetTerm(std::string_view term) {
  for (const std::string& t : engine::Localization::Terms())
    if (engine::Culture::EqualsIgnoreCase(t, term)) return t;
  return std::nullopt;
}

void LocalizationHelper::SetTerm(engine::Text& text, std::string_view term) {
  auto* localize = text.GetComponent<engine::Localize>();
  if (!localize) return;
  if (std::optional<std::string> found = GetTerm(term))
    localize->SetTerm(*found);
  else
    WriteLiteral(text, *localize, term);
}

void LocalizationHelper::SetTextWithParams(engine::Text& text, std::string_view term, std::string paramValue,
                                           std::string_view paramName, bool clearParams) {
  // The direction is read before the new term is set. In a right-to-left text the value "120" is
  // passed on as "021".
  if (text.RightToLeft()) paramValue = Reverse(paramValue);
  engine::LocalizationParams* params = ParamsOf(text);
  if (!params) return;
  if (clearParams) params->ClearParameters();
  // Set ahead of the term, so the value is already in place when the term is applied.
  params->SetParameterValue(paramName, std::move(paramValue), false);
  auto* localize = text.GetComponent<engine::Localize>();
  if (!localize) return;
  if (engine::Localization::HasTerm(term))
    localize->SetTerm(std::string(term));
  else
    WriteLiteral(text, *localize, term);
}

void LocalizationHelper::SetParamUsingReplace(engine::Text& text, std::string_view term, std::string_view paramValue,
                                              std::string_view paramName) {
  // For the name "i" the marker is "{[i]}" and the mirror "}]i[{". The term "{[i]} gems" with the
  // value "5" becomes "5 gems". Only the brackets are mirrored; a longer name keeps its letter
  // order.
  const std::string marker = "{[" + std::string(paramName) + "]}";
  const std::string mirror = "}]" + std::string(paramName) + "[{";
  if (engine::Str::Contains(term, marker))
    text.SetText(engine::Str::Replace(term, marker, paramValue));
  else if (engine::Str::Contains(term, mirror))
    text.SetText(engine::Str::Replace(term, mirror, paramValue));
  else
    text.SetText(std::string(term));
}

void LocalizationHelper::SetParam(engine::Text& text, std::string_view term, std::string paramValue,
                                  std::string paramName) {
  // The translation is used here only to find the parameter's name; without one, the term itself
  // is searched.
  const std::string translation = engine::Localization::GetTranslation(term).value_or(std::string(term));
  if (paramName.empty()) {
    // In "Collect {[gems]}" the brackets are at 9 and 14, so the name is the 4 characters from 10,
    // "gems". If either bracket is missing, the name stays empty.
    size_t open = translation.find(OpenSquareBracket);
    size_t close = open == std::string::npos ? open : translation.find(CloseSquareBracket, open + 1);
    if (close != std::string::npos) paramName = translation.substr(open + 1, close - open - 1);
  }
  engine::LocalizationParams* params = ParamsOf(text);
  if (!params) return;
  params->ClearParameters();
  params->SetParameterValue(paramName, std::move(paramValue));
}

// Unlike WriteLiteral, this keeps the text's current direction.
void LocalizationHelper::SetText(engine::Text& text, std::string_view literal) {
  auto* localize = text.GetComponent<engine::Localize>();
  if (!localize) return;
  localize->ClearTerm();
  text.SetText(std::string(literal));
}

std::string LocalizationHelper::Reverse(std::string_view s) { return engine::Str::ReverseCodePoints(s); }

}  // namespace pruxa
