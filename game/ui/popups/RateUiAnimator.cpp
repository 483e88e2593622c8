/*
 * Builds the rate popup's show and hide as tween sequences over parts that may be missing. The
 * show starts from the state ResetUiState leaves, which Awake and the end of a hide both set up.
 * Stars are lit by updating the rating, not by touching them here, and each sequence runs the
 * caller's callback last. Spin turns the shine alongside until a reset clears rotate_.
 */
#include "game/ui/popups/RateUiAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/ui/popups/RateManager.h"

namespace pruxa {

using engine::Tweens;

namespace {
void SetScale(engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}
template <class G>
void SetAlpha(G* g, float a) {
  if (!g) return;
  engine::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}
}  // namespace

void RateUiAnimator::Awake() {
  // Must be read before ResetUiState, which moves the panel away from this resting height.
  if (engine::Transform* info = InfoPanel.Get()) infoPanelTargetPosition_ = info->LocalPosition().y;
  const float stars =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::RATE_POPUP_ANIMATION_STAR_COUNT, 5.0f, true);
  showStarAmount_ = static_cast<int>(std::lround(stars));
  ResetUiState();
}

void RateUiAnimator::PlayShowAnimation(std::function<void()> onComplete) {
  // A hide fades the group to 0 and ResetUiState leaves it there, so the show has to bring it
  // back.
  if (engine::CanvasGroup* group = CanvasGroup.Get()) group->SetAlpha(1);
  // A spin still running would turn the shine together with the new one, at twice the speed.
  StopRoutine(spin_);
  spin_ = StartRoutine(Spin());

  engine::Sequence seq = Tweens::NewSequence();
  // A missing part is replaced by a pause of the same length, so the later steps keep their
  // timing.
  if (StarPanel) seq.Append(Tweens::Scale(*StarPanel, 1.0f, kStep));
  else seq.AppendInterval(kStep);
  if (Shine) seq.Join(Tweens::Fade(*Shine, 1.0f, kStep));
  const int stars = showStarAmount_;
  // This also sets the rating itself: pressing the rate button without choosing a star sends this
  // amount.
  seq.AppendCallback([stars] { RateManager::UpdateRate(stars); });
  seq.AppendInterval(kStep);
  engine::Ref<engine::Transform> info = InfoPanel;
  seq.AppendCallback([info] {
    if (engine::Transform* t = info.Get()) t->gameObject()->SetActive(true);
  });
  if (info) seq.Append(Tweens::LocalMoveY(*info, infoPanelTargetPosition_, kStep));
  else seq.AppendInterval(kStep);
  if (ModelImage) seq.Append(Tweens::Fade(*ModelImage, 1.0f, kStep));
  else seq.AppendInterval(kStep);
  if (InfoText) seq.Join(Tweens::Fade(*InfoText, 1.0f, kStep));
  if (TitleText) seq.Append(Tweens::Scale(*TitleText, 1.0f, kStep).SetEase(engine::Ease::OutBack));
  else seq.AppendInterval(kStep);
  seq.AppendInterval(kStep);
  engine::Ref<engine::Animation> loop = RateButton;
  if (loop) seq.Append(Tweens::Scale(*loop->transform(), 1.0f, kStep));
  else seq.AppendInterval(kStep);
  // Reached after seven steps of 0.25 s, so input opens 1.75 s into the show.
  seq.AppendCallback([loop, onComplete = std::move(onComplete)] {
    if (engine::Animation* a = loop.Get()) a->Play();
    if (onComplete) onComplete();
  });
  seq.SetTarget(*this);
}

void RateUiAnimator::PlayHideAnimation(std::function<void()> onComplete, UiHideType hideType) {
  engine::Sequence seq = Tweens::NewSequence();
  // A Fail hide takes 0.3 + 1 + 0.3 = 1.6 s; the other types only have the 0.3 s fade.
  if (hideType == UiHideType::Fail) {
    if (ThanksText) seq.Append(Tweens::Scale(*ThanksText, 1.0f, kHideTime).SetEase(engine::Ease::OutBack));
    else seq.AppendInterval(kHideTime);
    if (PopupPanel) seq.Join(Tweens::Scale(*PopupPanel, 0.0f, kHideTime));
    seq.AppendInterval(kThanksWait);
  }
  if (CanvasGroup) seq.Append(Tweens::Fade(*CanvasGroup, 0.0f, kHideTime));
  else seq.AppendInterval(kHideTime);
  // The reset comes first because the callback may start the next show at once, and a later reset
  // would wipe it out.
  seq.AppendCallback([this, onComplete = std::move(onComplete)] {
    ResetUiState();
    if (onComplete) onComplete();
  });
  seq.SetTarget(*this);
}

void RateUiAnimator::ResetUiState() {
  rotate_ = false;
  SetScale(ThanksText.Get(), 0);
  SetScale(PopupPanel.Get(), 1);
  RateManager::UpdateRate(0);
  SetScale(StarPanel.Get(), 0);
  SetScale(TitleText.Get(), 0);
  if (engine::Animation* loop = RateButton.Get()) {
    loop->Stop();
    SetScale(loop->transform(), 0);
  }
  if (engine::Transform* info = InfoPanel.Get()) {
    info->gameObject()->SetActive(false);
    engine::Vector3 p = info->LocalPosition();
    // Counted from the stored height, so repeated resets do not drift: a resting height of 50 with
    // the default offset starts at -70.
    p.y = infoPanelTargetPosition_ + InfoPanelTargetOffset;
    info->SetLocalPosition(p);
  }
  SetAlpha(Shine.Get(), 0);
  SetAlpha(ModelImage.Get(), 0);
  SetAlpha(InfoText.Get(), 0);
}

engine::Routine RateUiAnimator::Spin() {
  rotate_ = true;
  while (rotate_) {
    if (engine::Image* shine = Shine.Get())
      shine->transform()->Rotate(engine::Vector3::Forward(), ShineRotateSpeed * engine::Time::DeltaTime());
    co_await engine::Wait::Frame();
  }
}

}  // namespace pruxa
