/*
 * Shifts the character sideways so that she ends up pushAmount from this object's centre line.
 */
#include "game/gameplay/obstacles/CharacterPusher.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

float CharacterPusher::PushOffset(float bodyX, float pusherX, float pushAmount) {
  const float d = bodyX - pusherX;
  // With pushAmount 1.5, d = 0.4 gives +1.1 and d = -0.4 gives -1.1. Beyond the distance the sign
  // flips: d = 2 gives -0.5, pulling her in.
  return engine::Mathf::Sign(d) * (pushAmount - std::fabs(d));
}

void CharacterPusher::OnInteracted(Interactor& interactor) {
  pruxa::CharacterController* body = interactor.CharacterController();
  if (!body) return;
  body->MoveUnscaled({PushOffset(body->Position().x, transform()->Position().x, pushAmount), 0, 0});
}

}  // namespace pruxa
