/*
 * Answers game-wide questions from remote settings, the advertising service and platform settings.
 * Four answers are kept in a cache at their first reading, so a later change of the source does
 * not reach them during the run. The V2 switch, product name and attribution token are looked up
 * on every call.
 */
#include "game/core/GameConstants.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/text/Format.h"
#include "game/core/PXLogging.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/services/Advertising.h"

namespace pruxa {
namespace {
// An empty optional means "not asked yet", which keeps a cached false or None distinct from a
// value still to be read.
struct Cache {
  std::optional<bool> isSeperated, adEnabled, interEnabled;
  std::optional<DSType> directSales;
};
Cache g;
// Replacing the whole struct empties every cached answer, so the next call reads its source again.
engine::StaticReset reset([] { g = Cache(); });

// A setting that is present but empty counts as unset and gives the fallback.
std::string SettingOr(const char* key, const char* fallback) {
  std::string value = engine::PlatformSettings::Get(key);
  return value.empty() ? fallback : value;
}

// Text made up of whitespace alone gives an empty string.
std::string Trim(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n\f\v");
  if (b == std::string::npos) return {};
  size_t e = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(b, e - b + 1);
}
}  // namespace

bool GameConstants::IsSeperated() {
  if (!g.isSeperated)
    g.isSeperated = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IS_SEPERATED_ENABLE, false, true);
  return *g.isSeperated;
}

bool GameConstants::IS_AD_ENABLE() {
  if (!g.adEnabled) g.adEnabled = Advertising::AreRewardedVideoAdsEnabled();
  return *g.adEnabled;
}

bool GameConstants::IS_INTER_ENABLE() {
  if (!g.interEnabled) g.interEnabled = Advertising::AreInterstitialAdsEnabled();
  return *g.interEnabled;
}

bool GameConstants::IsV2Simplified() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IS_V2_SIMPLIFIED, false, true);
}

DSType GameConstants::DIRECT_SALES_TYPE() {
  if (g.directSales) return *g.directSales;
  std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::DIRECT_SALES_TYPE, "", true);
  std::string trimmed = Trim(text);
  DSType type = DSType::None;
  // Blank text means no campaign and logs no error. For example, " halloween " is trimmed and
  // matched to Halloween, while an unknown word is logged and becomes None.
  if (!trimmed.empty()) {
    // Only numbers that name a member count: any other integer is no campaign.
    auto parsed = engine::EnumParseNameOrNumber<DSType>(trimmed, true, true);
    if (parsed) {
      type = *parsed;
    } else {
      PXLogging::LogErr("Direct Sales Type Cannot be Located " + text + " Using None",
                        std::invalid_argument("no DSType named " + trimmed));
    }
  }
  // A failed parse is cached as None too, so the error is logged once and not on every call.
  g.directSales = type;
  engine::Log::Info(engine::Format("[DIRECT_SALES] Type cache available {0}", type));
  return type;
}

std::string GameConstants::GetProductName() {
  return IsChineseBuild ? SettingOr(kProductNameRegionalSetting, "Pruxa") : SettingOr(kProductNameSetting, "Pruxa");
}

std::string GameConstants::GetAttributionAppToken() {
  return engine::PlatformSettings::Get(IsChineseBuild ? kAttributionTokenRegionalSetting : kAttributionTokenSetting);
}

}  // namespace pruxa
