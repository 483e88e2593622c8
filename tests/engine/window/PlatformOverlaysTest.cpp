// Under a private X server: the placeholder ad panel reports what the player clicks through the real event
// path (SDL mouse events, letterbox mapping, the layer taking the press) and keeps the press from the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/AnalyticsNative.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/window/PlatformOverlays.h"
#include "engine/window/Window.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
namespace {

class PlatformOverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.Ready()) GTEST_SKIP() << "no X server for the overlay test: " << x_.Why();
    std::string why;
    if (!window_.Open(WindowConfig{}, &why)) GTEST_SKIP() << "no GL 3.3 window on this X server: " << why;
    PublisherSdk::Reset();
    AnalyticsNative::Reset();
  }

  void Frame() {
    window_.PumpEvents();
    h_.Step();
    window_.Render(h_.world());
    window_.Present();
  }

  // A left click at a logical point, pushed as SDL events in window coordinates (720x1280, y down).
  void Click(Rect button) {
    const float lx = button.x + button.width / 2, ly = button.y + button.height / 2;
    SDL_Event e{};
    e.button.windowID = SDL_GetWindowID(window_.Handle());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(lx * 720 / Screen::Width());
    e.button.y = static_cast<int>(1280 - ly * 1280 / Screen::Height());
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
  }

  // Shows a rewarded ad whose listener writes what it hears into `heard`.
  void ShowRewarded() {
    // The stand-in reports a fresh ad after each show too, so the listener outlives this call.
    if (!listening_) PublisherSdk::SetRewardedVideoAdStatusListener([this](std::shared_ptr<RewardedVideoAd> ad) { ready_ = ad; });
    listening_ = true;
    for (int i = 0; i < 10 && (!ready_ || ready_->Shows() > 0); ++i) Frame();
    ASSERT_TRUE(ready_ && ready_->Shows() == 0);
    std::shared_ptr<RewardedVideoAd> ready = ready_;
    RewardedAdListener l;
    l.onStarted = [this] { heard += "started "; };
    l.onComplete = [this](const std::vector<AdReward>&) { heard += "complete "; };
    l.onCancel = [this] { heard += "cancel "; };
    l.onError = [this](int code, const std::string&) { heard += "error " + std::to_string(code) + " "; };
    ready->SetListener(l);
    ready->Show();
  }

  test::Xvfb x_;
  test::HeadlessWorld h_;
  Window window_;
  std::shared_ptr<RewardedVideoAd> ready_;
  bool listening_ = false;
  std::string heard;
};

TEST_F(PlatformOverlaysTest, EachButtonOfTheAdPanelReportsItsOutcome) {
  struct Case {
    Rect button;
    const char* expected;
  } cases[] = {
      {PlatformOverlays::WatchButton(), "started complete "},
      {PlatformOverlays::CloseButton(), "cancel "},
      {PlatformOverlays::FailButton(), "error -1 "},
  };
  auto overlays = std::make_shared<PlatformOverlays>(30.0f, false);
  window_.AddLayer(overlays);
  for (const Case& c : cases) {
    heard.clear();
    ShowRewarded();
    Frame();
    ASSERT_EQ(overlays->Current(), PlatformOverlays::Showing::Rewarded);
    EXPECT_EQ(heard, "") << "the panel decides, not the stand-in";
    Click(c.button);
    bool gameSawPress = false;
    for (int i = 0; i < 3; ++i) {
      Frame();
      gameSawPress |= Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
    }
    EXPECT_EQ(heard, c.expected);
    EXPECT_FALSE(gameSawPress) << "the panel took the click";
    EXPECT_EQ(overlays->Current(), PlatformOverlays::Showing::None);
  }
  // With nothing up, the same click reaches the game.
  Click(PlatformOverlays::WatchButton());
  bool gameSawPress = false;
  for (int i = 0; i < 3; ++i) {
    Frame();
    gameSawPress |= Input::GetMouseButtonDown(0);
  }
  EXPECT_TRUE(gameSawPress);
}

TEST_F(PlatformOverlaysTest, TheCountdownCompletesAndForceUpdateBlocks) {
  auto overlays = std::make_shared<PlatformOverlays>(0.5f, true);
  window_.AddLayer(overlays);
  ShowRewarded();
  Frame();
  ASSERT_EQ(overlays->Current(), PlatformOverlays::Showing::Rewarded);
  for (int i = 0; i < 40 && overlays->Current() != PlatformOverlays::Showing::None; ++i) Frame();
  Frame();
  EXPECT_EQ(heard, "started complete ");

  AnalyticsNative::ShowForceUpdate("Update", "A new version is out");
  Frame();
  EXPECT_EQ(overlays->Current(), PlatformOverlays::Showing::ForceUpdate);
  Click(PlatformOverlays::OkButton());
  Frame();
  EXPECT_EQ(overlays->Current(), PlatformOverlays::Showing::ForceUpdate) << "nothing dismisses it";
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

}  // namespace
}  // namespace engine
