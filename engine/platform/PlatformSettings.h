#pragma once
#include <string>
#include <string_view>

namespace engine {

// Secrets, endpoints and tokens of the platform services. Read, in rising priority, from the shipped file
// assets/settings/platform.json, then "platform-settings.json" in the data folder, then the environment
// (PRUXA_ + the key in upper case, e.g. PRUXA_ANALYTICS_ENDPOINT). Values are never logged.
class PlatformSettings {
 public:
  static constexpr std::string_view kAnalyticsGameId = "analytics_game_id";
  static constexpr std::string_view kAnalyticsGameSecret = "analytics_game_secret";
  static constexpr std::string_view kAnalyticsEndpoint = "analytics_endpoint";

  // Empty when no layer sets the key.
  static std::string Get(std::string_view key);
  static bool Has(std::string_view key);
  // Tests: a value above every layer.
  static void Set(std::string_view key, std::string value);
  // The shipped file (default: settings/platform.json in Files::ShippedAssetsPath()).
  static void SetShippedFile(std::string path);
  static std::string ShippedFile();
  // Forgets what was read, so the next Get reads the layers again.
  static void Reload();
};

}  // namespace engine
