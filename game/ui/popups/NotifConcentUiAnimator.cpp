/*
 * Builds the tween sequences that show and hide the notification popup. Awake records the info
 * box's lowered position and puts everything in the hidden state, from which the show sequence
 * fades, scales and slides the parts in one after another. Hiding fades the group out and then
 * calls ResetUiState, so the next show starts from the same state.
 */
#include "game/ui/popups/NotifConcentUiAnimator.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

using engine::Tweens;

namespace {
void SetScale(engine::Component* c, float s) {
  if (c) c->transform()->SetLocalScale({s, s, s});
}
void SetScale(engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}
}  // namespace

void NotifConcentUiAnimator::Awake() {
  // Stores the lowered height, not the scene's: a box placed at y = 0 with an offset of 140 gives
  // -140, and the show raises it back to 0. This must precede ResetUiState, which moves the box to
  // the stored value.
  if (engine::Transform* info = InfoBox.Get()) infoBoxDefaultPosition_ = info->LocalPosition().y - InfoBoxTargetOffset;
  ResetUiState();
}

void NotifConcentUiAnimator::PlayShowAnimation(std::function<void()> onComplete) {
  // A show that follows a show without a hide would otherwise leave the first copy behind.
  if (engine::GameObject* old = activeBackgroundScene_.Get()) engine::Destroy(*old);
  activeBackgroundScene_ = BackgroundScene ? engine::Instantiate(*BackgroundScene) : nullptr;

  engine::Sequence seq = Tweens::NewSequence();
  if (CanvasGroup) seq.Append(Tweens::Fade(*CanvasGroup, 1.0f, kFade));
  else seq.AppendInterval(kFade);
  // The callbacks capture these references by value and check them again when they run, as the
  // objects may be gone by then.
  engine::Ref<engine::Animation> bell = Bell, shine = Shine, accept = AcceptButton;
  seq.AppendCallback([bell, shine] {
    for (const auto& loop : {bell, shine})
      if (engine::Animation* a = loop.Get()) a->Play();
  });
  // Scales up from the 0 that ResetUiState left; OutBack overshoots slightly before settling at
  // full size.
  if (bell) seq.Append(Tweens::Scale(*bell->transform(), 1.0f, kPop).SetEase(engine::Ease::OutBack));
  else seq.AppendInterval(kPop);
  if (shine) seq.Join(Tweens::Scale(*shine->transform(), 1.0f, kPop).SetEase(engine::Ease::OutBack));
  seq.AppendInterval(kGap);
  if (ButtonGroup) seq.Append(Tweens::Scale(*ButtonGroup, 1.0f, kPop).SetEase(engine::Ease::OutBack));
  else seq.AppendInterval(kPop);
  seq.AppendInterval(kGap);
  if (InfoBox)
    seq.Append(Tweens::LocalMoveY(*InfoBox, infoBoxDefaultPosition_ + InfoBoxTargetOffset, kPop)
                   .SetEase(engine::Ease::OutQuad));
  else seq.AppendInterval(kPop);
  seq.AppendInterval(kGap);
  // onComplete fires only here, after the last gap, together with the start of the accept button's
  // loop.
  seq.AppendCallback([accept, onComplete = std::move(onComplete)] {
    if (engine::Animation* a = accept.Get()) a->Play();
    if (onComplete) onComplete();
  });
  seq.SetTarget(*this);
}

// The hide type is ignored: every hide plays the same fade.
void NotifConcentUiAnimator::PlayHideAnimation(std::function<void()> onComplete, UiHideType) {
  engine::Sequence seq = Tweens::NewSequence();
  if (CanvasGroup) seq.Append(Tweens::Fade(*CanvasGroup, 0.0f, kFade));
  else seq.AppendInterval(kFade);
  seq.AppendCallback([this, onComplete = std::move(onComplete)] {
    // Resets after the fade, so parts do not vanish while still visible, and before onComplete, so
    // a show started from that callback finds the hidden state ready.
    ResetUiState();
    if (onComplete) onComplete();
  });
  seq.SetTarget(*this);
}

void NotifConcentUiAnimator::ResetUiState() {
  if (engine::GameObject* backdrop = activeBackgroundScene_.Get()) engine::Destroy(*backdrop);
  // Drops the reference along with the object, so ActiveBackgroundScene returns null until the
  // next show.
  activeBackgroundScene_.Reset();
  for (engine::Animation* loop : {Bell.Get(), Shine.Get(), AcceptButton.Get()})
    if (loop) loop->Stop();
  SetScale(ButtonGroup.Get(), 0);
  SetScale(Bell.Get(), 0);
  SetScale(Shine.Get(), 0);
  if (engine::CanvasGroup* group = CanvasGroup.Get()) group->SetAlpha(0);
  if (engine::Transform* info = InfoBox.Get()) {
    engine::Vector3 p = info->LocalPosition();
    p.y = infoBoxDefaultPosition_;
    info->SetLocalPosition(p);
  }
}

}  // namespace pruxa
