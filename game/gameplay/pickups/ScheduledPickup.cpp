/*
 * Holds the collecting, hiding and reuse shared by scheduled pickups. OnCollect closes the pickup,
 * runs the subclass's Collected and starts the shrink; ResetObject cancels that motion and brings
 * the pickup back.
 */
#include "game/gameplay/pickups/ScheduledPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/pickups/PickupMotion.h"
#include "game/services/Audio.h"

namespace pruxa {

void ScheduledPickup::Awake() { defaultScale_ = transform()->LocalScale(); }

engine::Vector3 ScheduledPickup::Position() const { return transform()->Position(); }

void ScheduledPickup::OnCollect(CollectorType) {
  // Cleared first, so IsCollectable already answers false while Collected runs.
  isCollectable_ = false;
  Collected();
  ShrinkAndSwitchOff(*this);
  Audio::Play(AudioType::CollectKey);
}

void ScheduledPickup::SetActive(bool state) {
  if (engine::GameObject* visible = VisibleObject()) visible->SetActive(state);
  isCollectable_ = state;
  SetEnabled(state);
}

void ScheduledPickup::ResetObject() {
  // A reused copy starts as a fresh one; the schedule then shows or hides it again.
  StopPickupMotion(*this);
  // An earlier SetActive(false) leaves the component disabled and the visible child hidden, so
  // both are switched on again here.
  SetEnabled(true);
  if (engine::GameObject* visible = VisibleObject()) visible->SetActive(true);
  isCollectable_ = true;
  gameObject()->SetActive(true);
  transform()->SetLocalScale(defaultScale_);
}

void ScheduledPickup::DisableObject() { gameObject()->SetActive(false); }

}  // namespace pruxa
