/*
 * Turns the character by a fixed angle and replaces her bounds, ignoring repeated contacts from
 * the interactor it last turned.
 */
#include "game/gameplay/obstacles/CharacterRotator.h"

#include "engine/math/Quaternion.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

void CharacterRotator::OnInteracted(Interactor& interactor) {
  pruxa::CharacterController* body = interactor.CharacterController();
  if (!body || turned_.Get() == &interactor) return;
  // Stored only once a body is found, so a contact without one does not count as the turn.
  turned_ = &interactor;
  body->Rotate(engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()));
  const engine::Transform* p = pivot.Get() ? pivot.Get() : transform();
  body->Bounds = CharacterBounds(*p, boundSize);
}

}  // namespace pruxa
