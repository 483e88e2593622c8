/*
 * Serves scripted customer-support answers and records each SDK-style call in a shared state,
 * which the setter fills and Reset returns to its defaults.
 */
#include "engine/platform/PublisherFeatures.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct State {
  bool supportAllowed = true;
  std::string supportText = "support@pruxa.example";
  std::string lastShare;
  std::vector<std::string> calls;
};
State g;
StaticReset reset([] { PublisherFeatures::Reset(); });
}  // namespace

bool PublisherFeatures::IsCustomerSupportAllowed() {
  g.calls.emplace_back("isCustomerSupportAllowed");
  return g.supportAllowed;
}

std::string PublisherFeatures::GetCustomerSupportText() {
  g.calls.emplace_back("getCustomerSupportText");
  // The text is returned even when support is not allowed; callers have to ask for the permission
  // separately.
  return g.supportText;
}

void PublisherFeatures::ShowCustomerSupporDialog() { g.calls.emplace_back("showCustomerSupporDialog"); }
void PublisherFeatures::OnGamePaused() { g.calls.emplace_back("onGamePaused"); }

void PublisherFeatures::ShareTextAndPicture(const std::string& desc, const std::string& imageAbsolutePath) {
  g.calls.emplace_back("shareTextAndPicture");
  // Both parts are joined by a bar, so "Hi" and "/tmp/a.png" read back as "Hi|/tmp/a.png". Each
  // share overwrites the last.
  g.lastShare = desc + "|" + imageAbsolutePath;
}

void PublisherFeatures::SetCustomerSupport(bool allowed, std::string text) {
  g.supportAllowed = allowed;
  g.supportText = std::move(text);
}

const std::vector<std::string>& PublisherFeatures::Calls() { return g.calls; }
const std::string& PublisherFeatures::LastShare() { return g.lastShare; }
void PublisherFeatures::Reset() { g = State(); }

}  // namespace engine
