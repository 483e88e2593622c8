/*
 * Turns a gem multiplier into a translated praise word; a multiplier without a word of its own
 * gives "AWESOME".
 */
#include "game/ui/base/ResultTextHelper.h"

#include "engine/text/Localization.h"

namespace pruxa {

std::string ResultTextHelper::GetStyleText(int gemMultiplier) {
  // Indexed by multiplier minus one: 1 gives "BEAUTEOUS", 6 gives "QUEEN", while 0 and 7 fail the
  // range check and never reach the array.
  static const char* const kTerms[] = {"BEAUTEOUS", "FABULOUS", "GORGEOUS", "MAGNIFICENT", "DIVA", "QUEEN"};
  const char* term = gemMultiplier >= 1 && gemMultiplier <= 6 ? kTerms[gemMultiplier - 1] : "AWESOME";
  return engine::Localization::Translate(term) + "!";
}

std::string ResultTextHelper::GetStyleTextShortVersion(int gemMultiplier) {
  const char* term = gemMultiplier == 4 || gemMultiplier == 5 ? "DIVA" : gemMultiplier == 6 ? "QUEEN" : "AWESOME";
  return engine::Localization::Translate(term) + "!";
}

}  // namespace pruxa
