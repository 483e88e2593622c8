/*
 * Controls the backdrop behind a banner ad. Awake claims the single instance, makes the strip
 * transparent and sizes it for the platform and screen shape; Show and Hide then only fade its
 * canvas group. Parts missing from the object are skipped.
 */
#include "game/services/ads/BannerController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace pruxa {

void BannerController::Awake() {
  // A second controller removes only its own component and returns, so the first stays in charge.
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning(gameObject()->Name() + " is already in the scene and previous one has destroyed.");
    engine::Destroy(*this);
    return;
  }
  Instance = this;
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
  if (BannerBackground && engine::Application::Platform() == engine::RuntimePlatform::Android) {
    // Adds 5 to the height on Android. This comes before the wide-screen check, which replaces the
    // height outright.
    engine::Vector2 size = BannerBackground->SizeDelta();
    BannerBackground->SetSizeDelta({size.x, size.y + 5});
  }
  UpdateBannerSizeOnIpad();
}

void BannerController::UpdateBannerSizeOnIpad() {
  // Also guards the division below against a zero height.
  if (!BannerBackground || engine::Screen::Height() <= 0) return;
  // Width over height: 1536 x 2048 gives 0.75 and a height of 350, while 1080 x 1920 gives 0.5625
  // and changes nothing.
  if (static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) > 0.6f)
    BannerBackground->SetSizeDelta({BannerBackground->SizeDelta().x, 350});
}

void BannerController::Show() {
  if (auto* group = GetComponent<engine::CanvasGroup>()) engine::Tweens::Fade(*group, 1.0f, AnimationDuration);
}

void BannerController::Hide() {
  if (auto* group = GetComponent<engine::CanvasGroup>()) engine::Tweens::Fade(*group, 0.0f, AnimationDuration);
}

void BannerController::SetCanvasScaler(int value) {
  // The value is a percentage: 50 sets a match of 0.5.
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(static_cast<float>(value) / 100.0f);
}

}  // namespace pruxa
