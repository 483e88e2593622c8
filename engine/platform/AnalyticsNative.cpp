/*
 * Posts JSON records over HTTP and hands failed ones back to the game, keeping settings, the post
 * count and force-update messages in one file-wide State. Post reads the timeout as it is called,
 * so SetTimeout affects later posts only. Reset replaces the whole State, and the StaticReset
 * object is given the same call.
 */
#include "engine/platform/AnalyticsNative.h"

#include <nlohmann/json.hpp>

#include "engine/core/Statics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/JavaBridge.h"

namespace engine {
namespace {
struct State {
  double timeout = 15;
  std::string buildNumber = "1";
  std::vector<std::pair<std::string, std::string>> forceUpdates;
  int posts = 0;
};
State g;
StaticReset reset([] { AnalyticsNative::Reset(); });
}  // namespace

void AnalyticsNative::Post(std::string url, std::string body, std::string gameId, std::string signature,
                           int tryCount) {
  // Counts attempts, so failed posts are included.
  ++g.posts;
  HttpRequest request;
  request.method = "POST";
  // The url and body are copied because the callback still needs them after the request is moved
  // away.
  request.url = url;
  request.body = body;
  request.timeoutSeconds = g.timeout;
  request.headers = {{"Content-Type", "application/json"}, {"Authorization", std::move(signature)},
                     {"GameID", std::move(gameId)}};
  Http::Send(std::move(request), [url = std::move(url), body = std::move(body), tryCount](const HttpResponse& r) {
    if (r.Succeeded()) return;
    // The signature and game id are not part of this record.
    nlohmann::json failed = {{"url", url}, {"data", body}, {"tryCount", tryCount}, {"lastTryTS", 0}};
    JavaBridge::SendToGame("FailedRequest", failed.dump());
  });
}

void AnalyticsNative::SetTimeout(double seconds) { g.timeout = seconds; }
std::string AnalyticsNative::BuildNumber() { return g.buildNumber; }
void AnalyticsNative::SetBuildNumber(std::string buildNumber) { g.buildNumber = std::move(buildNumber); }
std::string AnalyticsNative::FetchAdId() { return Device::AdvertisingId(); }

void AnalyticsNative::ShowForceUpdate(std::string title, std::string message) {
  g.forceUpdates.emplace_back(std::move(title), std::move(message));
}

// Refers into g, so a later ShowForceUpdate or Reset changes what the caller sees.
const std::vector<std::pair<std::string, std::string>>& AnalyticsNative::ForceUpdates() { return g.forceUpdates; }
int AnalyticsNative::Posts() { return g.posts; }
void AnalyticsNative::Reset() { g = State(); }

}  // namespace engine
