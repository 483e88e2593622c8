/*
 * Runs MapManager on small hand-made levels and reads the result back: groups, poses, level data,
 * pickups, environment colours, pool reuse and logged errors. MapTest joins the gtest fixture with
 * MapScene; SetUp boots a default scene and Reboot replaces it with another setup. Tests describe
 * a level with Place, Level and Runway, pass it to Build and inspect it through CurrentMap and
 * Group. Remote values and the stub's level number have to be set before the call that depends on
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/content/LevelContent.h"
#include "game/core/EnvironmentManager.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pickups/ISaver.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/gameplay/pickups/Key.h"
#include "game/gameplay/pickups/Ticket.h"
#include "game/services/CitySilhouetteManager.h"
#include "game/services/SkyLightController.h"
#include "game/shop/ShopHeelExtension.h"
#include "tests/game/map/MapFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Color;
using engine::GameObject;
using engine::LogLevel;
using engine::Resources;
using engine::Template;
using engine::Transform;
using engine::Vector3;

namespace {

// Keeps one entry per LoadData call in order, so an empty list means the saver was not called at
// all, which differs from being called with an empty string.
class RecordingSaver : public engine::Component, public ISaver {
 public:
  std::vector<std::string> loads;
  std::string GetData() override { return {}; }
  void LoadData(const std::string& data) override { loads.push_back(data); }
};

// Savers on an inactive and on an active child: only the active one may receive the level data.
const Template kSaverPart{"SaverPart", [](GameObject& root) {
                            GameObject* hidden = GameObject::Create("Hidden", root.transform());
                            hidden->AddComponent<RecordingSaver>();
                            hidden->SetActive(false);
                            GameObject::Create("Shown", root.transform())->AddComponent<RecordingSaver>();
                          }};
const Template kSegment{"Segment", [](GameObject&) {}};
const Template kObstacle{"Obstacle", [](GameObject&) {}};
// The component sits on the root, so deactivating its game object hides the whole pickup.
const Template kJewel{"Jewel", [](GameObject& root) { root.AddComponent<InGameJewel>(); }};
const Template kEnvironment{"Environment", [](GameObject& root) {
                              GameObject::Create("Sun", root.transform())->AddComponent<SkyLightController>();
                            }};
// Names its set by path. The path resolves through the asset that BootWith registers, so that
// registration has to come before a level uses this environment.
const Template kOwnSetEnvironment{"OwnSetEnvironment", [](GameObject& root) {
                                    root.AddComponent<EnvironmentManager>()->EnvironmentSet.SetPath("Test/OwnSet");
                                  }};

// Keys and parts are parallel lists: the key at index i hands out the part at index i, so {1, 2}
// with {&kEnvironment, &kOwnSetEnvironment} makes key 2 the environment with its own set. Both
// lists must have the same length and order.
SerializedObjectPoolManager::SerializedObjectPool Table(ObjectType type, std::vector<int> keys,
                                                        std::vector<const Template*> parts, Transform& root) {
  SerializedObjectPoolManager::SerializedObjectPool table;
  table.coderKey.Type = type;
  table.coderKey.Dict.Keys = std::move(keys);
  table.coderKey.Dict.Parts = std::move(parts);
  table.PoolParent = GameObject::Create("Pool " + engine::EnumName(type), &root)->transform();
  return table;
}

// Gives fog, edge and silhouette the same colour, so a single value identifies the set wherever
// the map has applied it.
std::unique_ptr<EnvironmentSet> MakeSet(const std::string& name, Color fog) {
  auto set = std::make_unique<EnvironmentSet>();
  set->SetName(name);
  set->FogColor = fog;
  set->EdgeColor = fog;
  set->SiluetteColor = fog;
  return set;
}

// Owns the environment sets and the edge material; the map manager receives plain pointers to
// them. Index 0 is the default set, index 1 the green one, and the rotating sets start at index 2.
struct MapTest : ::testing::Test, MapScene {
  std::vector<std::unique_ptr<EnvironmentSet>> sets;
  engine::Material edge{"EdgeMaterial"};

  // Two levels per set, three rotating sets and no remote values, so tests that need a switch on
  // must store it themselves.
  void SetUp() override { BootWith(2, 3, {}); }

  // Pools over the test parts and the shipped pickups; `perSet` levels per set and `count` rotating sets.
  void BootWith(int perSet, int count, const std::vector<std::pair<std::string, std::string>>& remote) {
    RegisterLevelContent();
    // BootWith runs for every test and again on a Reboot, while the static initializer registers
    // the asset once per process.
    static const bool ownSet = [] {
      Resources::RegisterAsset<EnvironmentSet>("Test/OwnSet", [] { return MakeSet("OwnSet", {0.9f, 0.1f, 0.9f}); });
      return true;
    }();
    (void)ownSet;
    // Stored ahead of Boot, so the values are already in place while the managers are being
    // created.
    StoreRemote(remote);
    sets.clear();
    sets.push_back(MakeSet("Default", {0.5f, 0.5f, 0.5f}));
    sets.push_back(MakeSet("Green", {0, 1, 0}));
    // The red channel alone tells the sets apart: 0.1, 0.2 and 0.3 here, against 0.5 for the
    // default, 0 for green and 0.9 for OwnSet. The colour checks in the tests compare red and
    // nothing else.
    for (int i = 0; i < count; ++i) sets.push_back(MakeSet("Set" + std::to_string(i), {0.1f * (i + 1), 0.2f, 0.3f}));
    Boot(
        [](Transform& root) {
          // Collectable keys used by the tests: 1 is the saver part, 2 the key, 3 the ticket, 4
          // the heel and 5 the jewel. Other keys are absent from these tables.
          return std::vector<SerializedObjectPoolManager::SerializedObjectPool>{
              Table(ObjectType::Segment, {1}, {&kSegment}, root),
              Table(ObjectType::Obstacle, {1}, {&kObstacle}, root),
              Table(ObjectType::Collectable, {1, 2, 3, 4, 5},
                    {&kSaverPart, Resources::Load<Template>("Level/Collectable/Key"),
                     Resources::Load<Template>("Level/Collectable/Ticket"),
                     Resources::Load<Template>("Level/Collectable/Heel"), &kJewel},
                    root),
              Table(ObjectType::Environment, {1, 2}, {&kEnvironment, &kOwnSetEnvironment}, root),
          };
        },
        [&](MapManager& m) {
          m.defaultEnvironment = sets[0].get();
          m.GreenEnvironment = sets[1].get();
          m.changeEnvironmentPerLevel = perSet;
          m.edgeMaterial = &edge;
          for (size_t i = 2; i < sets.size(); ++i) m.EnvironmentSets.push_back(sets[i].get());
        });
  }

  // The old map and pools go first, because BootWith frees the sets that the old map was pointed
  // at. Boot also creates a new stub, so a level or kind set on game before this call is lost and
  // has to be set afterwards.
  void Reboot(int perSet, int count, const std::vector<std::pair<std::string, std::string>>& remote) {
    engine::Destroy(*map->gameObject());
    engine::Destroy(*pools->gameObject());
    MapManager::Instance = nullptr;
    SerializedObjectPoolManager::Instance = nullptr;
    BootWith(perSet, count, remote);
  }

  static SerializedLevel Level(std::string name, std::vector<ObjectSerializable> objects) {
    SerializedLevel level;
    level.lName = std::move(name);
    level.Objects = std::move(objects);
    return level;
  }
  // One object of each type in a fixed order. Tests change the obstacle through index 1 and count
  // on the saver part being the first collectable, so new records should be appended.
  static SerializedLevel Runway(std::string name = "Runway") {
    return Level(std::move(name), {Place(ObjectType::Segment, 1, {0, 0, 0}), Place(ObjectType::Obstacle, 1, {1, 0, 5}),
                                   Place(ObjectType::Collectable, 1, {0, 0, 3}, "{\"x\":1}"),
                                   Place(ObjectType::Environment, 1, {0, 0, 0})});
  }
};

TEST_F(MapTest, BuildFilesEachObjectUnderItsGroupWithItsPoseAndLevelData) {
  SerializedLevel level = Runway("L007");
  level.Objects[1].Transform.rotation = engine::Quaternion::Euler({0, 90, 0});
  level.Objects[1].Transform.scale = {2, 2, 2};
  // A second saver part without data, to be compared with the one that Runway already gives
  // {"x":1}.
  level.Objects.push_back(Place(ObjectType::Collectable, 1, {0, 0, 8}));  // no level data
  Build(level);

  Transform* root = map->CurrentMap();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->gameObject()->Name(), "L007");
  EXPECT_EQ(map->GetLevelName(), "L007");
  // Three groups and nothing more: the environment is a root object of its own, as its null parent
  // shows further down.
  ASSERT_EQ(root->ChildCount(), 3);
  EXPECT_EQ(root->GetChild(0)->gameObject()->Name(), "Segments");
  EXPECT_EQ(root->GetChild(1)->gameObject()->Name(), "Obstacles");
  EXPECT_EQ(root->GetChild(2)->gameObject()->Name(), "Collectables");
  EXPECT_EQ(Group("Segments")->ChildCount(), 1);
  ASSERT_EQ(Group("Obstacles")->ChildCount(), 1);
  ASSERT_EQ(Group("Collectables")->ChildCount(), 2);

  Transform* obstacle = Group("Obstacles")->GetChild(0);
  EXPECT_NEAR(obstacle->Position().x, 1, 1e-5);
  EXPECT_NEAR(obstacle->Position().z, 5, 1e-5);
  EXPECT_NEAR(obstacle->EulerAngles().y, 90, 1e-3);
  EXPECT_NEAR(obstacle->LocalScale().x, 2, 1e-5);

  Transform* environment = map->CurrentEnvironment();
  ASSERT_NE(environment, nullptr);
  EXPECT_EQ(environment->Parent(), nullptr);

  // Copies stand in their group in record order, so index 0 is the part with data and index 1 the
  // one without.
  auto savers = [&](int i, const char* child) {
    return Group("Collectables")->GetChild(i)->Find(child)->gameObject()->GetComponent<RecordingSaver>()->loads;
  };
  EXPECT_EQ(savers(0, "Shown"), std::vector<std::string>{"{\"x\":1}"});
  EXPECT_TRUE(savers(0, "Hidden").empty());  // savers on inactive children are skipped
  EXPECT_TRUE(savers(1, "Shown").empty());   // empty level data calls no saver
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

TEST_F(MapTest, KeyAndTicketPickupsFollowTheLevelSchedule) {
  struct Case {
    bool key, ticket;
  } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    SerializedLevel level = Runway();
    level.Objects.push_back(Place(ObjectType::Collectable, 2, {0, 0, 4}));
    level.Objects.push_back(Place(ObjectType::Collectable, 3, {0, 0, 6}));
    // There is no ClearMap between the rounds, so each Build also has to replace the map of the
    // round before.
    Build(level, c.key, c.ticket);
    GameObject& built = *map->CurrentMap()->gameObject();
    // The true argument also searches inactive objects. A pickup that is switched off stays in the
    // level and must still be found here.
    Key* key = built.GetComponentInChildren<Key>(true);
    Ticket* ticket = built.GetComponentInChildren<Ticket>(true);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(key->IsCollectable(), c.key);
    EXPECT_EQ(key->KeyObject->ActiveSelf(), c.key);
    EXPECT_EQ(ticket->IsCollectable(), c.ticket);
    EXPECT_EQ(ticket->TicketObject->ActiveSelf(), c.ticket);
  }
}

TEST_F(MapTest, RotatingEnvironmentFollowsTheSavedLevelUnlessTheLevelIsSpecial) {
  // Turns the rotation on, with the same two levels per set and three sets as SetUp. The loop sets
  // the level on the stub that this call creates.
  Reboot(2, 3, {{Versioned(RemoteKey::CHANGE_ENVIRONMENT), "true"}});
  engine::RenderSettings::SetFog(true);
  auto* city = GameObject::Create("City")->AddComponent<CitySilhouetteManager>();
  struct Case {
    int level;
    bool challenge, fashionWeek;
    int environmentKey;
    const char* set;
    bool silhouette;
  } cases[] = {
      {0, false, false, 1, "Set0", true},    {1, false, false, 1, "Set0", true},
      {2, false, false, 1, "Set1", true},    {5, false, false, 1, "Set2", true},
      {6, false, false, 1, "Set0", true},    {5, false, false, 2, "OwnSet", true},
      {5, true, false, 1, "Default", false}, {5, false, true, 2, "Default", false},
  };
  for (const Case& c : cases) {
    game->level = c.level;
    game->SetKind(c.challenge, c.fashionWeek);
    // Starts the silhouette in the opposite state, so the later check can pass only if Build has
    // switched it.
    city->gameObject()->SetActive(!c.silhouette);
    Build(Level("L", {Place(ObjectType::Environment, c.environmentKey, {})}));
    const std::string what = "level " + std::to_string(c.level) + " env " + std::to_string(c.environmentKey);
    ASSERT_NE(map->CurrentEnvironmentSet(), nullptr) << what;
    EnvironmentSet& applied = *map->CurrentEnvironmentSet();
    EXPECT_EQ(applied.Name(), c.set) << what;
    EXPECT_EQ(engine::RenderSettings::Skybox(), applied.GetSkyboxMaterial()) << what;
    EXPECT_EQ(engine::RenderSettings::FogColor().r, applied.FogColor.r) << what;
    EXPECT_EQ(edge.GetColor().r, applied.EdgeColor.r) << what;
    EXPECT_EQ(map->GetCurrentColor().r, applied.FogColor.r) << what;
    EXPECT_EQ(city->gameObject()->ActiveSelf(), c.silhouette) << what;
  }
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

TEST_F(MapTest, WithoutChangingEnvironmentsTheDefaultSetIsUsedAndTheSilhouetteHidden) {
  auto* city = GameObject::Create("City")->AddComponent<CitySilhouetteManager>();
  // With the rotation on, level 5 would select Set2, so getting the default shows that the missing
  // switch decides.
  game->level = 5;
  Build(Runway());
  EXPECT_EQ(map->CurrentEnvironmentSet(), sets[0].get());
  EXPECT_FALSE(city->gameObject()->ActiveSelf());

  // The green screen swaps the sky only; switching it off returns to the rotating set of the level.
  map->SetGreenColor(true);
  EXPECT_EQ(engine::RenderSettings::Skybox(), sets[1]->GetSkyboxMaterial());
  map->SetGreenColor(false);
  // Rotating sets begin at index 2 of the list, so rotating set 2 is sets[4]. This step ignores
  // the switch, which is why SetCurrentSkybox is needed to bring back the sky of the applied
  // default set.
  EXPECT_EQ(engine::RenderSettings::Skybox(), sets[4]->GetSkyboxMaterial());  // (5 / 2) mod 3 = 2
  map->SetCurrentSkybox();
  EXPECT_EQ(engine::RenderSettings::Skybox(), sets[0]->GetSkyboxMaterial());
}

TEST_F(MapTest, HiddenEnvironmentTakesItsSkyLightsWithIt) {
  // Has to be set before Build. The environment is still created and remembered by the map, just
  // inactive.
  map->InstantiateEnvironment = false;
  Build(Runway());
  Transform* environment = map->CurrentEnvironment();
  ASSERT_NE(environment, nullptr);
  EXPECT_FALSE(environment->gameObject()->ActiveSelf());
  // ActiveSelf reads the object's own flag, so the light was switched off itself and is not merely
  // hidden through its parent.
  EXPECT_FALSE(environment->Find("Sun")->gameObject()->ActiveSelf());
  EXPECT_EQ(map->CurrentEnvironmentSet(), nullptr);  // no colours applied

  // Brings back the same instance without a rebuild: the flag, the environment and its light are
  // all turned on again.
  map->ActivateEnvironment(true);
  EXPECT_TRUE(map->InstantiateEnvironment);
  EXPECT_TRUE(environment->gameObject()->ActiveSelf());
  EXPECT_TRUE(environment->Find("Sun")->gameObject()->ActiveSelf());
}

TEST_F(MapTest, JewelPickupIsHiddenWhileItsOfferSwitchIsOff) {
  SerializedLevel level = Runway();
  level.Objects.push_back(Place(ObjectType::Collectable, 5, {0, 0, 7}));
  Build(level);
  // The lookup has to include inactive objects; otherwise the hidden jewel would come back as null
  // and the test could not tell hidden from absent.
  InGameJewel* jewel = map->CurrentMap()->gameObject()->GetComponentInChildren<InGameJewel>(true);
  ASSERT_NE(jewel, nullptr);
  EXPECT_FALSE(jewel->gameObject()->ActiveSelf());
}

TEST_F(MapTest, MapHeelsShowTheWornHeelAndCountTheirPieces) {
  SerializedLevel level = Runway();
  level.Objects.push_back(Place(ObjectType::Collectable, 4, {0, 0, 2}, "{\"_a\":3}"));
  level.Objects.push_back(Place(ObjectType::Collectable, 4, {1, 0, 4}, "{\"_a\":2}"));
  // Carries no level data and counts as a single piece, which makes the total 3 + 2 + 1 = 6.
  level.Objects.push_back(Place(ObjectType::Collectable, 4, {-1, 0, 6}));
  auto shownHeels = [&] {
    std::vector<ItemId> shown;
    // Skips inactive objects, so the list has one entry for each heel piece that is visible, with
    // the item it shows.
    for (auto* heel : map->CurrentMap()->gameObject()->GetComponentsInChildren<ShopHeelExtension>(false))
      shown.push_back(heel->ItemId);
    return shown;
  };

  Build(level);  // a snapshot without heels wears the default heel
  EXPECT_EQ(map->GetLevelHeelCount(), 6);
  EXPECT_EQ(map->GetRatioOfCollectHeel(), 6);
  EXPECT_EQ(shownHeels(), std::vector<ItemId>(6, ItemId::ShopItem_13));

  UserActiveGameState worn;
  worn.itemInfoList = {{ItemType::SKIN, ItemId::Emma}, {ItemType::HEELS, ItemId::ShopItem_15}};
  // Changes the heels on the standing map, with no new Build, and the number of pieces must stay
  // at six.
  map->UpdateMap(worn, false);
  EXPECT_EQ(shownHeels(), std::vector<ItemId>(6, ItemId::ShopItem_15));

  // Three pieces: two copies at 0.92 and 2.12, the template piece on top at 3.32.
  Transform* three = Group("Collectables")->GetChild(1);  // after the saver part of the runway
  // Child 1 of the pickup holds the added copies and child 0 the template's own piece. Pieces are
  // 1.2 apart, so the template piece moves up to 0.92 + 2 * 1.2 = 3.32.
  ASSERT_EQ(three->GetChild(1)->ChildCount(), 2);
  EXPECT_NEAR(three->GetChild(1)->GetChild(0)->LocalPosition().y, 0.92f, 1e-5);
  EXPECT_NEAR(three->GetChild(1)->GetChild(1)->LocalPosition().y, 2.12f, 1e-5);
  EXPECT_NEAR(three->GetChild(0)->GetChild(0)->LocalPosition().y, 3.32f, 1e-5);
}

TEST_F(MapTest, ClearMapDestroysOrReturnsThePooledCopiesByTheRemoteSwitch) {
  // No level has been built yet, so clearing must leave a warning and do nothing worse.
  map->ClearMap();
  hw.ExpectLog(LogLevel::Warning, "Map is null.");

  for (bool destroy : {true, false}) {
    // The switch is changed on a running scene and must take effect at the next ClearMap.
    StoreRemote({{"destroy_pool", destroy ? "true" : "false"}});
    Build(Runway());
    GameObject* segment = Group("Segments")->GetChild(0)->gameObject();
    map->ClearMap();
    EXPECT_EQ(map->CurrentMap(), nullptr);
    EXPECT_EQ(map->CurrentEnvironment(), nullptr);
    // A destroyed copy is only marked at this point, so the pointer can still be asked about its
    // state.
    EXPECT_EQ(segment->IsPendingDestroy(), destroy);
    Build(Runway());
    // With destroying on, the next level gets a new segment; with it off, the pool hands out the
    // very same object.
    EXPECT_EQ(Group("Segments")->GetChild(0)->gameObject() == segment, !destroy) << destroy;
    map->ClearMap();
  }
}

// A copy handed out again equals a fresh one: a hidden key can be shown, heel copies do not pile up.
TEST_F(MapTest, ReusedPickupsStartAsFreshCopies) {
  // Copies must go back to the pool here, as the test is about what a used copy looks like on its
  // second outing.
  StoreRemote({{"destroy_pool", "false"}});
  auto withPickups = [](const char* name, int heelPieces) {
    SerializedLevel level = Runway(name);
    level.Objects.push_back(Place(ObjectType::Collectable, 2, {0, 0, 4}));
    level.Objects.push_back(
        Place(ObjectType::Collectable, 4, {0, 0, 6}, "{\"_a\":" + std::to_string(heelPieces) + "}"));
    return level;
  };
  auto key = [&] { return map->CurrentMap()->gameObject()->GetComponentInChildren<Key>(true); };
  Build(withPickups("A", 3), false, false);
  Key* hidden = key();
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->IsCollectable());

  // Replaces level A directly, so its key and heel return to the pool and are handed out again
  // within this one call.
  Build(withPickups("B", 1), true, false);
  Key* shown = key();
  // The same pointer proves that the key was reused, which gives the visibility checks below their
  // meaning.
  EXPECT_EQ(shown, hidden);
  EXPECT_TRUE(shown->IsCollectable());
  EXPECT_TRUE(shown->KeyObject->ActiveSelf());
  HeelPart* heel = map->CurrentMap()->gameObject()->GetComponentInChildren<HeelPart>(true);
  // Three pieces left two copies under child 1. A single piece needs none, so anything found here
  // would be left over from level A.
  EXPECT_EQ(heel->transform()->GetChild(1)->gameObject()->GetComponentsInChildren<ShopHeelExtension>().size(), 0u);
  // The count starts over with each level: 1, and not 3 + 1.
  EXPECT_EQ(map->GetLevelHeelCount(), 1);
}

TEST_F(MapTest, BadRecordsLogAnErrorAndTheRestOfTheLevelIsBuilt) {
  Build(Runway("First"));
  ASSERT_NE(map->CurrentEnvironment(), nullptr);
  // Drops what the first level logged, so the messages expected below come from the bad one.
  hw.log().Clear();

  // The segment and obstacle tables know key 1 alone, so 42 and 7 have no part. Each bad record
  // stands beside a good one of its type, and the counts of 1 below show that the good ones are
  // still placed.
  SerializedLevel bad = Level("Bad", {Place(ObjectType::Segment, 1, {0, 0, 0}), Place(ObjectType::Segment, 42, {}),
                                      Place(ObjectType::Obstacle, 7, {}), Place(ObjectType::Obstacle, 1, {0, 0, 5})});
  Build(bad);
  EXPECT_EQ(map->GetLevelName(), "Bad");
  EXPECT_EQ(Group("Segments")->ChildCount(), 1);
  EXPECT_EQ(Group("Obstacles")->ChildCount(), 1);
  hw.ExpectLog(LogLevel::Error, "key 42");
  hw.ExpectLog(LogLevel::Error, "key 7");
  // No environment in the record: none is kept from the level before, and the step is skipped.
  EXPECT_EQ(map->CurrentEnvironment(), nullptr);
  hw.ExpectLog(LogLevel::Error, "Level Bad has no environment object");
}

}  // namespace
