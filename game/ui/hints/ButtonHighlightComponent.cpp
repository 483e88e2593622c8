/*
 * Runs a timed loop that sweeps a stripe forward, sweeps it back mirrored and dimmer, then
 * animates the icon. The routine only waits on the clock and never on the tweens, so the speeds
 * and wait times must leave each step room to finish. The icon's rest position has to be read in
 * Awake, before a cycle moves it.
 */
#include "game/ui/hints/ButtonHighlightComponent.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

using engine::Tweens;
using engine::Vector3;

void ButtonHighlightComponent::Awake() {
  if (engine::RectTransform* icon = Icon.Get()) _iconBasePos = icon->AnchoredPosition();
}

void ButtonHighlightComponent::StartShine() {
  if (_shineActive) return;
  _shineActive = true;
  StartRoutine(ShineRoutine());
}

// A restart while a stopped cycle still runs leaves both cycles going, each checking the flag on its own.
engine::Routine ButtonHighlightComponent::ShineRoutine() {
  // The flag is tested only here, between cycles. With the default values a cycle lasts 0.5 + 0.5
  // + 1.5 = 2.5 seconds.
  while (_shineActive) {
    ForwardAnimation();
    co_await engine::Wait::Seconds(Speeds.x + StopTime);
    BackwardAnimation();
    co_await engine::Wait::Seconds(Speeds.y + IconAnimationWaitTime);
    IconAnimation();
    co_await engine::Wait::Seconds(Speeds.y + LoopWaitTime);
  }
}

// Puts the stripe at its start before each sweep, since the previous one left it at the other end.
// A negative `scaleX` mirrors it.
void ButtonHighlightComponent::PlaceStripe(float x, float scaleX, float alpha) {
  engine::RectTransform* shine = Shine.Get();
  if (!shine) return;
  shine->SetAnchoredPosition({x, 0});
  shine->SetLocalScale({scaleX, 1, 1});
  if (engine::Image* image = ShineImage.Get()) {
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
  }
}

void ButtonHighlightComponent::ForwardAnimation() {
  PlaceStripe(Limits.x, 1, 1);
  if (engine::RectTransform* shine = Shine.Get())
    Tweens::AnchorPosX(*shine, Limits.y, Speeds.x).SetEase(engine::Ease::Linear);
}

void ButtonHighlightComponent::BackwardAnimation() {
  PlaceStripe(Limits.y, -1, 0.6f);
  if (engine::RectTransform* shine = Shine.Get())
    Tweens::AnchorPosX(*shine, Limits.x, Speeds.y).SetEase(engine::Ease::Linear);
}

void ButtonHighlightComponent::IconAnimation() {
  engine::RectTransform* icon = Icon.Get();
  if (!icon) return;
  // Three equal steps: with 0.6 s, the icon jumps, grows and tilts from 0 to 0.2, tilts the other
  // way until 0.4, and returns by 0.6. It ends at scale 1 and zero rotation, whatever the scene
  // had set.
  const float third = IconAnimationTime / 3;
  engine::Sequence seq = Tweens::NewSequence();
  seq.Insert(0, Tweens::AnchorPos(*icon, IconTargetPos, third))
      .Insert(0, Tweens::Scale(*icon, IconScale, third))
      .Insert(0, Tweens::LocalRotate(*icon, Vector3(0, 0, IconRotationLimits.x), third))
      .Insert(third, Tweens::LocalRotate(*icon, Vector3(0, 0, IconRotationLimits.y), third))
      .Insert(2 * third, Tweens::Scale(*icon, 1.0f, third))
      .Insert(2 * third, Tweens::LocalRotate(*icon, Vector3::Zero(), third))
      .Insert(2 * third, Tweens::AnchorPos(*icon, _iconBasePos, third));
  seq.SetTarget(*icon);
}

}  // namespace pruxa
