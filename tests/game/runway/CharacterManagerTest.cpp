/*
 * Checks how the character manager builds, replaces and dresses the runner. Each test makes its
 * own RunwayScene, hands the manager an outfit snapshot and then reads the resulting body's pose,
 * stack, skin or heels. Frames are stepped where a result, such as the removal of an old object,
 * may need one to show.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "tests/game/runway/RunwayFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Vector3;

namespace {

// Heels default to ShopItem_13, so tests that vary only the skin still pass a full snapshot.
UserActiveGameState Outfit(ItemId skin, ItemId heels = ItemId::ShopItem_13) {
  UserActiveGameState s;
  s.itemInfoList = {{ItemType::SKIN, skin}, {ItemType::HEELS, heels}};
  return s;
}

TEST(CharacterSpawn, NormalSpawnStandsAtTheStartWhateverCameBefore) {
  RunwayScene s;
  CharacterManager* manager = s.Manager();
  manager->SpawnCharacter(Outfit(ItemId::ShopItem_10));
  engine::GameObject* first = manager->Character();
  // Moved far from the start, so a second spawn that reused this pose would fail the checks below.
  first->transform()->SetPosition({1, 4, 30});
  engine::Ref<engine::GameObject> previous(first);  // taken while alive: a Ref of a freed pointer is undefined
  manager->SpawnCharacter(Outfit(ItemId::ShopItem_10));
  s.hw.Step();
  EXPECT_FALSE(previous) << "the previous character is gone";
  const Vector3 p = manager->Character()->transform()->Position();
  EXPECT_NEAR(p.x, 0, 1e-5f);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  EXPECT_NEAR(p.z, 0.175f, 1e-5f);
  EXPECT_EQ(manager->GetCurrentCharacterItemId(), ItemId::ShopItem_10);
  EXPECT_EQ(manager->CurrentCharacter()->GetComponent<HeelEffectController>()->CurrentItemId(), ItemId::ShopItem_13);
}

TEST(CharacterSpawn, CheckpointSpawnIsRaisedAndCarriesTheSavedStack) {
  RunwayScene s;
  CharacterManager* manager = s.Manager();
  manager->SpawnCharacter(Outfit(ItemId::ShopItem_10), {0.5f, 2.5f, 60}, 4);
  CharacterController* body = manager->CurrentCharacter();
  // Copied before the frame runs, so the checks see the spawn pose itself: 2.5 was asked for and
  // 2.75 is found, a raise of 0.25.
  const Vector3 p = body->transform()->Position();
  s.hw.Step();
  EXPECT_FLOAT_EQ(p.y, 2.75f);
  EXPECT_FLOAT_EQ(p.z, 60);
  auto* heels = body->GetComponent<HeelController>();
  EXPECT_EQ(heels->Height, 4);
  // The four restored heels fill the stack but do not count as collected.
  EXPECT_EQ(heels->CollectCounter, 0);
  EXPECT_FLOAT_EQ(body->MaxStepHeight, 4);
  EXPECT_EQ(body->GetComponent<HeelEffectController>()->PieceCount(), 4);
}

TEST(CharacterSpawn, ANewSkinRebuildsTheBodyOnceTheSameSkinOnlyRedresses) {
  RunwayScene s;
  CharacterManager* manager = s.Manager();
  int changes = 0;
  CharacterManager::onBodyChange.Add([&] { ++changes; });
  manager->SpawnCharacter(Outfit(ItemId::ShopItem_10));
  engine::GameObject* first = manager->Character();
  manager->UpdateExtension(Outfit(ItemId::ShopItem_10, ItemId::ShopItem_15), true);
  EXPECT_EQ(manager->Character(), first);
  // The listener was there before the first spawn, so 0 shows that neither that spawn nor a change
  // of heels counts as a body change.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(first->GetComponent<HeelEffectController>()->CurrentItemId(), ItemId::ShopItem_15);
  manager->UpdateExtension(Outfit(ItemId::ShopItem_11), false);
  EXPECT_NE(manager->Character(), first);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(manager->GetCurrentCharacterItemId(), ItemId::ShopItem_11);
}

TEST(CharacterSpawn, ASnapshotWithoutASkinStillGetsABody) {
  RunwayScene s;
  CharacterManager* manager = s.Manager();
  UserActiveGameState bare;
  bare.itemInfoList = {{ItemType::HEELS, ItemId::ShopItem_13}};
  manager->SpawnCharacter(bare);
  s.hw.Step();
  ASSERT_NE(manager->CurrentCharacter(), nullptr);
  EXPECT_FLOAT_EQ(manager->Character()->transform()->Position().y, 0.5f);
}

TEST(CharacterSpawn, ASecondManagerRemovesItself) {
  RunwayScene s;
  CharacterManager* first = s.Manager();
  // Held through a Ref, which turns false once the component is destroyed; a plain pointer could
  // not be tested after that.
  engine::Ref<CharacterManager> second = engine::GameObject::Create("Another")->AddComponent<CharacterManager>();
  s.hw.Step();
  EXPECT_EQ(CharacterManager::Instance.Get(), first);
  EXPECT_FALSE(second);
}

}  // namespace
