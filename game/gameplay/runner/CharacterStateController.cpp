/*
 * Holds the character's current state and turns game events into state changes. Level start,
 * completion and failure arrive through the subscriptions made in OnEnable and end in SetState,
 * which fires the animator trigger, handles the state's sounds and then tells the listeners. Trip,
 * Dance and Turn fire their triggers directly and leave currentState_ as it is. Update ticks the
 * input first and then checks the height.
 */
#include "game/gameplay/runner/CharacterStateController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStarter.h"
#include "game/core/RemoteConfig.h"
#include "game/gameplay/effects/IceSparkController.h"
#include "game/gameplay/runner/InputModule.h"
#include "game/gameplay/runner/Ragdoll.h"
#include "game/services/Audio.h"
#include "game/ui/menu/IntroManager.h"

namespace pruxa {

// Events are not copied: a copy starts without listeners.
void CharacterStateController::Awake() { animator_ = GetComponent<engine::Animator>(); }

void CharacterStateController::Start() {
  // Done once: a module handed over after Start is not given its screen scale here.
  if (inputModule_) inputModule_->GetNormalizer();
}

void CharacterStateController::OnEnable() {
  subscriptions_.Add(LevelStarter::TurnStarted, this, &CharacterStateController::TriggerTurn);
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &CharacterStateController::StartStateController);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &CharacterStateController::SetWinState);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &CharacterStateController::SetFailState);
}

void CharacterStateController::OnDisable() {
  subscriptions_.Clear();
}

void CharacterStateController::SetState(States state) {
  if (state == currentState_) return;
  // Stored before the trigger and the event, so a listener that calls GetState or SetState works
  // from the new state.
  currentState_ = state;
  // The trigger name is the enumerator's own name, so renaming a state also means renaming the
  // animator's trigger.
  if (animator_) animator_->SetTrigger(engine::EnumName(state));
  switch (state) {
    case States::IceWalk:
      IceSparkController::SoundAvailable = true;
      break;
    case States::WinWalk:
      // Not bound to the character: the clap belongs to the podium and must stop even after a respawn.
      engine::Tweens::DelayedCall(1.5f, [] { Audio::Play(AudioType::PodiumClap); });
      // Both delays count from now, so the clap is stopped 6.5 s after it starts.
      engine::Tweens::DelayedCall(8.0f, [] { Audio::Stop(AudioType::PodiumClap); });
      break;
    case States::Slide:
      if (WoohooSoundBool) Audio::Play(isMale_ ? AudioType::ManWoohoo : AudioType::WomanWoohoo);
      break;
    default:
      break;
  }
  // The slide sound may carry on between Slide and IceWalk; entering another state ends it.
  if (state != States::Slide && state != States::IceWalk) Audio::Stop(AudioType::Slide);
  OnStateChanged.Raise(state);
}

void CharacterStateController::SetFailState() {
  // Sent first, so the position is read before the ragdoll is enabled.
  SendFailPositionEvent();
  TriggerDeath();
  SetState(States::Fail);
}

void CharacterStateController::SendFailPositionEvent() {
  if (!RemoteConfig::GetInstance().GetBool("send_position_events", true)) return;
  const engine::Vector3 p = transform()->Position();
  if (std::isnan(p.x) || std::isnan(p.z)) {
    engine::Log::Info("position nan.");
    return;
  }
  // A GetLevel of 4 is sent as 5; without a game manager the level sent is 1.
  const int level = (GameManager::Instance ? GameManager::Instance->GetLevel() : 0) + 1;
  Params params;
  params.Set("x", static_cast<double>(p.x)).Set("z", static_cast<double>(p.z));
  EventUtility::Event(EventName::LEVEL_FAIL_POS, level, params);
}

void CharacterStateController::TriggerTrip() {
  if (animator_) animator_->SetTrigger(kTrip);
}

void CharacterStateController::TriggerDance() {
  // Bound to this component because the callback uses it, unlike the podium clap calls.
  engine::Tweens::DelayedCall(0.75f, [this] { TriggerHandWave(); }).SetTarget(*this);
}

void CharacterStateController::TriggerHandWave() {
  if (animator_) animator_->SetTrigger(kDance);
}

void CharacterStateController::TriggerTurn() {
  if (IntroManager* menu = IntroManager::Instance.Get()) menu->Hide(false);
  if (animator_) animator_->SetTrigger(kTurn);
}

// Sets an absolute rotation, so a second call does not turn her further.
void CharacterStateController::TurnCharacter() { transform()->SetEulerAngles(NewIntroRotation); }
void CharacterStateController::SetNewIntroRotation() { NewIntroRotation = transform()->EulerAngles(); }

void CharacterStateController::GenerateRandomNumber() {
  if (animator_) animator_->SetFloat(kRandomNumber, engine::Random::Value());
}

void CharacterStateController::TriggerDeath() {
  if (auto* ragdoll = GetComponent<Ragdoll>()) ragdoll->EnableRagdoll();
}

void CharacterStateController::Update() {
  if (inputModule_) inputModule_->Update();
  CheckPositionAndFail();
}

void CharacterStateController::CheckPositionAndFail() {
  GameManager* gm = GameManager::Instance.Get();
  // Only asks for the level to fail; the state itself changes when OnLevelFail reaches
  // SetFailState.
  if (gm && gm->IsPlaying && transform()->Position().y < FailYLevel) gm->FailLevel();
}

}  // namespace pruxa
