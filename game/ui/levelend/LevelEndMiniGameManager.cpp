/*
 * Swings a needle back and forth over the multiplier slots and reads off the slot it points at.
 * Awake takes the swing time and curve from remote config, IndicatorPlay restarts the swing, and
 * Update advances a phase that Ease turns into an angle. GetMultiplier reads that same angle, so
 * after a pause it keeps answering for the place where the needle stopped.
 */
#include "game/ui/levelend/LevelEndMiniGameManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

void LevelEndMiniGameManager::Awake() {
  auto& remote = RemoteConfigUtility::GetInstance();
  speed_ = remote.GetRemoteWithKey(RemoteKey::LEVEL_END_MULTIPLIER_SPEED, 1.5f, true);
  // The negated test also catches NaN, which would pass a plain `speed_ <= 0.01f` check.
  if (!(speed_ > 0.01f)) speed_ = 1.5f;  // a zero or negative swing time would never move the needle
  curveIndex_ = CurveIndexFor(static_cast<float>(remote.GetRemoteIntWithKey(RemoteKey::DYNAMIC_BAR_ANIMATION_TYPE, 0, true)),
                              static_cast<int>(Curves.size()));
  changeCurve_ = remote.GetRemoteWithKey(RemoteKey::DYNAMIC_BAR_ANIMATION_CHANGE_CURVE, false, true);
}

int LevelEndMiniGameManager::CurveIndexFor(float type, int count) {
  if (count <= 0 || !(std::fabs(type) < 2147483648.0f)) return 0;  // NaN and values no int holds
  // The remainder keeps the sign of the type: -1 with 3 curves gives -1, which the next line turns
  // into 2.
  const int index = static_cast<int>(type) % count;
  return index < 0 ? index + count : index;
}

float LevelEndMiniGameManager::SignedAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  // 270 becomes -90 and -180 becomes 180, so the result lies above -180 and at most at 180.
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

void LevelEndMiniGameManager::SetAngle(float degrees) {
  angle_ = SignedAngle(degrees);
  if (Indicator) Indicator->SetLocalEulerAngles(engine::Vector3(0, 0, angle_));
}

void LevelEndMiniGameManager::IndicatorPlay() {
  IndicatorReset();
  // The step comes before the swing, so the first play already uses the curve after the configured
  // one.
  if (changeCurve_ && !Curves.empty()) curveIndex_ = (curveIndex_ + 1) % static_cast<int>(Curves.size());
  playing_ = true;
}

void LevelEndMiniGameManager::IndicatorReset() {
  phase_ = 0;
  SetAngle(kSwing);
}

float LevelEndMiniGameManager::Ease(float t) const {
  if (Curves.empty()) return t;
  const engine::AnimationCurve& curve = Curves[static_cast<size_t>(curveIndex_) % Curves.size()];
  return curve.Evaluate(t);
}

void LevelEndMiniGameManager::Update() {
  if (!playing_) return;
  // A cycle is two legs of speed_ seconds. At 1.5, a phase of 2.25 gives leg 0.5 on the way back,
  // which is angle 0 when no curve bends it.
  phase_ = std::fmod(phase_ + engine::Time::DeltaTime(), 2 * speed_);
  const float leg = phase_ <= speed_ ? phase_ / speed_ : 2 - phase_ / speed_;
  SetAngle(kSwing - 2 * kSwing * Ease(leg));
}

float LevelEndMiniGameManager::GetMultiplier() {
  float result = 1;
  if (!MultiplierManager) return result;
  for (auto& slot : MultiplierManager->Multipliers) {
    if (!slot) continue;
    const bool covers = slot->Covers(angle_);
    slot->SetLit(covers);
    if (covers) result = slot->Multiplier();
  }
  return result;
}

}  // namespace pruxa
