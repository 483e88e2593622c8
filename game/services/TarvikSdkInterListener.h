#pragma once
#include <string>

#include "game/services/AdUtility.h"
#include "game/services/Advertising.h"

namespace pruxa {

// The one listener given to every interstitial: it only reports to analytics. An error is reported as a
// show, and a click is not reported, as the analytics service has always received them.
class TarvikSdkInterListener final : public Advertising::IInterstitialAdListener {
 public:
  void OnError(int code, const std::string& msg) override;
  void OnShown() override;
  void OnClicked() override {}
  void OnClosed() override;
  static void InterAdResult(AdUtility::AdResult result);
};

}  // namespace pruxa
