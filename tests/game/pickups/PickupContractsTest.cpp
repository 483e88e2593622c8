/*
 * Checks the rules between pickups, the two character sensors and the pool. The tests mostly call
 * trigger handlers or OnCollect directly instead of moving the character, then step the world for
 * what takes time, such as shrinking and switching off. Interactor touches count only between
 * level start and level end, while Collector touches count before the start as well. A collected
 * pickup stops being collectable at once but stays active for a while, and reuse from a pool has
 * to undo both.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/ObjectPool.h"
#include "game/gameplay/pickups/Collector.h"
#include "game/gameplay/pickups/CollectorColliderController.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/gameplay/pickups/Key.h"
#include "game/gameplay/pickups/Ticket.h"
#include "tests/game/pickups/PickupFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Vector3;

namespace {

// A level object that records the sensor's calls.
struct Probe : engine::Component, IInteractable, IInteractionEndHandler {
  // Separate counters, so that an enter without its exit, or the reverse, is noticed. The pointer
  // shows which sensor made the call.
  int entered = 0, ended = 0;
  Interactor* by = nullptr;
  void OnInteracted(Interactor& i) override {
    ++entered;
    by = &i;
  }
  void OnInteractionEnd(Interactor&) override { ++ended; }
};

// The object must have a collider, as the result is dereferenced unchecked.
engine::Collider& ColliderOf(engine::GameObject& go) { return *go.GetComponent<engine::Collider>(); }
Collector* CollectorOf(engine::GameObject& character) { return character.GetComponentInChildren<Collector>(); }

TEST(Sensors, InteractionsOnlyWhileALevelIsPlayedPickupsAlways) {
  PickupScene s;
  s.SpawnCharacter();
  s.hw.Step();
  engine::GameObject* object = engine::GameObject::Create("Object");
  object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* probe = object->AddComponent<Probe>();
  // The child has a collider but no Probe of its own. Touching it must not reach the Probe on its
  // parent, so the sensor may not search upwards.
  engine::GameObject* child = engine::GameObject::Create("Child", object->transform());
  child->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  // Placed 30 units ahead, so that the character does not touch it by itself and the count comes
  // from the handler call below.
  engine::GameObject* gem = s.Place(kGemPath, {0, 0, 30});
  s.hw.Step();

  Interactor* sensor = s.Sensor();
  ASSERT_NE(sensor, nullptr);
  EXPECT_EQ(sensor->HeelController(), s.Heels());
  EXPECT_NE(sensor->StateController(), nullptr);
  EXPECT_NE(sensor->CharacterController(), nullptr);
  EXPECT_NE(sensor->Rigidbody(), nullptr);

  sensor->OnTriggerEnter(ColliderOf(*object));
  sensor->OnTriggerExit(ColliderOf(*object));
  EXPECT_EQ(probe->entered + probe->ended, 0) << "before the first tap";
  CollectorOf(*s.character)->OnTriggerEnter(ColliderOf(*gem));
  EXPECT_EQ(GemManager::GetPlayerGemCacheCount(), 1) << "a pickup is collected before the tap too";

  s.game->StartLevel();
  sensor->OnTriggerEnter(ColliderOf(*object));
  sensor->OnTriggerExit(ColliderOf(*object));
  sensor->OnTriggerEnter(ColliderOf(*child));
  // Three handler calls were made, but the enter on the child does not count, leaving one enter
  // and one exit.
  EXPECT_EQ(probe->entered, 1) << "only the touched collider's own object is asked";
  EXPECT_EQ(probe->ended, 1);
  EXPECT_EQ(probe->by, sensor);

  s.game->FailLevel();
  sensor->OnTriggerEnter(ColliderOf(*object));
  EXPECT_EQ(probe->entered, 1) << "after the level ended";
}

TEST(HeelPickup, TouchedTwiceAddsItsHeelsOnce) {
  PickupScene s;
  s.SpawnCharacter();
  engine::GameObject* heel = s.Place(kHeelPath, {0, 0, 30});
  heel->GetComponent<HeelPart>()->LoadData(R"({"_a":2})");
  s.hw.Step();
  s.game->StartLevel();
  s.Sensor()->OnTriggerEnter(ColliderOf(*heel));
  s.Sensor()->OnTriggerExit(ColliderOf(*heel));
  // Enter, exit and enter again, as a sensor grazing the pickup would send. The height must be 2
  // and not 4, although the object is still active while it shrinks.
  s.Sensor()->OnTriggerEnter(ColliderOf(*heel));
  EXPECT_EQ(s.Heels()->Height, 2);
  s.hw.StepSeconds(0.25f);
  EXPECT_TRUE(heel->ActiveSelf()) << "shrinking";
  EXPECT_LT(heel->transform()->LocalScale().x, 1.0f);
  // Together with the wait above this makes 0.55 seconds, past the end of the shrink. The earlier
  // check at 0.25 falls in the middle of it.
  s.hw.StepSeconds(0.3f);
  EXPECT_FALSE(heel->ActiveSelf()) << "switched off when the shrink ends";
}

// Local heights of the template pieces and of the copies.
std::vector<float> PieceHeights(engine::GameObject& heel, int child) {
  // Child 0 holds the template piece and child 1 the copies. Copies removed by a rebuild remain
  // children until the frame ends, so pending ones are skipped; otherwise a check right after
  // LoadData would still count them.
  std::vector<float> ys;
  for (engine::Transform* piece : heel.transform()->GetChild(child)->Children())
    if (!piece->gameObject()->IsPendingDestroy()) ys.push_back(piece->LocalPosition().y);
  return ys;
}

TEST(HeelPickup, ModelStacksItsPiecesAndARebuildStartsOver) {
  PickupScene s;
  engine::GameObject* heel = s.Place(kHeelPath, {0, 0, 0});
  auto* part = heel->GetComponent<HeelPart>();
  part->LoadData(R"({"_a":1})");
  EXPECT_EQ(PieceHeights(*heel, 0), std::vector<float>{0.92f});
  EXPECT_TRUE(PieceHeights(*heel, 1).empty());
  part->LoadData(R"({"_a":3})");
  EXPECT_EQ(part->IncreaseAmount, 3);
  // Pieces are 1.2 apart, starting at 0.92. With an amount of 3 the two copies take 0.92 and 2.12
  // and the template piece moves to the top, at 0.92 + 2 * 1.2 = 3.32.
  const std::vector<float> copies = PieceHeights(*heel, 1);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_FLOAT_EQ(copies[0], 0.92f);
  EXPECT_FLOAT_EQ(copies[1], 2.12f);
  EXPECT_FLOAT_EQ(PieceHeights(*heel, 0)[0], 3.32f);
  // A reused pickup loaded again is not taller than its new value.
  part->LoadData(R"({"_a":1})");
  EXPECT_TRUE(PieceHeights(*heel, 1).empty());
  EXPECT_FLOAT_EQ(PieceHeights(*heel, 0)[0], 0.92f);
  EXPECT_EQ(engine::JsonUtility::ToJson(HeelData{part->IncreaseAmount}), part->GetData());
  // Bad data on a reused pickup: an error, and the old value is not kept.
  part->LoadData(R"({"_a":3})");
  // The string is cut short on purpose. The amount must drop to 0 rather than stay at the 3 loaded
  // just before.
  part->LoadData("{_a:2");
  EXPECT_EQ(part->IncreaseAmount, 0);
  EXPECT_TRUE(PieceHeights(*heel, 1).empty());
  s.hw.ExpectLog(engine::LogLevel::Error, "Level data of HeelPart on");
}

TEST(Pickups, PetAndPlayerCollections) {
  PickupScene s;
  engine::GameObject* gem = s.Place(kGemPath, {0, 0, 0});
  engine::GameObject* ticket = s.Place(kTicketPath, {2, 0, 0});
  engine::GameObject* key = s.Place(kKeyPath, {4, 0, 0});
  s.hw.Step();
  // Starts at -1, a value no ticket count has, so a missing announcement cannot pass for a count.
  int announced = -1;
  [[maybe_unused]] auto sub = TicketManager::OnTicketChanged.Add([&](int n) { announced = n; });

  auto* g = gem->GetComponent<Gem>();
  EXPECT_EQ(g->Position(), Vector3(0, 0, 0));
  g->OnCollect(CollectorType::Pet);
  EXPECT_EQ(GemManager::GetPetGemCacheCount(), 1);
  EXPECT_EQ(GemManager::GetPlayerGemCacheCount(), 0);
  // Both change within the call, without a step, so a second touch in the same frame finds nothing
  // to collect.
  EXPECT_FALSE(g->IsCollectable());
  EXPECT_FALSE(gem->GetComponent<engine::Collider>()->Enabled());

  ticket->GetComponent<Ticket>()->OnCollect(CollectorType::Pet);
  EXPECT_EQ(TicketManager::Instance->GetTicketCacheCount(), 1) << "the pet's ticket counts like the player's";
  EXPECT_EQ(announced, 1);
  key->GetComponent<Key>()->OnCollect(CollectorType::Pet);
  EXPECT_EQ(KeyManager::Instance->GetKeyAmount(), 1);

  // The collector box never takes a pickup twice.
  CollectorOf(*s.SpawnCharacter())->OnTriggerEnter(ColliderOf(*gem));
  // This is the total of pet and player gems. It stays at 1 because the gem was already taken by
  // the pet.
  EXPECT_EQ(GemManager::GetGemCacheCount(), 1);
  // The shrink is over after 0.15 seconds, yet the object must remain active. The next second
  // takes the total to 1.15, past the switch-off.
  s.hw.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(gem->transform()->LocalScale().x, 0.0f);
  EXPECT_TRUE(gem->ActiveSelf()) << "switched off a second after the collection";
  s.hw.StepSeconds(1.0f);
  EXPECT_FALSE(gem->ActiveSelf());
  EXPECT_FALSE(ticket->ActiveSelf());
  EXPECT_FALSE(key->ActiveSelf());
}

TEST(Pickups, PoolReuseGivesAFreshPickup) {
  PickupScene s;
  engine::GameObject* pools = engine::GameObject::Create("Pools");
  ObjectPool keyPool, gemPool;
  keyPool.InitPool(engine::Resources::Load<engine::Template>(kKeyPath), pools->transform());
  gemPool.InitPool(engine::Resources::Load<engine::Template>(kGemPath), pools->transform());

  // Level A hides its key; the pool hands the same copy to level B, which shows it.
  engine::GameObject* key = keyPool.GetObject();
  // Hides the KeyObject child and makes the key uncollectable, but must leave the Key component in
  // place, since the next user of this copy shows it again through that component.
  key->GetComponent<Key>()->SetActive(false);
  EXPECT_FALSE(key->GetComponent<Key>()->IsCollectable());
  EXPECT_FALSE(key->transform()->Find("KeyObject")->gameObject()->ActiveSelf());
  keyPool.ReturnToPool(*key);
  engine::GameObject* again = keyPool.GetObject();
  // The test needs the very same copy back; with a new one the checks below would prove nothing
  // about reuse.
  ASSERT_EQ(again, key);
  ASSERT_NE(again->GetComponent<Key>(), nullptr) << "a hidden key keeps its component";
  again->GetComponent<Key>()->SetActive(true);
  EXPECT_TRUE(again->GetComponent<Key>()->IsCollectable());

  // A gem collected just before the level ends is reused at once: its pending switch-off must not hit the copy.
  engine::GameObject* gem = gemPool.GetObject();
  s.hw.Step();
  gem->GetComponent<Gem>()->OnCollect(CollectorType::Player);
  // Late enough for the gem to have shrunk to nothing, too early for its switch-off, which is
  // therefore still pending when the gem goes back to the pool.
  s.hw.StepSeconds(0.2f);
  gemPool.ReturnToPool(*gem);
  engine::GameObject* reused = gemPool.GetObject();
  ASSERT_EQ(reused, gem);
  // Runs well past the moment at which the first collection would have switched the object off.
  // Scale, collectable flag and collider must all have been restored as well.
  s.hw.StepSeconds(1.5f);
  EXPECT_TRUE(reused->ActiveSelf());
  EXPECT_EQ(reused->transform()->LocalScale(), Vector3::One());
  EXPECT_TRUE(reused->GetComponent<Gem>()->IsCollectable());
  EXPECT_TRUE(reused->GetComponent<engine::Collider>()->Enabled());
}

TEST(CollectorBox, SplitAndZiplineSizes) {
  PickupScene s;
  s.SpawnCharacter();
  s.hw.Step();
  auto* sizing = s.character->GetComponent<CollectorColliderController>();
  ASSERT_NE(sizing, nullptr);
  engine::BoxCollider* box = sizing->defaultCollectorCollider.Get();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(sizing->ziplineColliders.size(), 1u);
  engine::BoxCollider* zip = sizing->ziplineColliders[0].Get();
  // Remembered before the first split, because ScaleColliderNormal has to return to exactly this
  // size.
  const Vector3 normal = box->Size();

  // Four heels give a width of 10 and none give 2, which fits 2 plus 2 for each heel. Going from
  // wide to narrow also shows that the width is set anew and not added up.
  for (auto [heels, width] : {std::pair{4, 10.0f}, std::pair{0, 2.0f}}) {
    s.Heels()->Height = heels;
    sizing->ScaleColliderSplit();
    EXPECT_FLOAT_EQ(box->Size().x, width) << heels;
    EXPECT_EQ(box->Center(), sizing->splitCenter);
  }
  sizing->ScaleColliderNormal();
  EXPECT_EQ(box->Size(), normal);

  // In both rows the box keeps its lower z edge at -0.01: 0.01 - 0.04 / 2 and -0.005 - 0.01 / 2.
  // More heels extend it only on the other side.
  struct Row {
    int heels;
    float centerZ, sizeZ;
  } rows[] = {{3, 0.01f, 0.04f}, {0, -0.005f, 0.01f}};
  for (const Row& row : rows) {
    s.Heels()->Height = row.heels;
    // Read before the switch, since the checks below compare x and y with them: only z may change.
    const Vector3 center = zip->Center(), size = zip->Size();
    sizing->SwitchToZiplineCollider();
    sizing->SwitchToZiplineCollider();  // a second switch changes nothing
    EXPECT_TRUE(sizing->UsingZiplineColliders());
    EXPECT_FALSE(box->Enabled());
    EXPECT_TRUE(zip->Enabled());
    EXPECT_FLOAT_EQ(zip->Center().z, row.centerZ);
    EXPECT_FLOAT_EQ(zip->Size().z, row.sizeZ);
    EXPECT_EQ(Vector3(zip->Center().x, zip->Center().y, 0), Vector3(center.x, center.y, 0));
    EXPECT_EQ(Vector3(zip->Size().x, zip->Size().y, 0), Vector3(size.x, size.y, 0));
    // Also resets the state for the next row, whose switch would otherwise find the zipline
    // colliders already in use.
    sizing->SwitchBackToNormalCollider();
    EXPECT_TRUE(box->Enabled());
    EXPECT_FALSE(zip->Enabled());
  }
}

TEST(GemAuthoring, RailToggleSwapsTheCollider) {
  PickupScene s;
  engine::GameObject* go = s.Place(kGemPath, {0, 0, 0});
  auto* gem = go->GetComponent<Gem>();
  gem->ChangeColliderForRail();
  // Checked without a step, so the old collider must be gone within the call and not merely be
  // marked for removal.
  EXPECT_EQ(go->GetComponents<engine::Collider>().size(), 1u) << "the authored box was replaced";
  EXPECT_TRUE(gem->isFirstRail);
  auto* box = go->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Size(), Vector3(1, 10, 1));
  EXPECT_TRUE(box->IsTrigger());
  // The gem's own reference has to follow the swap, or later code would work on the removed
  // collider.
  EXPECT_EQ(gem->collider.Get(), box);
  // The second toggle does not bring the authored box back but adds a sphere trigger of radius
  // 0.4.
  gem->ChangeColliderForRail();
  EXPECT_EQ(go->GetComponent<engine::BoxCollider>(), nullptr);
  auto* sphere = go->GetComponent<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_FLOAT_EQ(sphere->Radius(), 0.4f);
  EXPECT_TRUE(sphere->IsTrigger());
}

}  // namespace
