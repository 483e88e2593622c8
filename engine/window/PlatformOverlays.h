#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/window/OverlayText.h"
#include "engine/window/WindowLayer.h"

namespace engine {

class RewardedVideoAd;
class InterstitialAd;

// Placeholder screens for what the phone's SDKs would show: the rewarded ad panel with a countdown (Watch →
// started then complete, the close button → cancel, Fail → error -1; the countdown running out completes it
// when auto-complete is on), the interstitial panel, the privacy-policy dialog and the blocking force-update
// dialog. While one is up it takes every pointer event.
class PlatformOverlays : public WindowLayer {
 public:
  // Rewarded shows report nothing by themselves from now on: the panel reports what the player chooses.
  explicit PlatformOverlays(float countdownSeconds = 5.0f, bool autoComplete = true);

  void Draw(GlRenderer& gl, const Viewport& screen) override;
  bool OnPointer(PointerType type, Vector2 position) override;

  enum class Showing { None, Rewarded, Interstitial, Privacy, ForceUpdate };
  // What is up after the last Draw (which is where new requests are noticed).
  Showing Current() const { return showing_; }
  float Remaining() const { return remaining_; }

  // Button rectangles in logical pixels.
  static Rect WatchButton();
  static Rect FailButton();
  static Rect CloseButton();
  static Rect OkButton();

 private:
  void Poll();
  std::vector<Rect> Buttons() const;  // those of what is up
  void Finish(Rect pressed);

  float countdown_;
  bool autoComplete_;
  Showing showing_ = Showing::None;
  float remaining_ = 0;
  std::shared_ptr<RewardedVideoAd> rewarded_;
  int rewardedShows_ = 0;
  std::shared_ptr<InterstitialAd> interstitial_;
  int interstitialShows_ = 0;
  int privacySeen_ = 0;
  size_t forceUpdatesSeen_ = 0;
  std::string title_, message_;
  OverlayText text_{40};
};

}  // namespace engine
