#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/ui/UiController.h"

namespace pruxa {

// The top bar: level text, total and in-level currencies, magnet. Its look comes with the top bar itself.
class TopBarUiController : public UiController {
  ENGINE_TYPE(TopBarUiController)
 public:
  void SetLevelTextActivity(bool active) { levelTextShown = active; }
  void SetLevelText(const std::string& text) { levelText = text; }
  void ShowTotalResources() { totalShown = true; }
  void HideInGameResources() { inGameShown = false; }
  void SetMagnet(bool active) { magnet = active; }
  // The in-level counters show the caches times the multiplier.
  void InGamePlayerGemAnim(int multiplier) { playerMultiplier = multiplier; }
  void InGamePetGemAnim(int multiplier) { petMultiplier = multiplier; }

  bool levelTextShown = false, totalShown = false, inGameShown = true, magnet = false;
  std::string levelText;
  int playerMultiplier = 1, petMultiplier = 1;
};

}  // namespace pruxa
