/*
 * Checks that calls to sound, ads and particles do nothing harmful when the service behind them is
 * absent. One table holds the calls, and a shared routine runs each of them and looks for recorded
 * audio, executed callbacks and new errors. The table is run twice: in a world where the services
 * were never created, and in one where they were created and then destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/AdUtility.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"
#include "game/services/ParticleManager.h"
#include "game/services/ParticleSpawner.h"
#include "game/services/Particles.h"
#include "game/services/SoundManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

// Each facade with its service missing: it does nothing, runs no caller action and logs no error.
struct FacadeCase {
  const char* name;
  // Returns false when the call reports (or shows) that something happened.
  std::function<bool(int& actionsRun)> call;
};

// The audio calls return nothing to test, so their rows report true and rely on the audio record
// and error count checked in ExpectQuiet. A new facade call is covered in both situations by
// adding a row.
const FacadeCase kFacades[] = {
    {"Audio::Play", [](int&) { Audio::Play(AudioType::Button); return true; }},
    {"Audio::Play with pitch", [](int&) { Audio::Play(AudioType::CollectHeel, 1.5f); return true; }},
    {"Audio::PlayWithVolume", [](int&) { Audio::PlayWithVolume(AudioType::Clap, 0.5f); return true; }},
    {"Audio::Stop", [](int&) { Audio::Stop(AudioType::RewardedLoop); return true; }},
    {"Ads::ShowRewarded", [](int& n) {
       // The same counter is passed for every callback, so whichever one ran would raise the
       // count.
       auto count = [&n] { ++n; };
       return !Ads::ShowRewarded(RewardType::SkipLevel, count, count, count, count, count);
     }},
    {"Ads::ShowRewarded short", [](int& n) {
       auto count = [&n] { ++n; };
       return !Ads::ShowRewarded(RewardType::SecondChance, count, count, count);
     }},
    {"Particles::Find", [](int&) { return Particles::Find("Confetti") == nullptr; }},
    {"ParticleSpawner plays", [](int&) {
       auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<ParticleSpawner>();
       spawner->particleKey = "Confetti";
       spawner->SpawnAndPlayParticle();
       return spawner->transform()->ChildCount() == 0;
     }},
};

void ExpectQuiet(engine::test::HeadlessWorld& hw) {
  for (const FacadeCase& c : kFacades) {
    SCOPED_TRACE(c.name);
    // Cleared for each row, so a recorded sound is blamed on the call that made it. Errors are
    // compared with an earlier count instead, since the log may already hold some.
    engine::AudioSystem::ClearRecorded();
    const int errorsBefore = hw.log().Errors();
    int actionsRun = 0;
    EXPECT_TRUE(c.call(actionsRun)) << "the missing service reports nothing done";
    EXPECT_EQ(actionsRun, 0);
    EXPECT_TRUE(engine::AudioSystem::Recorded().empty());
    EXPECT_EQ(hw.log().Errors(), errorsBefore) << hw.log().Dump();
  }
}

TEST(ServiceFacades, DoNothingWhenTheServicesWereNeverCreated) {
  engine::test::HeadlessWorld hw;
  ExpectQuiet(hw);
}

TEST(ServiceFacades, DoNothingOnceTheServicesAreDestroyed) {
  engine::test::HeadlessWorld hw;
  engine::GameObject* services = engine::GameObject::Create("Services");
  services->AddComponent<SoundManager>();
  services->AddComponent<AdUtility>();
  services->AddComponent<ParticleManager>();
  hw.Step();
  ASSERT_TRUE(SoundManager::Instance && AdUtility::Instance && ParticleManager::Instance);
  engine::Destroy(services);
  // Destroy takes effect during the frame, so the Instance references turn false after this step.
  // This is the case where a static could still point at a dead object.
  hw.Step();
  ASSERT_FALSE(SoundManager::Instance || AdUtility::Instance || ParticleManager::Instance);
  ExpectQuiet(hw);
}

}  // namespace
}  // namespace pruxa::test
