#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Name-value pairs that fill the markers "{[name]}" of the translation a Localize on the same object applies.
class LocalizationParams : public Component {
  ENGINE_TYPE(LocalizationParams)
  using Parameter = std::pair<std::string, std::string>;
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  // Replaces the value of that name in place, or appends it; then, with `localize`, re-applies the object's
  // Localize.
  void SetParameterValue(std::string_view name, std::string value, bool localize = true);
  void ClearParameters() { parameters_.clear(); }

  // Every "{[name]}" replaced, parameter by parameter in order; markers of unknown names stay.
  std::string Apply(std::string_view translation) const;

 private:
  std::vector<Parameter> parameters_;
};

}  // namespace engine
