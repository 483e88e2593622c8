#pragma once
#include <string>

namespace pruxa {

// The praise word of the level-complete screen for a gem multiplier, translated, with "!".
class ResultTextHelper {
 public:
  static std::string GetStyleText(int gemMultiplier);
  static std::string GetStyleTextShortVersion(int gemMultiplier);
};

}  // namespace pruxa
