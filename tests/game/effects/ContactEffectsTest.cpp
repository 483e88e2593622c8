/*
 * Hands made-up collisions to the ice and rail controllers and steps the engine for two followers,
 * then checks what is heard and seen. Each test builds its own scene, so sounds, sparks and trails
 * start fresh, but the controllers' sound flag and signals are static and outlive it. For that
 * reason the ice tests set the flag before the first contact, and the rail test removes its
 * subscription at the end. Contacts run in the order Enter, Stay, then Exit or a fail signal.
 * Objects expected to disappear are watched through engine::Ref, which reads null once they are
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/content/ParticleContent.h"
#include "game/gameplay/effects/IceSparkController.h"
#include "game/gameplay/motion/IceWalkBehavior.h"
#include "game/gameplay/effects/ParticleFollower.h"
#include "game/gameplay/effects/PipeSparkController.h"
#include "game/gameplay/effects/TransformFollower.h"
#include "game/services/ParticleManager.h"
#include "tests/game/effects/EffectsFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::GameObject;
using engine::Vector3;

namespace {

// Builds a collision with a single contact point whose normal points up, so a handler can be
// called directly without bodies that really touch.
engine::Collision Contact(Vector3 point) {
  engine::Collision c;
  c.contacts.push_back(engine::ContactPoint{point, Vector3::Up()});
  return c;
}

// A trail template: a marker object the ice copies per contact.
const engine::Template* TrailTemplate() {
  // The builder adds nothing, so each copy is a bare object and only its position and lifetime
  // matter to the tests.
  engine::Resources::RegisterTemplate("Test/Trail", [](GameObject&) {});
  return engine::Resources::Load<engine::Template>("Test/Trail");
}

struct IceScene : EffectsScene {
  IceSparkController* ice = nullptr;
  ParticleSpawner* spark = nullptr;
  ParticleSpawner* wind = nullptr;

  IceScene() {
    RegisterParticleContent();
    GameObject::Create("Particles")->AddComponent<ParticleManager>();
    GameObject* go = GameObject::Create("Ice");
    ice = go->AddComponent<IceSparkController>();
    // Both trail kinds use the same template, so the tests need not care which of the two the
    // controller copies.
    ice->Trail = ice->ThinTrail = TrailTemplate();
    spark = GameObject::Create("Spark", go->transform())->AddComponent<ParticleSpawner>();
    spark->particleKey = ParticleKeys::IceSpark;
    wind = GameObject::Create("Wind", go->transform())->AddComponent<ParticleSpawner>();
    wind->particleKey = ParticleKeys::Wind;
    // The wind starts switched off so that the fail test can see the speed signal turn it on.
    wind->gameObject()->SetActive(false);
    ice->_currentSparkParticle = spark;
    ice->WindParticles = wind;
  }
  // Counts how many of the four trail slots hold an object: 4 during a contact, 0 after the exit.
  int Trails() const {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += ice->TrailObject(i) ? 1 : 0;
    return n;
  }
};

// Every contact of the same ice shows its drop sound, spark and four trails, not only the first.
TEST(EffectsContact, EveryIceContactShowsItsSparkAndTrails) {
  IceScene s;
  // The fail test leaves this static flag false, so it is set here to keep the result independent
  // of test order.
  IceSparkController::SoundAvailable = true;
  // The second round reuses the same controller, so it passes only if the exit left everything
  // ready for a new contact.
  for (int contact = 0; contact < 2; ++contact) {
    SCOPED_TRACE(contact);
    s.ice->OnCollisionEnter(Contact({1, 0, 5}));
    EXPECT_TRUE(s.ice->IsShowing());
    EXPECT_TRUE(s.Playing(AudioType::DropSlide));
    ASSERT_NE(s.spark->Effect(), nullptr);
    EXPECT_TRUE(s.spark->Effect()->IsPlaying());
    EXPECT_EQ(s.Trails(), 4);
    s.ice->OnCollisionStay(Contact({1, 0, 6}));
    EXPECT_TRUE(s.Playing(AudioType::Slide));
    // The spark sits 0.4 above the contact point: (1, 0, 6) becomes (1, 0.4, 6).
    EXPECT_EQ(s.spark->transform()->Position(), Vector3(1, 0.4f, 6));
    // Each trail has its own offset from the contact at (1, 0, 6): slot 0 is 0.9 back along z,
    // slot 3 is 0.4 to the side and 0.05 back.
    EXPECT_EQ(s.ice->TrailObject(0)->transform()->Position(), Vector3(1, 0, 5.1f));
    EXPECT_EQ(s.ice->TrailObject(3)->transform()->Position(), Vector3(0.6f, 0, 5.95f));
    // Taken before the exit, because the exit empties the slots while the object itself lives on
    // for its fade.
    engine::Ref<GameObject> trail(s.ice->TrailObject(0));
    s.ice->OnCollisionExit(Contact({1, 0, 6}));
    EXPECT_FALSE(s.Playing(AudioType::Slide));
    EXPECT_EQ(s.Trails(), 0);
    s.hw.StepSeconds(0.5f);
    EXPECT_FALSE(trail->IsPendingDestroy()) << "trails fade where they are for a second";
    // 0.5 + 0.6 = 1.1 seconds since the exit, just past the one-second fade.
    s.hw.StepSeconds(0.6f);
    EXPECT_EQ(trail.Get(), nullptr);
  }
}

TEST(EffectsContact, FailingOnIceStopsTheSlideFadesTheTrailsAndRemovesTheWind) {
  IceScene s;
  IceSparkController::SoundAvailable = true;
  s.ice->OnCollisionEnter(Contact({0, 0, 3}));
  s.ice->OnCollisionStay(Contact({0, 0, 3}));
  IceWalkBehavior::OnSpeedIncrease.Raise();
  ASSERT_TRUE(s.wind->gameObject()->ActiveSelf());
  ASSERT_NE(s.wind->Effect(), nullptr);
  engine::Ref<GameObject> trail(s.ice->TrailObject(1));
  IceWalkBehavior::OnFail.Raise();
  // The fail signal clears the shared flag, and without a new Enter the Stay further down must not
  // bring the slide sound back.
  EXPECT_FALSE(IceSparkController::SoundAvailable);
  EXPECT_FALSE(s.Playing(AudioType::Slide));
  EXPECT_FALSE(s.ice->IsShowing());
  s.hw.StepSeconds(1.05f);
  EXPECT_EQ(trail.Get(), nullptr);
  EXPECT_EQ(s.wind->Effect(), nullptr);
  s.ice->OnCollisionStay(Contact({0, 0, 4}));
  EXPECT_FALSE(s.Playing(AudioType::Slide)) << "no slide until she enters the ice again";
}

TEST(EffectsContact, RailsRaiseTheSplitSignalAndShareOneSlideSound) {
  EffectsScene s;
  RegisterParticleContent();
  GameObject::Create("Particles")->AddComponent<ParticleManager>();
  PipeSparkController* rails[2];
  // A reference to the pointer, so the loop fills the array itself rather than a copy of each
  // element.
  for (auto*& rail : rails) {
    rail = GameObject::Create("Rail")->AddComponent<PipeSparkController>();
    auto* spark = GameObject::Create("Spark", rail->transform())->AddComponent<ParticleSpawner>();
    spark->particleKey = ParticleKeys::RailSpark;
    rail->_sparkParticle = spark;
  }
  int hits = 0;
  // The signal is static and the handler writes to a local, so it has to be removed before the
  // test returns.
  engine::Subscription sub = PipeSparkController::OnCollisionSplit.Add([&] { ++hits; });
  rails[0]->OnCollisionEnter(Contact({0, 0, 1}));
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(s.Playing(AudioType::DropSlide));
  ASSERT_NE(rails[0]->_sparkParticle->Effect(), nullptr);
  rails[0]->OnCollisionStay(Contact({0.5f, 0.2f, 2}));
  EXPECT_EQ(rails[0]->_sparkParticle->transform()->Position(), Vector3(0.5f, 0.2f, 2));
  rails[1]->OnCollisionEnter(Contact({0, 0, 1}));
  rails[1]->OnCollisionStay(Contact({0, 0, 1}));
  EXPECT_EQ(hits, 2);
  EXPECT_TRUE(PipeSparkController::SoundStarted());
  // rails[0] has had no exit yet, so the silence that follows comes from rails[1] alone.
  rails[1]->OnCollisionExit(Contact({0, 0, 1}));
  EXPECT_FALSE(s.Playing(AudioType::Slide)) << "letting go of any rail stops the shared sound";
  EXPECT_FALSE(s.Playing(AudioType::DropSlide));
  EXPECT_FALSE(PipeSparkController::SoundStarted());
  PipeSparkController::OnCollisionSplit.Remove(sub);
}

TEST(EffectsContact, AFollowerEasesSnapsAndLeavesWithItsObject) {
  EffectsScene s;
  GameObject* owner = GameObject::Create("Owner");
  GameObject* trail = GameObject::Create("Trail", owner->transform());
  const engine::Ref<GameObject> trailRef(trail);
  // Set before the follower is added, because adding it takes the trail out from under its owner.
  // The offset of -1 in z still shows in the positions below.
  trail->transform()->SetLocalPosition({0, 0, -1});
  auto* follower = trail->AddComponent<TransformFollower>();
  follower->_dist = 2;
  follower->_speed = 0.25f;
  EXPECT_NE(trail->transform()->Parent(), owner->transform());
  owner->transform()->SetPosition({0, 0, 0.0001f});
  s.hw.Step();
  EXPECT_NEAR(trail->transform()->Position().z, -1, 1e-3f);
  owner->transform()->SetPosition({1, 0, 0});  // one unit away: f = lerp(0.25, 1, 0.5)
  s.hw.Step();
  // A distance of 1 out of _dist 2 gives 0.5, so f = 0.25 + 0.75 * 0.5 = 0.625, and one step
  // covers that share of the one-unit gap.
  EXPECT_NEAR(trail->transform()->Position().x, 0.625f, 1e-3f);
  owner->transform()->SetPosition({10, 0, 0});  // beyond the catch-up distance
  s.hw.Step();
  EXPECT_EQ(trail->transform()->Position(), Vector3(10, 0, -1));
  // The trail is no longer a child of the owner, so it is not destroyed along with it; the
  // follower has to notice the loss and remove its own object.
  engine::Destroy(*owner);
  s.hw.Step();  // the owner is gone at the end of this frame
  s.hw.Step();
  EXPECT_EQ(trailRef.Get(), nullptr);
}

TEST(EffectsContact, AParticleFollowerStartsStopsAndSetsItsRate) {
  EffectsScene s;
  auto* ps = GameObject::Create("Fx")->AddComponent<engine::ParticleSystem>();
  // Played before the follower is added, to show that adding it stops the system. This is also the
  // first of the two plays counted below.
  ps->Play();
  auto* follower = ps->gameObject()->AddComponent<ParticleFollower>();
  EXPECT_FALSE(ps->IsPlaying());
  follower->StartParticle();
  follower->StartParticle();
  EXPECT_EQ(ps->PlayCount(), 2) << "one start while playing is ignored";
  follower->AdjustSpeed(25);
  EXPECT_FLOAT_EQ(ps->Emission().rateOverTime.Constant(), 25);
  follower->StopParticle();
  EXPECT_FALSE(ps->IsPlaying());
}

}  // namespace
