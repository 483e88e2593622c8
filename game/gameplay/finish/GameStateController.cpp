/*
 * Decides what a failed step of the runner means by keeping one of two handlers on its
 * OnStepFailed event. Level start attaches FailGame, the finish line swaps it for FinishGame, and
 * level end detaches whichever is on. isListeningWin_ records which one that is, so it must change
 * together with the handlers.
 */
#include "game/gameplay/finish/GameStateController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/gameplay/effects/IceSparkController.h"

namespace pruxa {

void GameStateController::Awake() {
  // The instance that came first stays; the newcomer destroys itself and leaves Instance alone.
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning(gameObject()->Name() + " is already in the scene and previous one has destroyed.");
    engine::Destroy(*this);
    return;
  }
  Instance = this;
}

void GameStateController::OnEnable() {
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &GameStateController::ListenCharacter);
  subscriptions_.Add(GameManager::OnLevelEnded, this, &GameStateController::RemoveCharacter);
}

void GameStateController::OnDisable() {
  subscriptions_.Clear();
}

void GameStateController::ListenCharacter() {
  engine::Log::Info("Listening Fail");
  CharacterManager* characters = CharacterManager::Instance.Get();
  listenedController_ = characters ? characters->CurrentCharacter() : nullptr;
  // Removed in RemoveCharacter or swapped in SwitchFailToWin, with the level, not with the component.
  if (listenedController_) listenedController_->OnStepFailed.Add(this, &GameStateController::FailGame);
}

void GameStateController::SwitchFailToWin(CharacterController* touching) {
  // A second contact would otherwise add FinishGame again, and RemoveCharacter takes it off just
  // once.
  if (isListeningWin_) return;
  engine::Log::Info("Switched to Finish");
  // A body adopted here never had FailGame attached, so the removal below has nothing to take off.
  if (!listenedController_) listenedController_ = touching;
  if (listenedController_) {
    listenedController_->OnStepFailed.Remove(this, &GameStateController::FailGame);
    listenedController_->OnStepFailed.Add(this, &GameStateController::FinishGame);
  }
  isListeningWin_ = true;
}

void GameStateController::RemoveCharacter() {
  if (!isListeningWin_) {
    engine::Log::Info("Removed Fail");
    if (listenedController_) listenedController_->OnStepFailed.Remove(this, &GameStateController::FailGame);
  } else {
    engine::Log::Info("Removed Finish");
    if (listenedController_) listenedController_->OnStepFailed.Remove(this, &GameStateController::FinishGame);
    // Back to fail mode, so the next level's ListenCharacter and the flag agree again.
    isListeningWin_ = false;
  }
  // The next level looks its character up afresh, and a finish line before that can adopt the
  // touching body.
  listenedController_ = nullptr;
}

void GameStateController::FailGame() {
  if (GameManager::Instance) GameManager::Instance->FailLevel();
  IceSparkController::SoundAvailable = false;
}

void GameStateController::FinishGame() {
  // Unlike FailGame this goes through FinishManager, so the level is paid with the podium
  // multiplier.
  if (FinishManager::Instance) FinishManager::Instance->CompleteLevel();
}

}  // namespace pruxa
