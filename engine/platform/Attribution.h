#pragma once
#include <string>
#include <vector>

namespace engine {

struct AttributionConfig {
  std::string appToken{};
  std::string environment = "production";
  std::string logLevel = "info";
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool openDeferredDeepLinks = true;
  bool readImei = false;
  bool readOaid = false;
};

// Stand-in for the install-attribution SDK: records its configuration and every tracked event token.
class Attribution {
 public:
  static void Configure(AttributionConfig config);
  static void Start();
  static bool IsStarted();
  static const AttributionConfig& Config();
  static void TrackEvent(std::string eventToken);
  static const std::vector<std::string>& Tracked();
  static void Reset();
};

}  // namespace engine
