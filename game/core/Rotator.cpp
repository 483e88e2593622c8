/*
 * Gives an object a random heading at the start, then turns it a little each frame.
 */
#include "game/core/Rotator.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace pruxa {

void Rotator::Start() {
  const float heading = static_cast<float>(engine::Random::Range(0, 360));
  transform()->SetLocalRotation(engine::Quaternion::Euler(0, heading, 0));
}

void Rotator::Update() {
  // Scaling by frame time keeps the speed independent of frame rate.
  transform()->Rotate(engine::Vector3::Up(), rotateSpeed * engine::Time::DeltaTime(), engine::Space::Self);
}

}  // namespace pruxa
