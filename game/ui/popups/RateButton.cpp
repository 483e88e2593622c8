/*
 * Passes a star's click on with its rating and drives the alpha and scale of the lit image
 * together, tweened or at once. Both ways first kill the tweens on the image and its transform, so
 * the latest request decides the final look.
 */
#include "game/ui/popups/RateButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void RateButton::Initialize(std::function<void(int)> rateCallback, int rate) {
  rateCallback_ = std::move(rateCallback);
  rate_ = rate;
  if (engine::Button* button = Button.Get()) {
    // Cleared first so that a second Initialize leaves one handler and a click reports once.
    button->onClick.Clear();
    button->onClick.Add([this] {
      if (rateCallback_) rateCallback_(rate_);
    });
  }
}

void RateButton::SetImageActive(bool isActive, float delay) {
  engine::Image* image = Image.Get();
  if (!image) return;
  engine::Transform& t = *image->transform();
  // The fade runs on the image and the scale on its transform, so each needs its own kill.
  engine::Tweens::Kill(*image);
  engine::Tweens::Kill(t);
  if (isActive) {
    engine::Tweens::Fade(*image, 1.0f, kLightFade).SetDelay(delay);
    engine::Tweens::Scale(t, 1.0f, kLightScale).SetDelay(delay).SetEase(engine::Ease::OutBack);
  } else {
    engine::Tweens::Fade(*image, 0.0f, kOutTime).SetDelay(delay);
    engine::Tweens::Scale(t, 0.0f, kOutTime).SetDelay(delay).SetEase(engine::Ease::InQuad);
  }
}

void RateButton::SetImageActiveInstant(bool isActive) {
  engine::Image* image = Image.Get();
  if (!image) return;
  engine::Tweens::Kill(*image);
  engine::Tweens::Kill(*image->transform());
  const float v = isActive ? 1.0f : 0.0f;
  engine::Color c = image->color();
  c.a = v;
  image->SetColor(c);
  image->transform()->SetLocalScale({v, v, v});
}

void RateButton::SetButtonActive(bool isActive) {
  if (engine::Button* button = Button.Get()) button->SetEnabled(isActive);
}

}  // namespace pruxa
