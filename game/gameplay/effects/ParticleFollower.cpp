/*
 * Plays, stops and sets the emission rate of one particle system, which Awake finds and stops;
 * without one, the calls do nothing.
 */
#include "game/gameplay/effects/ParticleFollower.h"

namespace pruxa {

void ParticleFollower::Awake() {
  particle_ = GetComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* ps = particle_.Get()) ps->Stop();
}

void ParticleFollower::StartParticle() {
  engine::ParticleSystem* ps = particle_.Get();
  // The flag follows only these calls, so a system that ends by itself needs StopParticle before
  // it can start again.
  if (!ps || playing_) return;
  ps->Play();
  playing_ = true;
}

void ParticleFollower::StopParticle() {
  engine::ParticleSystem* ps = particle_.Get();
  if (!ps || !playing_) return;
  ps->Stop();
  playing_ = false;
}

void ParticleFollower::AdjustSpeed(float speed) {
  if (engine::ParticleSystem* ps = particle_.Get()) ps->Emission().rateOverTime = speed;
}

}  // namespace pruxa
