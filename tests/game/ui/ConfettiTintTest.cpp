/*
 * Checks which colours the confetti takes from the running sales campaign, and when it keeps the
 * default ones. The fixture puts two confetti spawners and a tint component on one layer, beside a
 * game manager whose level kind the tests can set. A spawner must have played before it has an
 * effect to colour; the tint component then picks a gradient by campaign and level kind and writes
 * it to the effect's start colour. Expected gradients are read from the shipped colour asset, so
 * the tests follow that asset when its colours change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "game/content/ParticleContent.h"
#include "game/core/GameManager.h"
#include "game/services/ParticleManager.h"
#include "game/services/ParticleSpawner.h"
#include "game/ui/popups/ConfettiUiController.h"
#include "game/ui/popups/DirectSalesConfettiController.h"
#include "tests/game/map/MapFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;
using engine::ParticleSystemGradientMode;

// The stub's level kinds, and the endless run.
class LevelKindGameManager : public StubGameManager {
 public:
  // Sets the inherited flag directly, since SetKind of the stub covers just the challenge and
  // fashion week kinds.
  void SetEndless(bool endless) { isEndlessMode_ = endless; }
};

enum class Kind { Normal, Challenge, FashionWeek, Endless };

class ConfettiTintTest : public ::testing::Test {
 protected:
  // Particle content is registered before the spawners are added, so their key can be resolved
  // when they play. The manager is switched off before the first frame, as the tests need it just
  // for its level kind.
  ConfettiTintTest() {
    RegisterParticleContent();
    GameObject::Create("Particles")->AddComponent<ParticleManager>();
    game = GameObject::Create("GameManager")->AddComponent<LevelKindGameManager>();
    game->SetEnabled(false);
    layer = GameObject::Create("Confetti");
    confetti = layer->AddComponent<ConfettiUiController>();
    for (int i = 0; i < 2; ++i) confetti->Confetti.push_back(AddParticleSpawner(*layer, ParticleKeys::Confetti));
    tint = layer->AddComponent<DirectSalesConfettiController>();
    confetti->DirectSalesConfettiController = tint;
  }
  const DirectSalesConfettiColorHolder& Shipped() {
    const DirectSalesConfettiColorHolder* holder = tint->GradientColorHolder.Get();
    EXPECT_NE(holder, nullptr);
    return *holder;
  }
  // A campaign without an entry is recorded as a failure, and an empty static gradient is returned
  // so that the reference stays valid and the test can go on.
  const engine::Gradient& ShippedGradient(DSType type) {
    for (const DSConfettiColor& entry : Shipped().GradientColorList)
      if (entry.DSType == type) return entry.GradientColor;
    ADD_FAILURE() << "no colours for " << engine::EnumName(type);
    static const engine::Gradient none;
    return none;
  }
  // Gradients are compared by their colours at the start, middle and end, not by their keys. The
  // ASSERT lines leave this helper alone, so the calling test continues after a failure.
  static void ExpectTinted(ParticleSpawner& spawner, const engine::Gradient& expected) {
    engine::ParticleSystem* effect = spawner.Effect();
    ASSERT_NE(effect, nullptr);
    const engine::MinMaxGradient& start = effect->Main().startColor;
    ASSERT_EQ(start.mode, ParticleSystemGradientMode::Gradient);
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(start.gradient.Evaluate(t), expected.Evaluate(t)) << t;
  }
  // Both setters are called each time, so a kind left over from an earlier case is cleared: Normal
  // passes false three times.
  void SetKind(Kind kind) {
    game->SetKind(kind == Kind::Challenge, kind == Kind::FashionWeek);
    game->SetEndless(kind == Kind::Endless);
  }

  engine::test::HeadlessWorld hw;
  LevelKindGameManager* game = nullptr;
  GameObject* layer = nullptr;
  ConfettiUiController* confetti = nullptr;
  DirectSalesConfettiController* tint = nullptr;
};

TEST_F(ConfettiTintTest, ShippedColoursNameEveryCampaignOnce) {
  // A multiset keeps duplicates, so a campaign listed twice shows up as a count of 2. The size
  // check afterwards catches entries whose value is not in the enum.
  std::multiset<DSType> named;
  for (const DSConfettiColor& entry : Shipped().GradientColorList) named.insert(entry.DSType);
  for (DSType type : engine::EnumValues<DSType>()) EXPECT_EQ(named.count(type), 1u) << engine::EnumName(type);
  EXPECT_EQ(named.size(), engine::EnumValues<DSType>().size());
  const engine::Color defaultStart = ShippedGradient(DSType::None).Evaluate(0);
  EXPECT_EQ(defaultStart, engine::Color(1, 0.82f, 0.3f, 1)) << "the default look starts gold, as the effect does";
  // If a campaign began with the default colour, a wrong fallback to None would be hard to tell
  // from a correct tint.
  for (DSType type : engine::EnumValues<DSType>()) {
    if (type != DSType::None) {
      EXPECT_NE(ShippedGradient(type).Evaluate(0), defaultStart) << engine::EnumName(type);
    }
  }
}

TEST_F(ConfettiTintTest, CampaignColoursExceptOnChallengesAndTheEndlessRun) {
  struct Case {
    DSType campaign;
    Kind kind;
    DSType shown;
  };
  // Fashion week levels keep the campaign colours, while challenges and the endless run fall back
  // to the None entry. The value 9 gets the same fallback.
  for (const Case& c : {Case{DSType::KC, Kind::Normal, DSType::KC},
                        Case{DSType::Halloween, Kind::Normal, DSType::Halloween},
                        Case{DSType::Halloween, Kind::FashionWeek, DSType::Halloween},
                        Case{DSType::Halloween, Kind::Challenge, DSType::None},
                        Case{DSType::FantasyIsland, Kind::Endless, DSType::None},
                        Case{DSType::None, Kind::Normal, DSType::None},
                        Case{static_cast<DSType>(9), Kind::Normal, DSType::None}}) {
    SCOPED_TRACE(engine::EnumName(c.campaign) + " kind " + std::to_string(static_cast<int>(c.kind)));
    SetKind(c.kind);
    ParticleSpawner& spawner = *confetti->Confetti[0];
    // The cases share one spawner, so each tint has to replace the one before it, including a
    // return from Halloween to None.
    spawner.SpawnAndPlayParticle();
    tint->Initialize(c.campaign, spawner);
    ExpectTinted(spawner, ShippedGradient(c.shown));
  }
}

TEST_F(ConfettiTintTest, PlayTintsEveryEffectWithTheRunningCampaign) {
  // The campaign is stored before the first frame, and Play() picks it up without being told which
  // one it is.
  StoreRemote({{Versioned(RemoteKey::DIRECT_SALES_TYPE), "Halloween"}});
  hw.Step();
  EXPECT_EQ(confetti->Confetti[0]->Effect(), nullptr) << "nothing shows at scene start";
  confetti->Play();
  for (const auto& spawner : confetti->Confetti) {
    ASSERT_TRUE(spawner->Effect() && spawner->Effect()->IsPlaying());
    ExpectTinted(*spawner, ShippedGradient(DSType::Halloween));
  }
  // Stopping and stepping a frame lets the next Play() start with a fresh effect instead of the
  // tinted one, so the colour mode read below is the effect's own.
  confetti->Stop();
  hw.Step();
  confetti->DirectSalesConfettiController = nullptr;
  confetti->Play();
  EXPECT_EQ(confetti->Confetti[1]->Effect()->Main().startColor.mode, ParticleSystemGradientMode::TwoColors)
      << "without the tint component a fresh effect keeps its own look";
}

TEST_F(ConfettiTintTest, ColoursWithoutADefaultLeaveTheLookAndAMissingEffectIsSkipped) {
  engine::Resources::RegisterAsset<DirectSalesConfettiColorHolder>("TestConfetti/OnlyKC", [] {
    auto holder = std::make_unique<DirectSalesConfettiColorHolder>();
    // Holds KC alone, with an empty gradient, and no None entry to fall back on.
    holder->GradientColorList.push_back({DSType::KC, {}});
    return holder;
  });
  tint->GradientColorHolder.SetPath("TestConfetti/OnlyKC");
  ParticleSpawner& spawner = *confetti->Confetti[0];
  spawner.SpawnAndPlayParticle();
  // Neither Halloween nor None is in the list, so the two-colour look is left as it was.
  tint->Initialize(DSType::Halloween, spawner);
  EXPECT_EQ(spawner.Effect()->Main().startColor.mode, ParticleSystemGradientMode::TwoColors);
  // An entry that exists is applied even when its gradient is empty, which shows as a change of
  // mode.
  tint->Initialize(DSType::KC, spawner);
  EXPECT_EQ(spawner.Effect()->Main().startColor.mode, ParticleSystemGradientMode::Gradient);

  // No effect comes from this key, so Initialize meets a spawner whose Effect() is null and must
  // return without touching it.
  ParticleSpawner* unknown = AddParticleSpawner(*layer, "NoSuchEffect");
  tint->Initialize(DSType::KC, *unknown);
  EXPECT_EQ(unknown->Effect(), nullptr);
}

}  // namespace
}  // namespace pruxa::test
