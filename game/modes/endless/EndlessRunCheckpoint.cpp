#include "game/modes/endless/EndlessRunCheckpoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/endless/EndlessSpeedController.h"
#include "game/services/Audio.h"

namespace pruxa::endless {

void EndlessRunCheckpoint::OnTriggerEnter(engine::Collider&) {
  // Her pet and her body both pass the gate: a second entry would restart the speed-up with a second wind.
  if (isOpen_) return;
  isOpen_ = true;
  if (EndlessManager* manager = EndlessManager::Instance.Get()) manager->ActivateSpeedUp();
  OpenPanel();
  OpenLamp();
  Audio::Play(AudioType::Rewarded);
}

void EndlessRunCheckpoint::OpenPanel() {
  for (const engine::Ref<engine::Transform>& ref : _heartPanelList)
    if (engine::Transform* panel = ref.Get()) engine::Tweens::LocalRotate(*panel, {0, 0, 0}, kTurnSeconds);
}

void EndlessRunCheckpoint::OpenLamp() {
  for (const engine::Ref<engine::Transform>& ref : _lambList) {
    engine::Transform* lamp = ref.Get();
    if (!lamp) continue;
    if (lamp->ChildCount() > 0) lamp->GetChild(0)->gameObject()->SetActive(true);
    engine::Transform* holder = lamp->Parent();
    if (!holder) continue;
    // A holder leaning the other way is tilted back and ends the pass; the lamps after it stay as they are.
    const bool leansBack = holder->Rotation().z < 0;
    engine::Tweens::Rotate(*holder, {0, 0, leansBack ? 10.0f : -10.0f}, kTurnSeconds);
    if (leansBack) break;
  }
}

}  // namespace pruxa::endless
