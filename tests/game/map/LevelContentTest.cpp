/*
 * Validates the shipped level lists, environment sets and part templates as data, then builds the
 * first level from them. The list test walks the objects of a level in stored order and keeps a
 * running end of the runway, so gaps, overlaps and sideways jumps show up as a wrong z or x. The
 * template test instantiates each entry of LevelParts and looks at its materials and colliders.
 * The last test goes through MapScene, so pools, map manager and content are exercised together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/JsonUtility.h"
#include "game/content/LevelContent.h"
#include "game/content/RunwayContent.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pickups/Key.h"
#include "game/gameplay/pickups/Ticket.h"
#include "tests/game/map/MapFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::GameObject;
using engine::Resources;

namespace {

bool Known(ObjectType type, int key) {
  for (const LevelPart& part : LevelParts())
    if (part.type == type && part.key == key) return true;
  // The in-level heel and jewel offer pickups are placed ahead of their templates; the map skips a key it lacks.
  return type == ObjectType::Collectable && (key == 12 || key == 13);
}

// Every shipped level parses, names only known parts, carries one environment and reads as a runway.
TEST(LevelContentTest, ShippedLevelListsAreWellFormedRunways) {
  engine::test::HeadlessWorld hw;
  RegisterLevelContent();
  struct List {
    const char* path;
    // A lower bound, so levels can be added to a list without touching the test.
    size_t atLeast;
  } lists[] = {{"Levels/LevelList", 20}, {"Levels/ChallengeList", 7}, {"Levels/FashionWeekList", 8}};
  for (const List& list : lists) {
    auto* text = Resources::Load<engine::TextAsset>(list.path);
    ASSERT_NE(text, nullptr) << list.path;
    auto parsed = engine::JsonUtility::FromJson<SerializedLevelList>(text->Text());
    ASSERT_TRUE(parsed) << list.path << ": " << parsed.error().message;
    EXPECT_GE(parsed->Levels.size(), list.atLeast) << list.path;
    // Declared per list, so a name has to be unique within its list but may occur again in another
    // one.
    std::set<std::string> names;
    for (const SerializedLevel& level : parsed->Levels) {
      const std::string where = std::string(list.path) + " " + level.lName;
      EXPECT_TRUE(names.insert(level.lName).second) << where << " named twice";
      int environments = 0, heels = 0, corners = 0;
      float nextSegment = 0, legX = 0;
      for (const ObjectSerializable& o : level.Objects) {
        EXPECT_TRUE(Known(o.Type, o.Key)) << where << ": type " << engine::EnumName(o.Type) << " key " << o.Key;
        if (o.Type == ObjectType::Environment || o.Type == ObjectType::None) ++environments;
        if (o.Type == ObjectType::Obstacle && (o.Key == 85 || o.Key == 86)) ++corners;
        // A w of 1 is the identity rotation. Turned segments lie on the sideways leg and are left
        // out of the running z and x checks.
        const bool forward = o.Transform.rotation.w == 1;
        if (o.Type == ObjectType::Segment && forward) {
          // Straight pieces follow each other along z; a pair of corners takes the runway one leg aside and 4 on.
          if (corners >= 2 && o.Transform.position.x != legX) {
            // With straight pieces at z 0, 10 and 20, nextSegment is 30. After two corner records,
            // a piece at a new x must stand at 34, and the one after it at 44. The corners have to
            // precede that piece in the object list, since they are counted in passing; without
            // them the x check below fails.
            EXPECT_FLOAT_EQ(o.Transform.position.z, nextSegment + 4) << where;
            nextSegment += 4;
            legX = o.Transform.position.x;
            corners = 0;
          }
          EXPECT_FLOAT_EQ(o.Transform.position.z, nextSegment) << where;
          EXPECT_FLOAT_EQ(o.Transform.position.x, legX) << where;
          nextSegment += 10;
        }
        if (o.Type == ObjectType::Collectable && o.Key == 1) {
          ++heels;
          auto data = engine::JsonUtility::FromJson<HeelData>(o.ObjectData);
          // The assertion stops the whole test, because data is dereferenced on the next line.
          ASSERT_TRUE(data) << where;
          EXPECT_GE(data->Amount, 1) << where;
        }
      }
      EXPECT_EQ(environments, 1) << where;
      // Five straight pieces of 10 reach this length; a pair of corners adds 4.
      EXPECT_GE(nextSegment, 50) << where;
      EXPECT_GT(heels, 0) << where;
    }
  }
}

TEST(LevelContentTest, EnvironmentSetsAreCompleteAndPlainlyDifferent) {
  engine::test::HeadlessWorld hw;
  RegisterLevelContent();
  auto* list = Resources::Load<EnvironmentList>("Environments/EnvironmentList");
  ASSERT_NE(list, nullptr);
  // Has to be positive because the level number is divided by it when a rotating set is chosen.
  EXPECT_GT(list->ChangeEnvironmentPerLevel, 0);
  ASSERT_GE(list->EnvironmentSets.size(), 4u);
  ASSERT_NE(list->DefaultEnvironment.Get(), nullptr);
  ASSERT_NE(list->GreenEnvironment.Get(), nullptr);
  std::set<std::tuple<float, float, float>> fogs;
  auto add = [&](EnvironmentSet* set) {
    // An ASSERT inside the lambda returns from the lambda alone, so the remaining sets are still
    // checked after a null one.
    ASSERT_NE(set, nullptr);
    // The insert fails when an earlier set has exactly the same three fog channels; close but
    // unequal colours pass.
    EXPECT_TRUE(fogs.insert({set->FogColor.r, set->FogColor.g, set->FogColor.b}).second) << set->Name();
  };
  add(list->DefaultEnvironment.Get());
  add(list->GreenEnvironment.Get());
  for (const auto& set : list->EnvironmentSets) add(set.Get());
  EXPECT_GT(list->GreenEnvironment->FogColor.g - list->DefaultEnvironment->FogColor.g, 0.1f);
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

// Each template carries its look, and pickups, runway pieces and obstacles their colliders.
TEST(LevelContentTest, EveryTemplateBuildsWithItsLookAndColliders) {
  engine::test::HeadlessWorld hw;
  RegisterLevelContent();
  for (const LevelPart& part : LevelParts()) {
    auto* tpl = Resources::Load<engine::Template>(part.path);
    ASSERT_NE(tpl, nullptr) << part.path;
    GameObject* copy = engine::Instantiate(*tpl);
    // The true argument takes in inactive children, so parts that start hidden need a material as
    // well.
    auto renderers = copy->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty()) << part.path;
    for (auto* r : renderers) EXPECT_NE(r->SharedMaterial(), nullptr) << part.path;
    // Converting the constants to std::string compares the text of the paths, not pointers. The
    // two walls are obstacles but are held to the stricter rule of a box on the root.
    const bool wall = part.path == std::string(RunwayPaths::kWall1) || part.path == std::string(RunwayPaths::kWall2);
    if (part.type == ObjectType::Obstacle && !wall) {
      // An obstacle acting on contact may hold only a trigger on its root and its solid parts on children.
      EXPECT_FALSE(copy->GetComponentsInChildren<engine::Collider>(true).empty()) << part.path;
    } else if (part.type == ObjectType::Segment || part.type == ObjectType::Obstacle ||
               part.type == ObjectType::Collectable) {
      auto* box = copy->GetComponent<engine::BoxCollider>();
      ASSERT_NE(box, nullptr) << part.path;
      // Pickups and the two walls must be triggers, while the box of a runway segment must be
      // solid.
      EXPECT_EQ(box->IsTrigger(), part.type == ObjectType::Collectable || wall) << part.path;
    }
  }
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

// The shipped pools and environment data build level 1 as the game scene does.
TEST(LevelContentTest, LevelOneBuildsFromTheShippedContent) {
  MapScene scene;
  scene.Boot([](engine::Transform& root) { return LevelPoolTables(root); },
             [](MapManager& map) { ConfigureMapManager(map); });
  auto parsed = engine::JsonUtility::FromJson<SerializedLevelList>(
      Resources::Load<engine::TextAsset>("Levels/LevelList")->Text());
  ASSERT_TRUE(parsed);
  const SerializedLevel& first = parsed->Levels.front();
  // Key and ticket are both switched off here; their pickups would still count as placed objects
  // below.
  scene.Build(first, false, false);
  ASSERT_NE(scene.map->CurrentMap(), nullptr);
  EXPECT_EQ(scene.map->GetLevelName(), first.lName);
  size_t placed = 0;
  for (const char* group : {MapManager::kSegments, MapManager::kObstacles, MapManager::kCollectables})
    placed += static_cast<size_t>(scene.Group(group)->ChildCount());
  // The extra one is the environment, which is not filed under the three groups. A record whose
  // key had no pooled part would make the sum fall short.
  EXPECT_EQ(placed + 1, first.Objects.size());
  EXPECT_NE(scene.map->CurrentEnvironment(), nullptr);
  EXPECT_NE(scene.map->CurrentEnvironmentSet(), nullptr);
  EXPECT_GT(scene.map->GetLevelHeelCount(), 0);
  EXPECT_EQ(scene.hw.log().Errors(), 0) << scene.hw.log().Dump();
}

}  // namespace
