/*
 * Holds an ordered list of name-value pairs and substitutes them into a translation. Setting a
 * value can call the sibling Localize, which in turn calls Apply here.
 */
#include "engine/text/LocalizationParams.h"

#include <algorithm>

#include "engine/text/Localize.h"
#include "engine/text/Str.h"

namespace engine {

void LocalizationParams::SetParameterValue(std::string_view name, std::string value, bool localize) {
  auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.first == name; });
  if (it != parameters_.end()) it->second = std::move(value);
  else parameters_.emplace_back(std::string(name), std::move(value));
  if (!localize) return;
  if (auto* l = GetComponent<Localize>()) l->OnLocalize(true);
}

std::string LocalizationParams::Apply(std::string_view translation) const {
  std::string text(translation);
  // Values inserted earlier are scanned again: with a="{[b]}" set before b="x", "{[a]}" becomes
  // "x".
  for (const Parameter& p : parameters_) text = Str::Replace(text, "{[" + p.first + "]}", p.second);
  return text;
}

}  // namespace engine
