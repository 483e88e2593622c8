#pragma once
#include <string_view>

namespace engine {

// What a Localize writes into: the text component on the same object implements it (the UI Text does).
class LocalizeTarget {
 public:
  virtual ~LocalizeTarget() = default;
  // The translation with its parameters filled in; `rightToLeft` says whether its language reads right to left.
  virtual void SetLocalizedText(std::string_view text, bool rightToLeft) = 0;
};

}  // namespace engine
