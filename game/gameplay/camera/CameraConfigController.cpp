/*
 * Picks a camera preset for each stage of a level. GameManager, VurnGameManager, BonusFinisher and
 * LevelStarter events call the setters, which choose a preset and pass it to the rig through
 * Apply. Two flags steer the choice: the checkpoint flag lasts until the next gameplay start, and
 * the first-session flag holds the camera still until the first one.
 */
#include "game/gameplay/camera/CameraConfigController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStarter.h"
#include "game/core/RemoteConfig.h"
#include "game/gameplay/finish/BonusFinisher.h"
#include "game/gameplay/camera/CameraTargets.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/gameplay/camera/SimpleCameraController.h"

namespace pruxa {

void CameraConfigController::Awake() {
  // The first instance stays in charge; a later one removes itself before it looks up a rig.
  if (Instance && Instance.Get() != this) {
    engine::Destroy(*this);
    return;
  }
  Instance = this;
  cameraController_ = GetComponent<SimpleCameraController>();
}

void CameraConfigController::OnEnable() {
  // A duplicate turned away in Awake must not subscribe to the events.
  if (Instance.Get() != this) return;
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &CameraConfigController::SetStartConfig);
  subscriptions_.Add(GameManager::OnCheckpoint, this, &CameraConfigController::SetCheckpoint);
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &CameraConfigController::SetGameplayConfig);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &CameraConfigController::SetFailConfig);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &CameraConfigController::SetWinConfig);
  subscriptions_.Add(BonusFinisher::BonusFinished, this, &CameraConfigController::SetPodiumConfig);
  subscriptions_.Add(LevelStarter::TurnStarted, this, &CameraConfigController::SetupNewIntroStart);
}

void CameraConfigController::OnDisable() {
  subscriptions_.Clear();
}

void CameraConfigController::Apply(const engine::Ref<NewCameraConfig>& config) {
  // A preset slot left empty leaves the rig as it is.
  if (NewCameraConfig* preset = config.Get()) preset->ApplyConfig(cameraController_.Get());
}

void CameraConfigController::SetStartConfig() {
  SimpleCameraController* rig = cameraController_.Get();
  if (rig) {
    engine::GameObject* character = CurrentCameraCharacter();
    // Targets are looked up again at each level initialisation, because the character may have
    // changed. Without a character both become null, so the rig does not keep the old one's
    // targets.
    rig->FollowedTarget = character ? character->GetComponentInChildren<CameraFollowTarget>(true) : nullptr;
    rig->TrackedTarget = character ? character->GetComponentInChildren<CameraTrackTarget>(true) : nullptr;
  }
  // Tested before the first-session case, so a checkpoint start gets its preset even in the first
  // session.
  if (checkpoint_) {
    engine::Log::Info("-_- Set Checkpoint Config");
    Apply(CheckpointStartConfig);
    return;
  }
  engine::Log::Info("-_- Set Start Config");
  if (isFirstSession_) {
    if (rig) {
      // The rig is disabled so that it does not move the camera away from the fixed pose;
      // SetGameplayConfig enables it again.
      rig->SetEnabled(false);
      rig->transform()->SetPositionAndRotation(kFirstSessionPosition, kFirstSessionRotation);
    }
    return;
  }
  Apply(startConfig);
}

void CameraConfigController::SetCheckpoint() { checkpoint_ = true; }

void CameraConfigController::SetGameplayConfig() {
  if (isFirstSession_) {
    if (SimpleCameraController* rig = cameraController_.Get()) rig->SetEnabled(true);
    isFirstSession_ = false;
  }
  engine::Log::Info("-_- Set Gameplay Config");
  // Cleared at every start, so a checkpoint restart never leaks its presets into later levels.
  const bool checkpoint = checkpoint_;
  checkpoint_ = false;
  // The remote switch outranks the checkpoint: with both set, gameplayAbConfig is applied.
  if (RemoteConfig::GetInstance().GetBool(kDeprecatedCameraKey, false))
    Apply(gameplayAbConfig);
  else if (checkpoint)
    Apply(CheckpointGameplayConfig);
  else
    Apply(gameplayConfig);
}

void CameraConfigController::SetFailConfig() {
  engine::Log::Info("-_- Set Fail Config");
  Apply(failConfig);
}

void CameraConfigController::SetWinConfig() {
  engine::Log::Info("-_- Set Win Config");
  Apply(winConfig);
}

void CameraConfigController::SetPodiumConfig() {
  engine::Log::Info("-_- Set Podium Config");
  GameManager* game = GameManager::Instance.Get();
  // A direct sales bonus level is tested first, so its preset wins over the new podium as well.
  if (game && game->IsDirectSalesBonusLevel())
    Apply(directSalesPodiumConfig);
  else if (FinishManager::IsNewPodium())
    Apply(newPodiumConfig);
  else
    Apply(podiumConfig);
}

void CameraConfigController::SetupNewIntroStart() { Apply(newIntroZoomOutConfig); }

}  // namespace pruxa
