/*
 * Connects a failed step of the current character to failing the level. Level start looks up the
 * character's controller and subscribes to it, level end unsubscribes, and listenedController_
 * remembers which one in between. The character must therefore exist before OnLevelStart is
 * raised.
 */
#include "game/gameplay/GameStateController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/gameplay/CharacterManager.h"
#include "game/gameplay/IceSparkController.h"

namespace pruxa {

void GameStateController::Awake() {
  // The first instance stays; a later one destroys itself without touching Instance.
  if (Instance && Instance.Get() != this) {
    engine::Log::Warning(gameObject()->Name() + " is already in the scene and previous one has destroyed.");
    engine::Destroy(*this);
    return;
  }
  Instance = this;
}

void GameStateController::OnEnable() {
  VurnGameManager::OnLevelStart.Add(this, &GameStateController::ListenCharacter);
  GameManager::OnLevelEnded.Add(this, &GameStateController::RemoveCharacter);
}

void GameStateController::OnDisable() {
  VurnGameManager::OnLevelStart.Remove(this, &GameStateController::ListenCharacter);
  GameManager::OnLevelEnded.Remove(this, &GameStateController::RemoveCharacter);
}

void GameStateController::ListenCharacter() {
  engine::Log::Info("Listening Fail");
  CharacterManager* characters = CharacterManager::Instance.Get();
  engine::GameObject* character = characters ? characters->Character() : nullptr;
  // A missing manager, character or controller component leaves this null, and no failure is
  // listened for in that level.
  listenedController_ = character ? character->GetComponent<CharacterController>() : nullptr;
  if (listenedController_) listenedController_->OnStepFailed.Add(this, &GameStateController::FailGame);
}

void GameStateController::RemoveCharacter() {
  engine::Log::Info("Removed Fail");
  // The controller may be gone or never found, hence the check before unsubscribing.
  if (listenedController_) listenedController_->OnStepFailed.Remove(this, &GameStateController::FailGame);
  listenedController_ = nullptr;
}

void GameStateController::FailGame() {
  if (GameManager::Instance) GameManager::Instance->FailLevel();
  IceSparkController::SoundAvailable = false;
}

}  // namespace pruxa
