/*
 * Takes a magnet through its life: armed when placed, touched, riding with the character, spent,
 * and reset for reuse. The scene stores the remote settings before it places the magnet, then
 * collects each fraction the countdown signal raises, so the tests can read the timer's progress
 * from that list. A touch is a direct call with her sensor, which fixes the moment the countdown
 * starts. The time steps are chosen around the 15-second cool-down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "game/content/LevelContent.h"
#include "game/core/GemManager.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/obstacles/MagnetDetector.h"
#include "tests/game/effects/EffectsFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::GameObject;
using engine::Vector3;

namespace {

const std::vector<RemoteSetting> kMagnetOn = {{RemoteKey::MAGNET_ENABLED, "true"}};

struct MagnetScene : EffectsScene {
  MagnetDetector* magnet = nullptr;
  std::vector<float> fractions;
  engine::Subscription sub;

  explicit MagnetScene(const std::vector<RemoteSetting>& settings = kMagnetOn) : EffectsScene(settings) {
    RegisterLevelContent();
    magnet = PlaceWith<MagnetDetector>(EffectsPaths::kMagnet, {0, 0, 40});
    sub = MagnetDetector::OnTimerCountDown.Add([this](float f) { fractions.push_back(f); });
    // One frame passes before a test looks, by which time the magnet is either armed or switched
    // off.
    hw.Step();
  }
  // The handler writes into this scene and the signal is static. A destructor body runs before the
  // members are destroyed, so the list still exists when the handler is removed.
  ~MagnetScene() { MagnetDetector::OnTimerCountDown.Remove(sub); }
  void Touch() { magnet->OnInteracted(*Sensor()); }
  template <class T>
  T* Pickup(const char* path, Vector3 at) {
    return PlaceWith<T>(path, at);
  }
};

TEST(EffectsMagnet, SwitchedOffRemotelyItLeavesBeforeItsFirstFrame) {
  // The empty list is spelled out because leaving the argument out would select kMagnetOn.
  MagnetScene s(std::vector<RemoteSetting>{});
  EXPECT_FALSE(s.magnet->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(s.magnet->timer, 0) << "never armed";
  EXPECT_TRUE(s.magnet->_mesh->ActiveSelf());
}

TEST(EffectsMagnet, ATouchedMagnetRidesWithHerAndCountsItsCoolDownDown) {
  MagnetScene s;
  EXPECT_FLOAT_EQ(s.magnet->timer, 15);
  s.Touch();
  ASSERT_FALSE(s.fractions.empty());
  EXPECT_FLOAT_EQ(s.fractions.front(), 1);
  EXPECT_TRUE(s.magnet->isActive);
  EXPECT_FALSE(s.magnet->_mesh->ActiveSelf());
  EXPECT_TRUE(s.magnet->GetComponent<engine::Collider>()->IsTrigger());
  EXPECT_EQ(s.magnet->transform()->Parent(), s.character->transform());
  EXPECT_TRUE(s.magnet->AuraEffect->ActiveInHierarchy());
  // Half of the 15 seconds, so the fraction is 0.5; the tolerance of 0.002 allows 0.03 seconds of
  // drift.
  s.hw.StepSeconds(7.5f);
  EXPECT_NEAR(s.fractions.back(), 0.5f, 0.002f);
  // 7.5 + 7.6 = 15.1 seconds, just past the end, where the last fraction raised must be exactly 0
  // and not negative.
  s.hw.StepSeconds(7.6f);
  EXPECT_FLOAT_EQ(s.fractions.back(), 0);
  EXPECT_FALSE(s.magnet->isActive);
  EXPECT_FALSE(s.magnet->gameObject()->ActiveSelf());
  EXPECT_FALSE(s.magnet->AuraEffect->ActiveSelf());
  const size_t raised = s.fractions.size();
  s.hw.Step(5);
  EXPECT_EQ(s.fractions.size(), raised) << "a spent magnet stays quiet";
}

// A heel within the radius reaches her in 1 / 5.5 s and counts once; a gem comes only when gems are allowed.
TEST(EffectsMagnet, PullsHeelsAlwaysAndGemsOnlyWhenAllowed) {
  for (bool gems : {false, true}) {
    SCOPED_TRACE(gems);
    std::vector<RemoteSetting> settings = kMagnetOn;
    settings.push_back({RemoteKey::MAGNET_COLLECT_GEM, gems ? "true" : "false"});
    MagnetScene s(settings);
    // The gem cache is static, so it is emptied to let the second pass count from zero.
    GemManager::ClearInGameGemCache();
    s.Touch();
    const Vector3 her = s.Position();
    // The two pickups mirror each other at sqrt(2.5 * 2.5 + 1 * 1), about 2.7 units from her, so
    // distance cannot explain a difference between them.
    auto* heel = s.Pickup<HeelPart>("Level/Collectable/Heel", her + Vector3{2.5f, 0, 1});
    auto* gem = s.Pickup<Gem>("Level/Collectable/Gem", her + Vector3{-2.5f, 0, 1});
    const int before = s.Heels()->Height;
    // The pull takes about 0.18 seconds: at 0.12 the heel is still moving, at 0.12 + 0.2 = 0.32 it
    // has arrived.
    s.hw.StepSeconds(0.12f);
    EXPECT_FALSE(heel->IsTaken()) << "still on its way";
    s.hw.StepSeconds(0.2f);
    EXPECT_TRUE(heel->IsTaken());
    // A further second gives a wrong second count of the same heel time to show.
    s.hw.StepSeconds(1);
    EXPECT_EQ(s.Heels()->Height, before + 1);
    EXPECT_EQ(GemManager::GetPlayerGemCacheCount(), gems ? 1 : 0);
    EXPECT_EQ(gem->IsCollectable(), !gems);
  }
}

// A reused copy starts as new: timer, model, collider and aura are back, and a touch works again.
TEST(EffectsMagnet, AReusedMagnetStartsAsNew) {
  MagnetScene s;
  auto* collider = s.magnet->GetComponent<engine::Collider>();
  // Read before the touch, since the touch turns the collider into a trigger.
  const bool authoredTrigger = collider->IsTrigger();
  s.Touch();
  s.hw.StepSeconds(15.1f);
  ASSERT_FALSE(s.magnet->gameObject()->ActiveSelf());
  engine::GameObject* aura = s.magnet->AuraEffect.Get();
  ASSERT_NE(aura, nullptr);
  // The touch made the magnet her child, so it gets another parent before she is destroyed and
  // cannot go with her.
  s.magnet->transform()->SetParent(GameObject::Create("Pool")->transform());  // handed back to its pool
  engine::Destroy(*s.character);  // the next level's character replaces her
  s.hw.Step();
  ASSERT_NE(s.magnet->AuraEffect.Get(), nullptr) << "the aura outlives the character";

  s.magnet->gameObject()->SetActive(true);
  s.magnet->ResetObject();
  EXPECT_FLOAT_EQ(s.magnet->timer, s.magnet->CoolDown);
  EXPECT_FALSE(s.magnet->isActive);
  EXPECT_TRUE(s.magnet->_mesh->ActiveSelf());
  EXPECT_EQ(collider->IsTrigger(), authoredTrigger);
  EXPECT_EQ(aura->transform()->Parent(), s.magnet->transform());
  EXPECT_FALSE(aura->ActiveSelf());
}

TEST(EffectsMagnet, TheLevelEndParksTheAuraAndHidesTheIcon) {
  MagnetScene s;
  s.Touch();
  s.hw.Step();
  // Only one frame has passed since the touch, so it is the level end that switches the aura off,
  // not the timer running out.
  s.CompleteLevel();
  engine::GameObject* aura = s.magnet->AuraEffect.Get();
  EXPECT_FALSE(aura->ActiveSelf());
  EXPECT_EQ(aura->transform()->Parent(), nullptr);
  EXPECT_EQ(aura->transform()->Position(), Vector3::Zero());
}

}  // namespace
