/*
 * Plays through the life of a pet standing in a level: being shown as the offer, being touched,
 * and being returned to or kept out of the object pool. A last test covers the gems that depend on
 * a worn or offered pet. Every test builds a PetScene, creates the offer manager through Offers(),
 * and sets the saved level to one below the level being played. The pet is dressed by
 * CheckCollectablePet, so that call has to come after the level is set and the pet is placed.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/content/LevelContent.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/pet/InGameCollectablePet.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/pet/PetGem.h"
#include "game/gameplay/pet/PetGemStateManager.h"
#include "tests/game/pet/PetFixture.h"

namespace pruxa::test {
namespace {

using States = CharacterStateController::States;
using engine::Vector3;

InGameCollectablePet* CollectableIn(MapManager& map) {
  return map.CurrentMap()->gameObject()->GetComponentInChildren<InGameCollectablePet>(true);
}

TEST(CollectablePet, TouchMakesItHerPetAndQueuesItsOffer) {
  PetScene s;
  // s.offers stays null until Offers() has run, and the direct calls through s.offers further down
  // depend on it.
  s.Offers();
  CharacterController* character = s.SpawnCharacter();
  PetController* worn = s.SpawnPet(ItemId::DogWhite);
  ASSERT_NE(worn, nullptr);
  auto* collectable = s.Place(PetPaths::kCollectablePet, {0, 0, 10})->GetComponent<InGameCollectablePet>();
  // Saved level 6 means level 7 is played, which is the first offer level of the default schedule.
  s.game->level = 6;
  s.offers->CheckCollectablePet();
  s.hw.Step();
  PetController* offered = collectable->PetController.Get();
  ASSERT_NE(offered, nullptr);
  EXPECT_FALSE(offered->IsActive);
  // The model can be read before the touch because ShownModel looks at the active flag of the
  // models, not at that of the pet.
  EXPECT_EQ(ShownModel(*offered), static_cast<int>(ItemId::CatGray));
  EXPECT_FALSE(s.rewards->ShouldShowOffer());

  collectable->OnInteracted(*character->GetComponentInChildren<Interactor>());
  EXPECT_EQ(s.pets->Pet(), offered);
  EXPECT_TRUE(offered->IsActive);
  EXPECT_EQ(offered->Character(), character);
  EXPECT_EQ(offered->CurrentState, PetStates::Follow);
  EXPECT_FALSE(collectable->Collider->Enabled());
  EXPECT_TRUE(s.rewards->ShouldShowOffer());
  EXPECT_EQ(s.rewards->CurrentPet(), ItemId::CatGray);

  EXPECT_EQ(worn->transform()->Parent(), s.defaultParent) << "parked with the level's loose objects";
  EXPECT_FALSE(worn->IsActive);
  EXPECT_EQ(worn->CurrentState, PetStates::Idle);
  // One state change reaches whoever still listens: the new pet must answer with Carry, while the
  // parked one has to stay in Idle.
  s.States().OnStateChanged.Raise(States::Slide);
  EXPECT_EQ(offered->CurrentState, PetStates::Carry);
  EXPECT_EQ(worn->CurrentState, PetStates::Idle) << "the parked pet no longer mirrors her";
}

TEST(CollectablePet, PoolHandsOutAFreshCopyOnceItsPetWasTaken) {
  PetScene s;
  s.Offers();
  nlohmann::json doc = {{"tag", "pool"}, {"data", {{"keys", {"destroy_pool"}}, {"values", {"false"}}}}};
  RemoteConfig::GetInstance().Init(doc.dump());
  engine::GameObject* poolRoot = engine::GameObject::Create("Pools");
  s.hw.world().BeginBuild();
  auto* pools = engine::GameObject::Create("PoolManager")->AddComponent<SerializedObjectPoolManager>();
  // The tables are assigned before EndBuild, so the manager already has them when the build is
  // closed.
  pools->serializedObjectPool = LevelPoolTables(*poolRoot->transform());
  s.hw.world().EndBuild();
  CharacterController* character = s.SpawnCharacter();
  s.game->level = 6;

  SerializedLevel level;
  level.lName = "PetLevel";
  ObjectSerializable entry;
  entry.Type = ObjectType::Collectable;
  entry.Key = 10;
  entry.Transform.position = {0, 0, 10};
  level.Objects.push_back(entry);
  // Spawns the same one-object level on each call and then runs the offer check. No level is
  // completed in between, so the order does not rotate and CatGray stays the offered pet.
  const auto build = [&] {
    LevelConfig config{level};
    s.map->SpawnMap(config, s.Outfit(ItemId::DefaultPet), false, false);
    s.offers->CheckCollectablePet();
    return CollectableIn(*s.map);
  };

  // Held through a Ref because the object is expected to be gone after ClearMap; a raw pointer
  // could not be tested for that.
  const engine::Ref<InGameCollectablePet> taken = build();
  ASSERT_TRUE(taken);
  taken->OnInteracted(*character->GetComponentInChildren<Interactor>());
  s.map->ClearMap();
  s.hw.Step();
  EXPECT_FALSE(taken) << "not back in the pool";

  const engine::Ref<InGameCollectablePet> fresh = build();
  ASSERT_TRUE(fresh);
  // Taken from a copy nobody has moved, as the baseline for the reuse check below.
  const Vector3 pose = fresh->PetController->transform()->LocalPosition();
  const Vector3 facing = fresh->PetController->transform()->LocalEulerAngles();
  EXPECT_FALSE(fresh->PetController->IsActive);
  EXPECT_EQ(fresh->PetId(), ItemId::CatGray);

  // A pet left untouched is reused, with its collider and pose back as new.
  fresh->Collider->SetEnabled(false);
  fresh->PetController->transform()->SetLocalPosition({0.7f, 0.2f, -0.4f});
  fresh->PetController->transform()->SetLocalEulerAngles({0, 30, 0});
  s.map->ClearMap();
  s.hw.Step();
  InGameCollectablePet* reused = build();
  // The same address proves that the pool handed back this very object, so the checks after it are
  // about resetting and not about a new copy.
  EXPECT_EQ(reused, fresh.Get());
  EXPECT_TRUE(reused->Collider->Enabled());
  EXPECT_EQ(reused->PetController->transform()->LocalPosition(), pose);
  EXPECT_EQ(reused->PetController->transform()->LocalEulerAngles(), facing);
}

TEST(PetGems, ShownWhileAPetIsWornOrMayJoin) {
  struct Case {
    const char* name;
    RemoteValues remote;
    ItemId worn;
    int savedLevel;
    bool shown;
  };
  // Saved level 6 is on the schedule and 7 is not. A worn pet is enough on level 8, and the switch
  // wins even when a pet is worn on an offer level.
  const Case cases[] = {
      {"no pet, offer level", {}, ItemId::DefaultPet, 6, true},
      {"no pet, other level", {}, ItemId::DefaultPet, 7, false},
      {"pet worn", {}, ItemId::DogWhite, 7, true},
      {"pets switched off", {{RemoteKey::PETS_ENABLED, "false"}}, ItemId::DogWhite, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PetScene s(c.remote);
    s.Offers();
    if (c.worn != ItemId::DefaultPet) {
      ItemSerializable* item = s.inventory->GetItem(c.worn);
      item->Unlock(true, false, false, 0);
      item->SelectItem(true, false);
      UserActiveGameState outfit = s.inventory->GetUserActiveGameState();
      // Makes sure the pet really sits in the outfit; otherwise the row would quietly test the
      // case without a pet.
      ASSERT_EQ(InventoryUtility::GetItemTypeState(outfit, ItemType::PET)->itemId, c.worn);
    }
    // One pet gem starts active and one inactive, so the manager has to switch in both directions.
    // The ordinary gem starts hidden and must stay so, which shows that other gems are left alone.
    engine::GameObject* shown = s.Place(PetPaths::kPetGem, {0, 0, 5});
    engine::GameObject* hidden = s.Place(PetPaths::kPetGem, {1, 0, 5});
    hidden->SetActive(false);
    engine::GameObject* plain = s.Place("Level/Collectable/Gem", {-1, 0, 5});
    plain->SetActive(false);
    engine::GameObject::Create("PetGemStateManager")->AddComponent<PetGemStateManager>();
    s.game->level = c.savedLevel;
    GameManager::OnLevelInitialized.Raise();
    EXPECT_EQ(shown->ActiveSelf(), c.shown);
    EXPECT_EQ(hidden->ActiveSelf(), c.shown);
    EXPECT_FALSE(plain->ActiveSelf()) << "only pet gems";
  }
}

}  // namespace
}  // namespace pruxa::test
