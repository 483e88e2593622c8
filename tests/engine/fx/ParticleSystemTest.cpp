/*
 * Drives particle systems in a headless world by stepping frames and reading back their state,
 * time, start count and particles. Most tests get a stopped system from MakeSystem, change its
 * settings and then call Play; PlayCount tells a fresh start from a resume or a call without
 * effect. Randomness is tested by repeating whole runs with a fixed seed, each in a world of its
 * own.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr, bool playOnAwake = false) {
  auto* go = GameObject::Create(name, parent);
  // The object stays inactive until playOnAwake is set. The setting is on by default, so a
  // component added to an active object would start playing inside AddComponent.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->Main().playOnAwake = playOnAwake;
  go->SetActive(true);
  return ps;
}

TEST(ParticleSystem, PlayRestartsOnlyAStoppedSystem) {
  HeadlessWorld hw;
  ParticleSystem* ps = MakeSystem("Fx");
  EXPECT_TRUE(ps->IsStopped());
  ps->Play();
  EXPECT_EQ(ps->PlayCount(), 1);
  hw.StepSeconds(1.0f);
  // Compared loosely, as whole frames need not add up to exactly one second.
  const float t = ps->Time();
  EXPECT_GT(t, 0.9f);
  ps->Play();
  EXPECT_EQ(ps->PlayCount(), 1) << "playing: nothing happens";
  EXPECT_EQ(ps->Time(), t);
  ps->Stop();
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_EQ(ps->ParticleCount(), 0) << "headless stop clears at once";
  ps->Play();
  EXPECT_EQ(ps->PlayCount(), 2);
  // A start after Stop begins again at time 0, unlike the call above on a playing system, which
  // left the time alone.
  EXPECT_EQ(ps->Time(), 0.0f);

  ps->Pause();
  // Half a second passes, yet the time must still be 0, because a paused system does not advance.
  hw.StepSeconds(0.5f);
  EXPECT_TRUE(ps->IsPaused());
  EXPECT_EQ(ps->Time(), 0.0f);
  ps->Play();
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->PlayCount(), 2) << "resuming is no new start";
}

TEST(ParticleSystem, ChildrenFollowUnlessTold) {
  HeadlessWorld hw;
  ParticleSystem* parent = MakeSystem("Parent");
  ParticleSystem* a = MakeSystem("A", parent->transform());
  ParticleSystem* b = MakeSystem("B", parent->transform());
  // The argument decides whether the call reaches the systems on child objects. Each call with
  // false acts on the parent alone, first with the children playing and later with them stopped.
  parent->Play(true);
  EXPECT_TRUE(parent->IsPlaying() && a->IsPlaying() && b->IsPlaying());
  parent->Stop(false);
  EXPECT_TRUE(parent->IsStopped());
  EXPECT_TRUE(a->IsPlaying() && b->IsPlaying());
  parent->Stop(true);
  EXPECT_TRUE(a->IsStopped() && b->IsStopped());
  parent->Play(false);
  EXPECT_TRUE(parent->IsPlaying());
  EXPECT_TRUE(a->IsStopped());
}

TEST(ParticleSystem, PlaysOnEnableAndDeactivationStopsAndClears) {
  HeadlessWorld hw;
  auto* go = GameObject::Create("Fx");
  // Made without MakeSystem, since this test needs the default playOnAwake on an active object.
  auto* ps = go->AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps->IsPlaying()) << "playOnAwake by default";
  EXPECT_EQ(ps->PlayCount(), 1);
  hw.StepSeconds(1.0f);
  EXPECT_GT(ps->ParticleCount(), 0);
  go->SetActive(false);
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_EQ(ps->ParticleCount(), 0);
  go->SetActive(true);
  // Each activation counts as a new start, because deactivation stopped the system and did not
  // just pause it.
  EXPECT_EQ(ps->PlayCount(), 2);
}

TEST(ParticleSystem, EmitsAtItsRateAlongLocalUpAndANonLoopingRunEnds) {
  HeadlessWorld hw;
  ParticleSystem* ps = MakeSystem("Fx");
  ps->transform()->SetPosition({0, 0, 5});
  auto& main = ps->Main();
  main.loop = false;
  main.duration = 1.0f;
  main.startLifetime = 0.5f;
  main.startSpeed = 2.0f;
  // In world space a particle's position includes the place of its system, hence z = 5 for each of
  // them below.
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->Emission().rateOverTime = 20.0f;
  // At 20 particles a second, a frame of 0.05 s emits one. Ten frames give 10, none of which has
  // yet outlived its 0.5 s.
  hw.SetFrameTime(0.05f);
  ps->Play();

  hw.Step(10);  // 0.5 s: every particle so far is alive
  EXPECT_EQ(ps->ParticleCount(), 10);
  for (const Particle& p : ps->Particles()) {
    EXPECT_EQ(p.position.x, 0.0f);
    EXPECT_EQ(p.position.z, 5.0f);
    EXPECT_GE(p.position.y, 0.0f);
    EXPECT_EQ(p.velocity, Vector3(0, 2, 0));
  }
  hw.Step(10);  // 1.0 s: emission over, the oldest half gone
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->Time(), 1.0f);
  const int atEnd = ps->ParticleCount();
  // Births and deaths balance at about 10 once the first half second is over. The margin of one
  // allows for rounding in the last frame.
  EXPECT_GE(atEnd, 9);
  EXPECT_LE(atEnd, 11);
  hw.Step(9);  // 1.45 s: no new particles, still within duration + lifetime
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_LT(ps->ParticleCount(), atEnd);
  // The end is duration plus lifetime, 1.0 + 0.5 s: the system counts as playing until its last
  // particle can have died.
  hw.Step(1);  // 1.5 s
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST(ParticleSystem, ScaledTimeAndTheMaximumBoundTheSimulation) {
  HeadlessWorld hw;
  ParticleSystem* ps = MakeSystem("Fx");
  ps->Main().maxParticles = 50;
  // Enough for one frame to ask for far more than 50 particles, so the count shows the maximum and
  // not the rate.
  ps->Emission().rateOverTime = 1e9f;
  ps->Play();
  hw.Step();
  EXPECT_EQ(ps->ParticleCount(), 50);

  ps->Clear();
  // With no scaled time passing, even this rate emits nothing and the system's clock stands still.
  Time::SetTimeScale(0);
  hw.Step(5);
  EXPECT_EQ(ps->ParticleCount(), 0);
  const float t = ps->Time();
  Time::SetTimeScale(1);
  hw.Step();
  EXPECT_GT(ps->Time(), t);
}

TEST(ParticleSystem, GradientStartColourReadsBackAndColoursBySystemTime) {
  HeadlessWorld hw;
  ParticleSystem* ps = MakeSystem("Confetti");
  Gradient g;
  g.SetKeys({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {0.5f, 1.0f}});
  ps->Main().startColor = g;
  const MinMaxGradient& read = ps->Main().startColor;
  EXPECT_EQ(read.mode, ParticleSystemGradientMode::Gradient);
  ASSERT_EQ(read.gradient.colorKeys.size(), 2u);
  EXPECT_EQ(read.gradient.colorKeys[1].color, Color::Blue());
  EXPECT_EQ(read.gradient.alphaKeys[1].alpha, 0.5f);

  ps->Main().duration = 1.0f;
  // Emit works on a stopped system too, whose time is 0, so the colour comes from the first key.
  ps->Emit(1);
  EXPECT_EQ(ps->Particles()[0].color, Color::Red()) << "time 0 of the cycle";
  ps->Play();
  hw.SetFrameTime(0.25f);
  hw.Step(2);
  // Two frames of 0.25 s put the system halfway through its one-second cycle. The newest particle
  // is last in the list and carries the gradient's colour for that time.
  EXPECT_EQ(ps->Particles().back().color, g.Evaluate(0.5f));
}

// Returns the particles by value, because the system goes away with the world at the end of the
// call.
std::vector<Particle> RunSeeded(int32_t seed) {
  HeadlessWorld hw;
  ParticleSystem* ps = MakeSystem("Fx");
  ps->SetRandomSeed(seed);
  ps->Main().startSpeed = MinMaxCurve(1.0f, 4.0f);
  ps->Main().startColor = MinMaxGradient(Color::Black(), Color::White());
  ps->Emission().rateOverTime = 30.0f;
  ps->Play();
  hw.Step(60);
  return ps->Particles();
}

TEST(ParticleSystem, RunsRepeatForASeedAndLeaveTheGameRandomStreamAlone) {
  auto a = RunSeeded(7), b = RunSeeded(7), c = RunSeeded(8);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 10u);
  bool speedsVary = false;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position.y, b[i].position.y);
    EXPECT_EQ(a[i].color.r, b[i].color.r);
    // Guards the comparison above: if all speeds were alike, equal runs would prove nothing about
    // the seed.
    speedsVary |= a[i].velocity.y != a[0].velocity.y;
  }
  EXPECT_TRUE(speedsVary);
  EXPECT_NE(a[0].velocity.y, c[0].velocity.y);

  // Two runs from the same game seed, with and without an effect playing. If the system drew from
  // Random, the next value after 30 frames would differ.
  float withFx, without;
  {
    HeadlessWorld hw;
    Random::InitState(3);
    MakeSystem("Fx")->Play();
    hw.Step(30);
    withFx = Random::Value();
  }
  {
    HeadlessWorld hw;
    Random::InitState(3);
    hw.Step(30);
    without = Random::Value();
  }
  EXPECT_EQ(withFx, without);
}

TEST(ParticleSystem, ACopyTakesTheSettingsButNotTheRun) {
  HeadlessWorld hw;
  ParticleSystem* ps = MakeSystem("Fx");
  ps->Main().startSize = 3.0f;
  ps->Play();
  hw.Step(30);
  ASSERT_GT(ps->ParticleCount(), 0);

  // The source is playing with live particles at this point. The copy takes over its settings, but
  // starts with no particles, no start counted and the stopped state.
  GameObject* copy = Instantiate(*ps->gameObject());
  auto* cps = copy->GetComponent<ParticleSystem>();
  ASSERT_NE(cps, nullptr);
  EXPECT_EQ(cps->Main().startSize.Constant(), 3.0f);
  EXPECT_EQ(cps->ParticleCount(), 0);
  EXPECT_TRUE(cps->IsStopped()) << "playOnAwake is off on the source";
  EXPECT_EQ(cps->PlayCount(), 0);
}

}  // namespace
