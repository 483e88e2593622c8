/*
 * Opens a checkpoint when the live character enters it and a second chance is held or can be
 * granted. Opening lights the lamps, turns the panels and hands the position and heel count to the
 * challenge manager. IsOpen is set only at the end, so an entry that is turned down can be tried
 * again later.
 */
#include "game/gameplay/obstacles/CheckpointController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/gameplay/runner/Ragdoll.h"
#include "game/modes/ChallengeManager.h"
#include "game/services/Audio.h"

namespace pruxa {

void CheckpointController::OnTriggerEnter(engine::Collider& other) {
  if (IsOpen || !other.CompareTag(Ragdoll::kLiveTag)) return;
  GameManager* game = GameManager::Instance.Get();
  if (!game) return;
  // Without a second chance in hand, the remote setting can grant a new one, but not at the
  // checkpoint already stored, which would otherwise renew it on the spot.
  if (!game->GetSecondChanceState()) {
    const bool infinite =
        RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::INFINITE_SECOND_CHANCE_ENABLE, false, false);
    if (!infinite || ControlIsCheckPointSame()) return;
    game->SetSecondChanceState(true);
  }
  OpenLambs();
  OpenPanel();
  if (ChallengeManager* challenges = ChallengeManager::Instance.Get())
    challenges->SetCheckpoint(transform()->Position(), HeelPartNumber);
  Audio::Play(AudioType::Rewarded);
  IsOpen = true;
}

bool CheckpointController::ControlIsCheckPointSame() const {
  const ChallengeManager* challenges = ChallengeManager::Instance.Get();
  // Without a challenge manager there is nothing stored to compare with, so this is false and the
  // grant is not blocked.
  return challenges && engine::Vector3::Distance(transform()->Position(), challenges->CurrentCheckpoint) < 1.0f;
}

void CheckpointController::OpenLambs() {
  for (const engine::Ref<engine::Transform>& ref : Lambs) {
    engine::Transform* lamp = ref.Get();
    if (!lamp) continue;
    // The light is switched on before the parent is checked, so a lamp without a holder still
    // lights up.
    if (lamp->ChildCount() > 0) lamp->GetChild(0)->gameObject()->SetActive(true);
    engine::Transform* holder = lamp->Parent();
    if (!holder) continue;
    // A holder leaning the other way is tilted back and ends the pass; the lamps after it stay as they are.
    const bool leansBack = holder->Rotation().z < 0;
    engine::Tweens::Rotate(*holder, {0, 0, leansBack ? 10.0f : -10.0f}, kTurnSeconds);
    if (leansBack) break;
  }
}

void CheckpointController::OpenPanel() {
  for (const engine::Ref<engine::Transform>& ref : HeartPanels)
    if (engine::Transform* panel = ref.Get()) engine::Tweens::LocalRotate(*panel, {0, 0, 0}, kTurnSeconds);
}

}  // namespace pruxa
