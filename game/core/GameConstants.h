#pragma once
#include <string>

#include "game/economy/DSManager.h"

namespace pruxa {

// Build flags and the few constants read across the game. Values marked "once" are read at first use and
// hold for the rest of the run.
class GameConstants {
 public:
  static constexpr bool IsChineseBuild = true;  // the regional edition
  static constexpr const char* kProductNameSetting = "product_name";
  static constexpr const char* kProductNameRegionalSetting = "product_name_regional";
  static constexpr const char* kAttributionTokenSetting = "attribution_app_token";
  static constexpr const char* kAttributionTokenRegionalSetting = "attribution_app_token_regional";

  static bool IsSeperated();      // once
  static bool IS_AD_ENABLE();     // once, from the regional SDK
  static bool IS_INTER_ENABLE();  // once, from the regional SDK
  static bool IsV2Simplified();   // every read
  // Parsed once from the remote text: a member name in any letter case or a defined number; else None.
  static DSType DIRECT_SALES_TYPE();
  static bool IsIpad() { return false; }
  static std::string GetProductName();
  static std::string GetAttributionAppToken();
};

}  // namespace pruxa
