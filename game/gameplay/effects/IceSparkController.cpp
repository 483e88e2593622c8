/*
 * Drives the spark, trails, slide sound and wind of ice contact from collision callbacks and the
 * ice-walk events. Enter creates the effects, stay moves them with the contact point, and exit
 * hands them to a timed fade. A fail or the end of the ice walk starts the same fade even while
 * contact goes on. SoundAvailable is shared by all instances and decides whether stay may start
 * the slide sound.
 */
#include "game/gameplay/effects/IceSparkController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/GameManager.h"
#include "game/gameplay/motion/IceWalkBehavior.h"
#include "game/services/Audio.h"

namespace pruxa {

using engine::Vector3;

namespace {

// Offsets from the contact point of the wide, wide, thin and thin trail.
const Vector3 kTrailOffsets[4] = {{0, 0, -0.9f}, {-0.3f, 0, 0.05f}, {-0.1f, 0, -0.8f}, {-0.4f, 0, -0.05f}};

}  // namespace

void IceSparkController::OnEnable() {
  subscriptions_.Add(IceWalkBehavior::OnFail, this, &IceSparkController::ResetGround);
  subscriptions_.Add(IceWalkBehavior::OnExit, this, &IceSparkController::ResetGround);
  subscriptions_.Add(IceWalkBehavior::OnSpeedIncrease, this, &IceSparkController::ActivateWind);
}

void IceSparkController::OnDisable() {
  subscriptions_.Clear();
}

void IceSparkController::OnCollisionEnter(const engine::Collision& collision) {
  // A second enter before an exit is ignored, so the drop sound and spark are not repeated.
  // ResetGround leaves this flag set, so after a fail no spark or trail reappears until the
  // contact has ended.
  if (isEnter_) return;
  isActive_ = true;
  Audio::Play(AudioType::DropSlide);
  if (ParticleSpawner* spark = _currentSparkParticle.Get()) spark->SpawnAndPlayParticle();
  engine::Transform* parent = GameManager::Instance ? GameManager::Instance->DefaultParent.Get() : nullptr;
  for (int i = 0; i < 4; ++i) {
    // Indices 0 and 1 take the wide template, 2 and 3 the thin one, in the order of kTrailOffsets.
    // A slot still holding a trail keeps it.
    const engine::Template* tpl = i < 2 ? Trail : ThinTrail;
    if (!trails_[i] && tpl) trails_[i] = engine::Instantiate(*tpl, parent);
  }
  ParticlePositions(collision);
  isEnter_ = true;
}

void IceSparkController::OnCollisionStay(const engine::Collision& collision) {
  // Checked on stay rather than enter, so the sound still starts when SoundAvailable turns true
  // after the contact began.
  if (!soundStarted_ && SoundAvailable) {
    Audio::Play(AudioType::Slide);
    soundStarted_ = true;
  }
  if (isActive_) ParticlePositions(collision);
}

void IceSparkController::OnCollisionExit(const engine::Collision&) {
  Audio::Stop(AudioType::Slide);
  soundStarted_ = false;
  // Cleared so the next contact of this ice shows its spark and trails again.
  isEnter_ = false;
  // After ResetGround the effects are already fading, and only the sound and the contact flags had
  // to be cleared.
  if (!isActive_) return;
  if (ParticleSpawner* spark = _currentSparkParticle.Get())
    if (engine::ParticleSystem* ps = spark->Effect()) ps->Stop();
  isActive_ = false;
  DestroyParticles();
}

void IceSparkController::ParticlePositions(const engine::Collision& collision) {
  if (collision.contacts.empty()) return;
  // Only the first contact point counts: at (1, 0, 5) the spark sits at (1, 0.4, 5) and the first
  // wide trail at (1, 0, 4.1).
  const Vector3 c = collision.contacts[0].point;
  if (ParticleSpawner* spark = _currentSparkParticle.Get()) spark->transform()->SetPosition(c + Vector3{0, 0.4f, 0});
  for (int i = 0; i < 4; ++i)
    if (engine::GameObject* trail = trails_[i].Get()) trail->transform()->SetPosition(c + kTrailOffsets[i]);
}

void IceSparkController::DestroyParticles() {
  engine::Transform* parent = GameManager::Instance ? GameManager::Instance->DefaultParent.Get() : nullptr;
  if (ParticleSpawner* spark = _currentSparkParticle.Get())
    if (engine::ParticleSystem* ps = spark->Effect()) {
      // Off the spawner, so a contact during the fade gets a fresh spark.
      ps->transform()->SetParent(parent);
      engine::Destroy(*ps->gameObject(), kSparkFadeSeconds);
    }
  for (engine::Ref<engine::GameObject>& trail : trails_) {
    if (engine::GameObject* go = trail.Get()) engine::Destroy(*go, kTrailFadeSeconds);
    // Dropping the reference at once lets the next contact create a new trail while the old one is
    // still fading.
    trail = nullptr;
  }
}

void IceSparkController::ResetGround() {
  isActive_ = false;
  // Shared by all instances, so a reset on one silences the others until the flag is set again.
  SoundAvailable = false;
  Audio::Stop(AudioType::Slide);
  DestroyParticles();
  DisableWind();
}

void IceSparkController::ActivateWind() {
  ParticleSpawner* wind = WindParticles.Get();
  if (!wind) return;
  wind->gameObject()->SetActive(true);
  wind->SpawnAndPlayParticle();
}

void IceSparkController::DisableWind() {
  if (ParticleSpawner* wind = WindParticles.Get()) wind->StopAndDestroy();
}

}  // namespace pruxa
