/*
 * Picks one throwable at start by the campaign type and, on each contact, plays a timed sequence:
 * the cap turns open, the body rises, is released at speed, and the cap shuts again. Everything
 * after Start goes through the index chosen there, so Obstacles must not shrink or be reordered
 * afterwards. The thrown body either gets its velocity once or is driven from FixedUpdate.
 */
#include "game/gameplay/obstacles/BallObstacleManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/gameplay/pickups/LevelData.h"

namespace pruxa {

namespace {
constexpr float kMaskShowDelay = 0.05f;
constexpr float kCapTurnTime = 0.375f;
constexpr float kCloseDelay = 1.25f;
constexpr float kMaskHideDelay = 0.325f;
constexpr float kRise = 2;
}  // namespace

void BallObstacleManager::Awake() {
  if (Renderer) Renderer->SetEnabled(false);
}

void BallObstacleManager::Start() {
  const DSType campaign = GameConstants::DIRECT_SALES_TYPE();
  // The first entry that matches the campaign and has a body wins; a matching entry without a body
  // is passed over.
  for (size_t i = 0; i < Obstacles.size() && chosen_ < 0; ++i)
    if (Obstacles[i].DSType == campaign && Obstacles[i].Rig) chosen_ = static_cast<int>(i);
  if (chosen_ < 0) {
    engine::Log::Error("BallObstacleManager on " + gameObject()->Name() + " has nothing to throw for campaign " +
                       engine::EnumName(campaign) + "; it stays closed");
    return;
  }
  if (engine::Transform* holder = Obstacles[chosen_].Rig->transform()->Parent()) holder->gameObject()->SetActive(true);
}

void BallObstacleManager::OnInteracted(Interactor&) {
  if (Chosen()) StartThrow();
}

// With BallUpTime at 0.5 the throw comes as the rise ends. The cap starts closing at 1.25 s and
// the mask goes at 1.25 + 0.325 = 1.575 s, so the opening stays masked while the ball leaves.
void BallObstacleManager::StartThrow() {
  OpenCap();
  BallUp();
  engine::Tweens::DelayedCall(BallUpTime, [this] { ThrowBall(); }).SetTarget(*this);
  engine::Tweens::DelayedCall(kCloseDelay, [this] { CloseCap(); }).SetTarget(*this);
}

void BallObstacleManager::OpenCap() {
  engine::Tweens::DelayedCall(kMaskShowDelay, [this] {
    if (Mask) Mask->SetActive(true);
  }).SetTarget(*this);
  if (Cap) engine::Tweens::LocalRotate(*Cap, {-90, 0, 0}, kCapTurnTime);
}

void BallObstacleManager::BallUp() {
  const DSObstacle* entry = Chosen();
  if (!entry || !entry->Rig) return;
  engine::Transform& thrown = *entry->Rig->transform();
  engine::Tweens::LocalMoveY(thrown, thrown.LocalPosition().y + kRise, BallUpTime);
}

void BallObstacleManager::ThrowBall() {
  const DSObstacle* entry = Chosen();
  engine::Rigidbody* rig = entry ? entry->Rig.Get() : nullptr;
  if (!rig) return;
  rig->gameObject()->SetLayer(kThrownLayer);
  rig->SetUseGravity(true);
  if (auto* animator = rig->gameObject()->GetComponentInChildren<engine::Animator>()) animator->SetTrigger("Walk");
  // A rotating body gets its velocity from FixedUpdate on every step, along this launcher's
  // forward axis; the others get it once, along world z, and physics changes it from there.
  if (entry->ShouldRotate)
    startMove_ = true;
  else
    rig->SetVelocity({0, 0, -BallSpeed});
}

void BallObstacleManager::CloseCap() {
  engine::Tweens::DelayedCall(kMaskHideDelay, [this] {
    if (Mask) Mask->SetActive(false);
  }).SetTarget(*this);
  if (Cap) engine::Tweens::LocalRotate(*Cap, {0, 0, 0}, kCapTurnTime);
}

void BallObstacleManager::FixedUpdate() {
  if (!startMove_) return;
  // Replaces the whole velocity, so what gravity or a contact did to it since the last step is
  // overwritten.
  if (engine::Rigidbody* rig = Chosen() ? Chosen()->Rig.Get() : nullptr)
    rig->SetVelocity(transform()->Forward() * -BallSpeed);
}

std::string BallObstacleManager::GetData() {
  BallObstacleData data;
  if (Hole) {
    data.p = Hole->LocalPosition();
    data.r = Hole->LocalRotation();
  }
  data.s = BallSpeed;
  return engine::JsonUtility::ToJson(data);
}

void BallObstacleManager::LoadData(const std::string& data) {
  auto d = LevelData::Read<BallObstacleData>(data, "BallObstacleManager on " + gameObject()->Name());
  if (Hole) {
    Hole->SetLocalPosition(d.p);
    Hole->SetLocalRotation(d.r);
  }
  BallSpeed = d.s;
}

}  // namespace pruxa
