#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Stand-in for the analytics client's phone library: posts signed records over Http and hands a failed
// request back to the game as "FailedRequest" through the Java bridge.
class AnalyticsNative {
 public:
  // POST with Content-Type, Authorization (the signature) and GameID. A network error or a non-2xx answer
  // sends the request as {"url","data","tryCount","lastTryTS"} JSON to "FailedRequest".
  static void Post(std::string url, std::string body, std::string gameId, std::string signature, int tryCount);
  static void SetTimeout(double seconds);

  static std::string BuildNumber();
  static void SetBuildNumber(std::string buildNumber);
  static std::string FetchAdId();  // the device's advertising id
  static void ShowForceUpdate(std::string title, std::string message);
  static const std::vector<std::pair<std::string, std::string>>& ForceUpdates();
  static int Posts();

  static void Reset();
};

}  // namespace engine
