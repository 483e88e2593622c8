/*
 * Sets the character's forward speed on entering the walk, then steers it sideways on each update.
 * The first entry reads the remote speed table; each entry picks a speed by game mode, and normal
 * levels look theirs up in that table and scale gravity with it. If the character arrives from a
 * free fall, a landing layer is blended in and out. The base entry runs before these steps.
 */
#include "game/gameplay/runner/WalkBehavior.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/text/Culture.h"
#include "engine/text/Str.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/InputModule.h"

namespace pruxa {

using engine::Culture;
using engine::Str;

bool WalkBehavior::ParseSpeedTable(std::string_view text, SpeedTable& table) {
  for (const std::string& entry : Str::Split(text, ';')) {
    const auto parts = Str::Split(entry, ',');
    if (parts.size() < 2) return false;
    const auto key = Culture::ParseFloat(parts[0]);
    const auto speed = Culture::ParseFloat(parts[1]);
    if (!key || !speed) return false;
    // A repeated key makes the text invalid: "5,6;5,7" stops at its second pair.
    for (const auto& [k, s] : table)
      if (k == *key) return false;
    table.emplace_back(*key, *speed);
  }
  return true;
}

// With the pairs (5, 6) and (10, 7), level 7 passes key 5 and stops at key 10, giving 7; level 12
// runs off the end and also gets 7. The fallback comes back only from an empty table. Keys should
// be written in ascending order, because the first match wins.
float WalkBehavior::SpeedForLevel(const SpeedTable& table, int level, float fallback) {
  float speed = fallback;
  for (const auto& [key, value] : table) {
    speed = value;
    if (key >= static_cast<float>(level)) break;
  }
  return speed;
}

void WalkBehavior::InitializeForwardSpeedData() {
  initialized_ = true;
  const std::string text =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHARACTER_SPEED, DefaultForwardSpeed, true);
  forwardSpeedDictionary_.clear();
  if (!ParseSpeedTable(text, forwardSpeedDictionary_)) {
    engine::Log::Warning("Remote Forward Speed Parsing Failed Using Default");
    forwardSpeed_ = 6;
  }
}

void WalkBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) {
  if (!initialized_) InitializeForwardSpeedData();  // once per character: each animator owns its copy
  BaseBehavior::OnStateEnter(animator, info, layer);
  EnterSteering(VerticalSensitivity, true, SnapSpeed);
  HandleCharacterSpeed();
  HandleFreeFall(animator);
}

void WalkBehavior::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) { SteerSideways(); }

void WalkBehavior::HandleCharacterSpeed() {
  endlessForwardSpeed_ =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHARACTER_ENDLESS_SPEED, 6.0f, true);
  if (!controller_) return;
  GameManager* gm = GameManager::Instance.Get();
  if (gm && gm->IsEndlessMode()) {
    // An endless run takes its start speed on the first entry only, so walking again later keeps
    // the speed reached by then.
    if (stateEnterCount_ == 0) controller_->SetForwardSpeed(endlessForwardSpeed_);
    ++stateEnterCount_;
  } else if (!gm || (!gm->IsChallengeLevel() && !gm->IsFashionWeekLevel())) {
    SetRemoteForwardSpeed();
  } else {
    controller_->SetForwardSpeed(endlessForwardSpeed_);
    controller_->ForwardCacheSpeed = endlessForwardSpeed_;
  }
}

void WalkBehavior::SetRemoteForwardSpeed() {
  GameManager* gm = GameManager::Instance.Get();
  const int level = gm ? gm->GetLevelPlusOne() : 1;
  forwardSpeed_ = SpeedForLevel(forwardSpeedDictionary_, level, forwardSpeed_);
  controller_->SetForwardSpeed(forwardSpeed_);
  controller_->ForwardCacheSpeed = forwardSpeed_;
  // Gravity grows with speed so that falls keep pace with the run: speed 6 gives -15.
  engine::Physics::SetGravity({0, -2.5f * forwardSpeed_, 0});
}

void WalkBehavior::HandleFreeFall(engine::Animator& animator) {
  if (!animator.GetBool(kFreeFall)) return;
  animator.SetBool(kEndFall, true);
  // The landing layer rises to full weight in 0.25 seconds, then fades from 0.5 to 0.75 seconds,
  // and EndFall drops when the fade completes. The tweens are bound to the animator because their
  // callbacks hold a raw pointer to it.
  engine::Animator* a = &animator;
  auto get = [a] { return a->GetLayerWeight(kLandingLayer); };
  auto set = [a](float w) { a->SetLayerWeight(kLandingLayer, w); };
  engine::Tweens::To<float>(get, set, 1.0f, 0.25f).SetTarget(animator);
  engine::Tweens::To<float>(get, set, 0.0f, 0.25f)
      .SetDelay(0.5f)
      .SetTarget(animator)
      .OnComplete([a] { a->SetBool(kEndFall, false); });
  // Clearing the flag keeps the next entry from playing the landing again.
  animator.SetBool(kFreeFall, false);
}

}  // namespace pruxa
