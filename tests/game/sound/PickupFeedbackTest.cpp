/*
 * Checks the sound, vibration and particles that come with picking up heel pieces and gems. The
 * fixture registers the level and particle content, creates the sound and particle managers, and
 * gives a character a heel controller and a sensor. Tests make pickups from the registered
 * templates, call their collect handlers directly and read the audio and haptics records.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "game/content/LevelContent.h"
#include "game/content/ParticleContent.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/services/ParticleManager.h"
#include "game/services/SoundManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;

// The runway pickups as the level builds them, with the game's sound, haptics and particles.
class PickupFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterLevelContent();
    RegisterParticleContent();
    GameObject::Create("Sound")->AddComponent<SoundManager>();
    GameObject::Create("Particles")->AddComponent<ParticleManager>();
    GameObject* character = GameObject::Create("Character");
    heels = character->AddComponent<HeelController>();
    interactor = GameObject::Create("Sensor", character->transform())->AddComponent<Interactor>();
  }
  // The loaded template is dereferenced unchecked, so the path must be one that the content
  // registered in SetUp provides.
  static GameObject* Make(const char* path) {
    return engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
  }
  // Lists the pitch of each play in order. Clips are matched by the enum's name, so a clip has to
  // be named exactly like its AudioType value.
  static std::vector<float> Pitches(AudioType t) {
    std::vector<float> out;
    for (const auto& e : engine::AudioSystem::Recorded())
      if (e.clip == engine::EnumName(t) && e.action == "play") out.push_back(e.pitch);
    return out;
  }

  engine::test::HeadlessWorld hw;
  HeelController* heels = nullptr;
  Interactor* interactor = nullptr;
};

TEST_F(PickupFeedbackTest, EachHeelPieceSoundsHigherAsTheStackGrows) {
  for (int i = 0; i < 4; ++i) {
    Make("Level/Collectable/Heel")->GetComponent<HeelPart>()->OnInteracted(*interactor);
    hw.Step(10);
  }
  const std::vector<float> pitches = Pitches(AudioType::CollectHeel);
  ASSERT_EQ(pitches.size(), 4u);
  // Strictly rising, so a pitch that stays level from one piece to the next fails too.
  for (size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], pitches[i - 1]);
  // The record holds taps from any source, so four entries for four pieces also rule out extra
  // vibration.
  ASSERT_EQ(engine::Haptics::Recorded().size(), 4u);
  EXPECT_EQ(engine::Haptics::Recorded().front().amplitude, 255) << "a heavy tap per piece";
}

TEST_F(PickupFeedbackTest, AGemSparklesAndChimes) {
  GameObject* gem = Make("Level/Collectable/Gem");
  Gem* g = gem->GetComponent<Gem>();
  ASSERT_TRUE(g->particle);
  g->OnCollect(CollectorType::Player);
  // A null here means that the spawner's key was not found, as SetUp has created the manager and
  // collecting has asked for the burst.
  auto* effect = g->particle->Effect();
  ASSERT_NE(effect, nullptr) << "the burst's key names no effect";
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_EQ(Pitches(AudioType::CollectGemInGame).size(), 1u);
}

}  // namespace
}  // namespace pruxa::test
