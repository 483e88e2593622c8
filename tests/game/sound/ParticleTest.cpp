/*
 * Checks the life of particle effects from template to playing child object. A spawner looks up
 * its key in the particle manager, makes the effect as its own child, and later replays, replaces
 * or destroys it; child counts and the effect pointer show which of these happened. Because
 * destruction is finished at the end of a frame, several tests step the world before counting
 * children. The shoe handler tests build on the same fixture and steer a spawner through the level
 * events.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "game/content/ParticleContent.h"
#include "game/core/GameManager.h"
#include "game/core/VurnGameManager.h"
#include "game/services/ParticleCharacterShoeHandler.h"
#include "game/services/ParticleManager.h"
#include "game/services/ParticleSpawner.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterParticleContent();
    manager = GameObject::Create("Particles")->AddComponent<ParticleManager>();
  }
  // SpawnOnEnable is set before SetActive, so a spawner made inactive has its flag ready when a
  // test activates it later.
  ParticleSpawner* Spawner(const char* key, bool spawnOnEnable = false, bool active = true) {
    ParticleSpawner* s = AddParticleSpawner(*GameObject::Create("Holder"), key);
    s->SpawnOnEnable = spawnOnEnable;
    s->gameObject()->SetActive(active);
    return s;
  }

  engine::test::HeadlessWorld hw;
  ParticleManager* manager = nullptr;
};

TEST_F(ParticleTest, EveryListedEffectHasATemplateThatWaitsToBePlayed) {
  const ParticleListSo* list = manager->ParticleList.Get();
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->ParticleList.size(), 12u);
  for (const auto& p : list->ParticleList) {
    SCOPED_TRACE(p.Key);
    const engine::Template* tpl = manager->GetParticle(p.Key);
    ASSERT_NE(tpl, nullptr);
    GameObject* go = engine::Instantiate(*tpl);
    auto systems = go->GetComponentsInChildren<ParticleSystem>();
    ASSERT_FALSE(systems.empty());
    EXPECT_EQ(go->GetComponent<ParticleSystem>(), systems.front()) << "the root carries the effect";
    // Templates must not start by themselves, since spawners decide when to play, and a rate above
    // zero makes sure that playing shows something.
    for (ParticleSystem* ps : systems) {
      EXPECT_FALSE(ps->IsPlaying());
      EXPECT_GT(ps->Emission().rateOverTime.Max(), 0.0f);
    }
  }
  EXPECT_EQ(manager->GetParticle("NoSuchEffect"), nullptr);
}

TEST_F(ParticleTest, PlayingTwiceRestartsTheSameChildEffect) {
  ParticleSpawner* s = Spawner(ParticleKeys::GemCollect);
  s->SpawnAndPlayParticle();
  ParticleSystem* effect = s->Effect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform()->Parent(), s->transform());
  EXPECT_TRUE(effect->IsPlaying());
  hw.StepSeconds(0.2f);
  EXPECT_GT(effect->ParticleCount(), 0);
  EXPECT_GT(effect->Time(), 0.0f);
  // Compared relative to this count, so the test does not depend on how many plays the first spawn
  // took.
  const int plays = effect->PlayCount();
  s->SpawnAndPlayParticle();
  EXPECT_EQ(s->Effect(), effect);
  EXPECT_EQ(s->transform()->ChildCount(), 1);
  EXPECT_EQ(effect->PlayCount(), plays + 1);
  // A replay starts from zero: the clock is reset and the particles of the first run are cleared,
  // rather than new ones being added to them.
  EXPECT_EQ(effect->Time(), 0.0f);
  EXPECT_EQ(effect->ParticleCount(), 0);
}

TEST_F(ParticleTest, StopAndDestroyThenPlayMakesAFreshEffect) {
  ParticleSpawner* s = Spawner(ParticleKeys::Confetti);
  s->SpawnAndPlayParticle();
  // A Ref turns false once its object is destroyed, so it can be tested after the step below,
  // where a raw pointer would dangle.
  engine::Ref<ParticleSystem> first(s->Effect());
  s->StopAndDestroy();
  EXPECT_EQ(s->Effect(), nullptr) << "gone from searches at once";
  s->SpawnAndPlayParticle();
  ParticleSystem* second = s->Effect();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first.Get());
  EXPECT_TRUE(second->IsPlaying());
  // The old effect is hidden from Effect() at once but destroyed during this step. Until then it
  // may still count as a child next to the new one.
  hw.Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(s->transform()->ChildCount(), 1);
  s->StopAndDestroy();
  s->StopAndDestroy();  // nothing left: nothing happens
  hw.Step();
  EXPECT_EQ(s->transform()->ChildCount(), 0);
}

TEST_F(ParticleTest, AnInactiveEffectIsReplacedByANewOne) {
  ParticleSpawner* s = Spawner(ParticleKeys::Kiss);
  GameObject* old = s->GetParticle();
  ASSERT_NE(old, nullptr);
  EXPECT_FALSE(old->GetComponent<ParticleSystem>()->IsPlaying()) << "taken, not played";
  EXPECT_EQ(s->GetParticle(), old);
  // The search for an existing effect skips inactive objects, so the spawner makes a second one.
  // The old object is neither reused nor destroyed, which gives two children.
  old->SetActive(false);
  s->SpawnAndPlayParticle();
  EXPECT_NE(s->Effect()->gameObject(), old);
  EXPECT_EQ(s->transform()->ChildCount(), 2);
}

TEST_F(ParticleTest, AnUnknownKeyOrNoManagerDoesNothing) {
  ParticleSpawner* s = Spawner("NoSuchEffect");
  s->SpawnAndPlayParticle();
  EXPECT_EQ(s->GetParticle(), nullptr);
  s->StopAndDestroy();
  EXPECT_EQ(s->transform()->ChildCount(), 0);
  // Destroyed immediately rather than at the end of the frame, so the spawner made next already
  // finds no manager.
  engine::DestroyImmediate(*manager);
  ParticleSpawner* orphan = Spawner(ParticleKeys::GemCollect);
  orphan->SpawnAndPlayParticle();
  EXPECT_EQ(orphan->transform()->ChildCount(), 0);
}

TEST_F(ParticleTest, SpawnOnEnableFollowsTheObjectsActivity) {
  ParticleSpawner* s = Spawner(ParticleKeys::RailSpark, true, false);
  EXPECT_EQ(s->transform()->ChildCount(), 0);
  s->gameObject()->SetActive(true);
  ASSERT_NE(s->Effect(), nullptr);
  EXPECT_TRUE(s->Effect()->IsPlaying());
  // Deactivated, the spawner no longer sees its (now inactive) effect: it stays and is replayed later.
  ParticleSystem* effect = s->Effect();
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(effect->IsPlaying());
  s->gameObject()->SetActive(true);
  EXPECT_EQ(s->Effect(), effect);
  EXPECT_TRUE(effect->IsPlaying());
  // Disabling the component while its object stays active is different from deactivating the
  // object: the effect can still be found, so it is stopped and destroyed.
  s->SetEnabled(false);
  hw.Step();
  EXPECT_EQ(s->transform()->ChildCount(), 0);
  ParticleSpawner* plain = Spawner(ParticleKeys::RailSpark, false, false);
  plain->gameObject()->SetActive(true);
  EXPECT_EQ(plain->transform()->ChildCount(), 0);
}

TEST_F(ParticleTest, ASecondManagerIsRemovedWithAnError) {
  GameObject::Create("Particles2")->AddComponent<ParticleManager>();
  hw.ExpectLog(engine::LogLevel::Error, "Double ParticleManager Detected");
  EXPECT_EQ(ParticleManager::Instance.Get(), manager);
  // Checked without a step in between: the second manager is gone as soon as it has been added,
  // and the first keeps the Instance slot.
  EXPECT_EQ(engine::FindObjectsOfType<ParticleManager>().size(), 1u);
}

class ShoeHandlerTest : public ParticleTest {
 protected:
  // With active false the handler is added to an inactive object, so its enabling code runs at the
  // SetActive call, when particleSpawner is already set. Setting it after activation would be too
  // late for the effect to be prepared.
  ParticleCharacterShoeHandler* Handler(bool active) {
    ParticleSpawner* s = Spawner(ParticleKeys::ShoeGlow, false, active);
    auto* h = s->gameObject()->AddComponent<ParticleCharacterShoeHandler>();
    h->particleSpawner = s;
    if (!active) s->gameObject()->SetActive(true);
    return h;
  }
};

TEST_F(ShoeHandlerTest, OnTheMenuItOnlyPreparesTheEffectUntilTheLevelStarts) {
  ParticleCharacterShoeHandler* h = Handler(false);
  ParticleSpawner* s = h->particleSpawner.Get();
  ParticleSystem* effect = s->Effect();
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->IsPlaying());
  VurnGameManager::OnLevelStart.Raise();
  EXPECT_TRUE(s->Effect()->IsPlaying());
  VurnGameManager::OnLevelFail.Raise();
  EXPECT_EQ(s->Effect(), nullptr);
  // The failed level destroyed the effect, so this start has to make a new one before completion
  // can remove it again.
  VurnGameManager::OnLevelStart.Raise();
  VurnGameManager::OnLevelComplete.Raise();
  EXPECT_EQ(s->Effect(), nullptr);
  s->gameObject()->SetActive(false);
  VurnGameManager::OnLevelStart.Raise();
  // Lets the pending destructions finish; a child left after this would come from the level start
  // just raised.
  hw.Step();
  EXPECT_EQ(s->transform()->ChildCount(), 0) << "a disabled handler no longer listens";
}

TEST_F(ShoeHandlerTest, EnabledMidLevelItPlaysAtOnce) {
  auto* game = GameObject::Create("Game")->AddComponent<GameManager>();
  game->SetEnabled(false);  // no start-up chain in this test
  // Set before the handler is enabled, because that is when it chooses between playing at once and
  // only preparing the effect.
  game->IsPlaying = true;
  ParticleCharacterShoeHandler* h = Handler(false);
  ASSERT_NE(h->particleSpawner->Effect(), nullptr);
  EXPECT_TRUE(h->particleSpawner->Effect()->IsPlaying());
}

}  // namespace
}  // namespace pruxa::test
