/*
 * Shows one modal panel at a time for ads, the privacy dialog and forced updates, by watching
 * counters rather than receiving events. Draw calls Poll, which compares the SDK's counts with
 * those last seen and picks a panel; Draw then runs the countdown and paints it. OnPointer passes
 * a release on a button to Finish, which reports the outcome of a rewarded ad and closes the
 * panel. The state in showing_ ties these together: Buttons, Finish and Draw must agree on which
 * buttons each panel has.
 */
#include "engine/window/PlatformOverlays.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/AnalyticsNative.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/window/GlRenderer.h"

namespace engine {

namespace {

constexpr float kInterstitialSeconds = 3.0f;
const Rect kBox(120, 560, 840, 800);

// Edges count as inside; the buttons of a panel leave gaps between them, so a point hits at most
// one.
bool Inside(Rect r, Vector2 p) { return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height; }

Vector2 Centre(Rect r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// Whether an ad was shown since the last look: the one watched so far, or a newer one that already was.
template <class Ad>
bool Shown(const std::shared_ptr<Ad>& latest, std::shared_ptr<Ad>& tracked, int& shows) {
  // Compares the tracked ad before switching to the newer one, so a show of the old ad is not
  // lost. A new ad with no shows yet is tracked at 0 and reported once its count reaches 1.
  // Several shows between two looks yield one panel.
  bool shown = tracked && tracked->Shows() > shows;
  if (latest && latest != tracked) {
    shown = shown || latest->Shows() > 0;
    tracked = latest;
  }
  if (tracked) shows = tracked->Shows();
  return shown;
}

}  // namespace

// Finish recognises a button by its x and y alone, so no two buttons of one panel may share both.
// Watch and Fail share x = 240 but differ in y.
Rect PlatformOverlays::WatchButton() { return {240, 820, 600, 150}; }
Rect PlatformOverlays::FailButton() { return {240, 620, 600, 120}; }
Rect PlatformOverlays::CloseButton() { return {850, 1250, 100, 100}; }
// Below the ad panel's buttons, clear of all of them, so a press lands on one button only.
Rect PlatformOverlays::OkButton() { return {340, 1040, 400, 140}; }

// Takes the present counts as the starting point, so anything shown before construction does not
// open a panel.
PlatformOverlays::PlatformOverlays(float countdownSeconds, bool autoComplete)
    : countdown_(countdownSeconds), autoComplete_(autoComplete) {
  PublisherSdk::SetDefaultRewarded(RewardedOutcome::NoCallback);
  rewarded_ = PublisherSdk::LastRewarded();
  rewardedShows_ = rewarded_ ? rewarded_->Shows() : 0;
  interstitial_ = PublisherSdk::LastInterstitial();
  interstitialShows_ = interstitial_ ? interstitial_->Shows() : 0;
  privacySeen_ = PublisherSdk::PrivacyPolicyDialogs();
  forceUpdatesSeen_ = AnalyticsNative::ForceUpdates().size();
}

// A forced update replaces any open panel; the others wait until none is open. Their counts are
// left untouched meanwhile, so an ad shown behind a panel is noticed after it closes. When several
// are due, rewarded comes before interstitial, then privacy.
void PlatformOverlays::Poll() {
  if (showing_ == Showing::ForceUpdate) return;  // nothing gets past it
  const auto& updates = AnalyticsNative::ForceUpdates();
  // If several updates arrived since the last look, only the newest is displayed.
  if (updates.size() > forceUpdatesSeen_) {
    forceUpdatesSeen_ = updates.size();
    title_ = updates.back().first;
    message_ = updates.back().second;
    if (showing_ == Showing::Rewarded) PublisherSdk::CancelLast();  // the panel it covers is given up
    showing_ = Showing::ForceUpdate;
    return;
  }
  if (showing_ != Showing::None) return;
  if (Shown(PublisherSdk::LastRewarded(), rewarded_, rewardedShows_)) {
    showing_ = Showing::Rewarded;
    remaining_ = countdown_;
    return;
  }
  if (Shown(PublisherSdk::LastInterstitial(), interstitial_, interstitialShows_)) {
    showing_ = Showing::Interstitial;
    remaining_ = kInterstitialSeconds;
    return;
  }
  if (PublisherSdk::PrivacyPolicyDialogs() > privacySeen_) {
    privacySeen_ = PublisherSdk::PrivacyPolicyDialogs();
    showing_ = Showing::Privacy;
  }
}

void PlatformOverlays::Finish(Rect pressed) {
  // Exact float comparison works because pressed is a copy of a rectangle from the same functions.
  auto is = [&](Rect r) { return r.x == pressed.x && r.y == pressed.y; };
  switch (showing_) {
    case Showing::Rewarded:
      if (is(WatchButton())) PublisherSdk::CompleteLast();
      else if (is(FailButton())) PublisherSdk::FailLast(-1, "Ad failed to play");
      else if (is(CloseButton())) PublisherSdk::CancelLast();
      else return;
      break;
    case Showing::Interstitial:
      if (!is(CloseButton())) return;
      break;
    case Showing::Privacy:
      if (!is(OkButton())) return;
      break;
    // A forced update lands here and has no buttons, so nothing in this class closes it once it is
    // up.
    default: return;
  }
  showing_ = Showing::None;
}

std::vector<Rect> PlatformOverlays::Buttons() const {
  switch (showing_) {
    case Showing::Rewarded: return {WatchButton(), FailButton(), CloseButton()};
    case Showing::Interstitial: return {CloseButton()};
    case Showing::Privacy: return {OkButton()};
    default: return {};
  }
}

// Returns true for every event while a panel is up, hit or miss. Only the release acts, wherever
// the press began.
bool PlatformOverlays::OnPointer(PointerType type, Vector2 p) {
  if (showing_ == Showing::None) return false;
  if (type == PointerType::Up) {
    for (Rect r : Buttons())  // only what is drawn can be pressed
      if (Inside(r, p)) {
        Finish(r);
        break;
      }
  }
  return true;
}

void PlatformOverlays::Draw(GlRenderer& gl, const Viewport&) {
  Poll();
  if (showing_ == Showing::None) return;
  if (showing_ == Showing::Rewarded || showing_ == Showing::Interstitial) {
    // Unscaled time keeps the countdown running when game time is slowed or paused.
    remaining_ -= Time::UnscaledDeltaTime();
    if (remaining_ <= 0) {
      if (showing_ == Showing::Rewarded && autoComplete_) PublisherSdk::CompleteLast();
      // An interstitial closes by itself at zero, and a rewarded ad does so only with
      // autoComplete_. Otherwise the rewarded panel stays at 0 until a button is pressed.
      if (showing_ == Showing::Interstitial || autoComplete_) {
        showing_ = Showing::None;
        return;
      }
      remaining_ = 0;
    }
  }
  GlBatch& b = gl.Batch();
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  b.FillRect(Rect(0, 0, w, h), Color(0, 0, 0, 0.8f));
  b.FillRect(kBox, Color(0.16f, 0.18f, 0.22f, 1));
  const Vector2 top(kBox.x + kBox.width * 0.5f, kBox.y + kBox.height - 90);
  auto button = [&](Rect r, Color c, const std::string& label) {
    b.FillRect(r, c);
    text_.DrawCentred(b, label, Centre(r), Color::White());
  };
  switch (showing_) {
    case Showing::Rewarded: {
      text_.DrawCentred(b, "Rewarded ad", top, Color::White());
      // Avoids dividing by zero when the countdown is 0 and the panel is waiting for a button.
      const float total = countdown_ > 0 ? countdown_ : 1;
      const Rect bar(kBox.x + 60, kBox.y + 520, kBox.width - 120, 40);
      b.FillRect(bar, Color(0.3f, 0.3f, 0.3f, 1));
      // The bar shrinks with the time left: 2 of 5 seconds gives 720 * 2 / 5 = 288 wide.
      b.FillRect(Rect(bar.x, bar.y, bar.width * remaining_ / total, bar.height), Color(1.0f, 0.8f, 0.2f, 1));
      // Rounded up, so 1.2 seconds left reads 2 and 0 appears only when time has run out.
      text_.DrawCentred(b, std::to_string(static_cast<int>(std::ceil(remaining_))), {top.x, bar.y + 110}, Color::White());
      button(WatchButton(), Color(0.2f, 0.7f, 0.3f, 1), "Watch");
      button(FailButton(), Color(0.7f, 0.2f, 0.2f, 1), "Fail");
      button(CloseButton(), Color(0.4f, 0.4f, 0.45f, 1), "X");
      break;
    }
    case Showing::Interstitial:
      text_.DrawCentred(b, "Interstitial ad", top, Color::White());
      button(CloseButton(), Color(0.4f, 0.4f, 0.45f, 1), "X");
      break;
    case Showing::Privacy:
      text_.DrawCentred(b, "Privacy policy", top, Color::White());
      text_.DrawCentred(b, "(placeholder for the privacy policy)", {top.x, kBox.y + 300}, Color::White());
      button(OkButton(), Color(0.2f, 0.5f, 0.8f, 1), "OK");
      break;
    case Showing::ForceUpdate:
      text_.DrawCentred(b, title_, top, Color::White());
      text_.DrawCentred(b, message_, Centre(kBox), Color::White());
      break;
    case Showing::None: break;
  }
}

}  // namespace engine
