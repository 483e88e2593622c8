/*
 * Turns interstitial callbacks into analytics events that carry the player's level. Showing and
 * closing are passed to AdManager first, then reported; an error goes straight to the report. All
 * reports pass through InterAdResult, which maps a result to its event name.
 */
#include "game/services/TarvikSdkInterListener.h"

#include "engine/core/Object.h"
#include "game/core/Quilm.h"
#include "game/services/AdManager.h"

namespace pruxa {

void TarvikSdkInterListener::OnError(int, const std::string&) { InterAdResult(AdUtility::AdResult::Shown); }
void TarvikSdkInterListener::OnShown() {
  AdManager::OnInterstitialAdOpenedEvent();
  InterAdResult(AdUtility::AdResult::Shown);
}

// A closed interstitial restarts the clock the next one waits on.
void TarvikSdkInterListener::OnClosed() {
  AdManager::OnInterstitialAdClosedEvent();
  InterAdResult(AdUtility::AdResult::Close);
}

void TarvikSdkInterListener::InterAdResult(AdUtility::AdResult result) {
  const char* name = nullptr;
  switch (result) {
    case AdUtility::AdResult::Failed: name = "inter_ad_finished"; break;
    case AdUtility::AdResult::Skipped: name = "inter_ad_skipped"; break;
    case AdUtility::AdResult::Shown: name = "inter_ad_show"; break;
    case AdUtility::AdResult::Close: name = "inter_ad_closed"; break;
    // Throwing here means the name can no longer be null when the event is sent; a new result
    // needs its own case.
    default: throw engine::ArgumentOutOfRange("result");
  }
  Quilm::Event(name, AdManager::LevelPlusOne(), nullptr);
}

}  // namespace pruxa
