/*
 * Checks how a level's look is chosen and applied: its environment colours, the sun's presets, the
 * ground's materials, green platforms and turning decorations. The map tests build small levels
 * through the map manager, either from the shipped content or from a one-segment pool of their
 * own, and read the result from global render settings and shared materials. The light, platform
 * and decoration tests need only a headless world. Settings, shared materials and manager
 * instances outlive a single step, so the order matters: content and remote values come before the
 * boot, level number and kind before the build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/CameraContent.h"
#include "game/content/LevelContent.h"
#include "game/core/DefaultGroundUpdater.h"
#include "game/core/DirectionalLightManager.h"
#include "game/core/EnvironmentManager.h"
#include "game/core/LevelSegment.h"
#include "game/core/Rotator.h"
#include "game/services/CitySilhouetteManager.h"
#include "game/content/RoomContent.h"
#include "game/shop/rooms/RoomManager.h"
#include "tests/game/map/MapFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Resources;
using engine::Vector3;

namespace {

// The tests compare the returned pointer itself, which relies on a name giving the same object at
// each load.
EnvironmentSet* Set(const char* name) { return Resources::Load<EnvironmentSet>(std::string("Environments/") + name); }

// An exact comparison, since the colours are expected to be taken over unchanged. Alpha is left
// out.
bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The shipped runway content: pools, environment sets and templates.
struct ShippedMap : ::testing::Test, MapScene {
  ShippedMap() {
    // The content is registered first because the pool tables and the map's configuration are made
    // from it during the boot.
    RegisterLevelContent();
    // With this switch on, ordinary levels take different sets by their number, as the rows of the
    // first test show.
    StoreRemote({{Versioned(RemoteKey::CHANGE_ENVIRONMENT), "true"}});
    Boot([](engine::Transform& root) { return LevelPoolTables(root); }, [](MapManager& m) { ConfigureMapManager(m); });
    engine::RenderSettings::SetFog(true);
  }
  // The smallest level that has a look: one segment to stand on and one environment object, whose
  // key picks the environment.
  static SerializedLevel Level(int environmentKey) {
    SerializedLevel level;
    level.lName = "L";
    level.Objects = {Place(ObjectType::Segment, 2, {0, 0, 0}), Place(ObjectType::Environment, environmentKey, {})};
    return level;
  }
};

TEST_F(ShippedMap, SpecialLevelsTakeTheDefaultSetWithTheSilhouetteHidden) {
  GameObject* city = engine::Instantiate(*Resources::Load<engine::Template>("Level/CitySilhouette"));
  // The shared material is fetched once, while the silhouette is active. A build recolours it in
  // place, so the same pointer shows each new colour.
  Material* silhouette = city->GetComponentInChildren<engine::SpriteRenderer>()->SharedMaterial();
  struct Case {
    int level;
    bool challenge, fashionWeek;
    int environmentKey;
    const char* set;
    bool silhouetteShown;
  } cases[] = {
      {0, false, false, 1, "Morning", true}, {3, false, false, 2, "Noon", true},  {7, false, false, 1, "Dusk", true},
      {9, false, false, 1, "Night", true},   {12, false, false, 1, "Morning", true},
      {4, false, false, 3, "Sunset", true},  // the beach brings its own set
      {4, true, false, 1, "Default", false}, {4, false, true, 3, "Default", false},
  };
  // Level 4 is built three times to show which rule wins. On the beach it takes the beach's own
  // Sunset, but as a fashion week level with that same beach it takes Default, so the kind of
  // level goes before the environment's own set.
  for (const Case& c : cases) {
    const std::string what = std::string(c.set) + " at level " + std::to_string(c.level);
    game->level = c.level;
    game->SetKind(c.challenge, c.fashionWeek);
    // Shown again before each build, so a hidden silhouette is the work of this build and not left
    // over from an earlier row.
    city->SetActive(true);
    // The set is chosen during the build, so the level number and kind must already be in place.
    Build(Level(c.environmentKey));
    EnvironmentSet* expected = Set(c.set);
    ASSERT_NE(expected, nullptr) << what;
    EXPECT_EQ(map->CurrentEnvironmentSet(), expected) << what;
    EXPECT_TRUE(SameColor(engine::RenderSettings::FogColor(), expected->FogColor)) << what;
    EXPECT_EQ(engine::RenderSettings::Skybox(), expected->GetSkyboxMaterial()) << what;
    // The edge material is a shared asset recoloured in place, so loading it by name shows what
    // the build wrote.
    EXPECT_TRUE(SameColor(Resources::Load<Material>("Materials/EdgeMaterial")->GetColor(), expected->EdgeColor)) << what;
    EXPECT_EQ(city->ActiveSelf(), c.silhouetteShown) << what;
    // The silhouette's colour is only checked where it can be seen.
    if (c.silhouetteShown) {
      EXPECT_TRUE(SameColor(silhouette->GetColor(), expected->SiluetteColor)) << what;
    }
  }
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

TEST_F(ShippedMap, EnvironmentObjectsCarryTheirOwnSetAndAMovingPart) {
  for (const char* path : {"Level/Environment/City", "Level/Environment/Park", "Level/Environment/Beach"}) {
    GameObject* env = engine::Instantiate(*Resources::Load<engine::Template>(path));
    auto* manager = env->GetComponent<EnvironmentManager>();
    ASSERT_NE(manager, nullptr) << path;
    ASSERT_NE(manager->GetDynamicEnv(), nullptr) << path;
    EXPECT_TRUE(manager->GetDynamicEnv()->gameObject()->CompareTag(EnvironmentManager::kDynamicEnvTag));
    // The counter is global and keeps running, so only its change across the next call means
    // anything.
    const int before = engine::DynamicGI::UpdateEnvironmentCount();
    manager->SetEnvironmentColors();
    // An environment may come without a set. The call must then leave the lighting alone, and no
    // update is counted.
    if (EnvironmentSet* own = manager->EnvironmentSet.Get()) {
      EXPECT_EQ(engine::RenderSettings::Skybox(), own->GetSkyboxMaterial()) << path;
      EXPECT_TRUE(SameColor(engine::RenderSettings::FogColor(), own->FogColor)) << path;
      EXPECT_EQ(engine::DynamicGI::UpdateEnvironmentCount(), before + 1) << path;
    } else {
      EXPECT_EQ(engine::DynamicGI::UpdateEnvironmentCount(), before) << path;  // nothing of its own to apply
    }
  }
  // Only a direct child counts.
  GameObject* bare = GameObject::Create("Bare");
  auto* manager = bare->AddComponent<EnvironmentManager>();
  GameObject* nested = GameObject::Create("Nested", GameObject::Create("Holder", bare->transform())->transform());
  // The tag is right, but the object sits two levels below the manager, under Holder, so it must
  // not be found.
  nested->SetTag(EnvironmentManager::kDynamicEnvTag);
  EXPECT_EQ(manager->GetDynamicEnv(), nullptr);
}

// The light with test-owned presets.
struct LightTest : ::testing::Test {
  engine::test::HeadlessWorld hw;
  Vector3Var angles;
  FloatVar inGameShadow, inGameIntensity, roomShadow, roomIntensity;
  LightTest() {
    // The in-game and room values all differ, so a preset used in the wrong place shows up as a
    // wrong number.
    angles.Value = {50, -30, 0};
    inGameShadow.Value = 0.6f;
    inGameIntensity.Value = 1.1f;
    roomShadow.Value = 0.3f;
    roomIntensity.Value = 0.8f;
  }
  ~LightTest() override {
    // The instances are static. If one were left set, the manager made by the next test would take
    // itself for a duplicate and be destroyed.
    DirectionalLightManager::Instance = nullptr;
    RoomManager::Instance = nullptr;
  }
  // Builds a sun with all five presets connected. They are assigned before the build ends because
  // the light must already show the in-game values when this returns.
  DirectionalLightManager* Make(const char* name = "Sun") {
    hw.world().BeginBuild();
    GameObject* go = GameObject::Create(name);
    // A heading unlike any preset, so the check at creation proves that the angles were really
    // applied.
    go->transform()->SetEulerAngles({10, 10, 10});
    go->AddComponent<engine::Light>();
    auto* m = go->AddComponent<DirectionalLightManager>();
    m->InGameValue = &angles;
    m->InGameShadowStrength = &inGameShadow;
    m->InGameIntensity = &inGameIntensity;
    m->RoomShadowStrength = &roomShadow;
    m->RoomIntensity = &roomIntensity;
    hw.world().EndBuild();
    return m;
  }
  static void ExpectLight(const DirectionalLightManager& m, Vector3 euler, float shadow, float intensity,
                          const char* what) {
    const engine::Light* light = m.Light();
    // Measures the angle between the two rotations, because one rotation can be written with
    // different Euler numbers, such as -30 and 330.
    EXPECT_NEAR(engine::Quaternion::Angle(light->transform()->Rotation(), engine::Quaternion::Euler(euler)), 0, 0.01f)
        << what;
    EXPECT_FLOAT_EQ(light->ShadowStrength(), shadow) << what;
    EXPECT_FLOAT_EQ(light->Intensity(), intensity) << what;
  }
};

TEST_F(LightTest, InGameAndRoomPresets) {
  DirectionalLightManager* light = Make();
  ExpectLight(*light, {50, -30, 0}, 0.6f, 1.1f, "at creation");

  light->SetRoomValue();  // no room manager at all
  // Without a room only shadow and intensity change. The angles stay those of the game.
  ExpectLight(*light, {50, -30, 0}, 0.3f, 0.8f, "no rooms");

  RegisterRoomContent();
  auto* rooms = GameObject::Create("Rooms")->AddComponent<RoomManager>();
  rooms->SetRoom(RoomId::Room_Emma, 1, false, false);
  // The room does not appear at once after it is set, so the world is stepped until it is active,
  // within a limit.
  ASSERT_TRUE(hw.StepUntil([&] { return rooms->GetActiveRoom() != nullptr; }, 30));
  RoomController* room = rooms->GetActiveRoom();
  room->LightData.reset();
  // Goes back to the game's values first. They would otherwise still be the room values from the
  // call above, and the next check would prove nothing.
  light->SetInGameValue();
  light->SetRoomValue();  // a room without light data
  ExpectLight(*light, {50, -30, 0}, 0.3f, 0.8f, "room without light data");

  room->LightData = RoomLightData{0.45f, {20, 60, 0}};
  light->SetRoomValue();
  // A room's light data replaces the angles and the intensity, 0.45 in place of 0.8, while the
  // shadow still comes from the preset.
  ExpectLight(*light, {20, 60, 0}, 0.3f, 0.45f, "room light");

  light->SetInGameValue();  // the showroom closes
  ExpectLight(*light, {50, -30, 0}, 0.6f, 1.1f, "back in game");

  light->Disable();
  EXPECT_FALSE(light->gameObject()->ActiveSelf());
  // Disabling switches off the whole object, so the scene has no directional light until it is
  // enabled again.
  EXPECT_EQ(engine::Light::FirstDirectional(), nullptr);
  light->Enable();
  EXPECT_EQ(engine::Light::FirstDirectional(), light->Light());
}

TEST_F(LightTest, ASecondManagerDestroysItselfAndMissingPresetsLeaveTheLightAsItIs) {
  DirectionalLightManager* first = Make();
  DirectionalLightManager* second = Make("Sun 2");
  // The later manager gives way and the first keeps the instance, so callers go on using the same
  // light.
  EXPECT_TRUE(second->IsPendingDestroy());
  EXPECT_EQ(DirectionalLightManager::Instance.Get(), first);

  first->InGameIntensity = nullptr;
  first->RoomShadowStrength = nullptr;
  // A value found in no preset. Without the missing intensity preset it must survive the call,
  // where 1.1 would otherwise be written.
  first->Light()->SetIntensity(0.25f);
  first->SetInGameValue();
  EXPECT_FLOAT_EQ(first->Light()->Intensity(), 0.25f);
  first->SetRoomValue();
  // 0.6 is the in-game shadow written by the call before. With no room preset it stays, and does
  // not become 0.3.
  EXPECT_FLOAT_EQ(first->Light()->ShadowStrength(), 0.6f);
}

// A first segment with `renderers` active renderers and one inactive, under a map built from it.
struct GroundScene : MapScene {
  // Static because the segment template is made once and reads this count whenever it builds a
  // segment. Set it before `Start`.
  static inline int renderers = 2;
  // Keeps the materials made by `Paint` alive as long as the scene that uses them.
  std::vector<std::shared_ptr<Material>> paints;
  GameObject* ground = nullptr;
  DefaultGroundUpdater* updater = nullptr;

  std::shared_ptr<Material> Paint(const char* name) { return paints.emplace_back(std::make_shared<Material>(name)); }

  void Start(int groundRenderers) {
    // Static because the pool table keeps a pointer to it after `Start` has returned.
    static const engine::Template kSegment{"TestSegment", [](GameObject& root) {
      // The inactive cube comes first on purpose: if it were counted, "Obstacle" would show up at
      // the head of the ground's materials.
      engine::GameObject* hidden = engine::CreatePrimitive(engine::PrimitiveType::Cube, root.transform());
      hidden->SetActive(false);
      hidden->GetComponent<MeshRenderer>()->SetSharedMaterial(Resources::Load<Material>("Materials/Obstacle"));
      // The first cube gets another material than the rest, so the order of copying can be seen.
      for (int i = 0; i < renderers; ++i)
        engine::CreatePrimitive(engine::PrimitiveType::Cube, root.transform())
            ->GetComponent<MeshRenderer>()
            ->SetSharedMaterial(Resources::Load<Material>(i == 0 ? "Materials/Runway" : "Materials/EdgeMaterial"));
    }};
    RegisterLevelContent();
    Boot(
        [](engine::Transform& root) {
          SerializedObjectPoolManager::SerializedObjectPool table;
          table.coderKey.Type = ObjectType::Segment;
          table.coderKey.Dict.Keys = {1};
          table.coderKey.Dict.Parts = {&kSegment};
          table.PoolParent = GameObject::Create("Pool", &root)->transform();
          return std::vector<SerializedObjectPoolManager::SerializedObjectPool>{table};
        },
        [](MapManager&) {});
    ground = GameObject::Create("DefaultGround");
    const auto plain = Paint("Plain");
    for (int i = 0; i < groundRenderers; ++i)
      engine::CreatePrimitive(engine::PrimitiveType::Cube, ground->transform())
          ->GetComponent<MeshRenderer>()
          ->SetSharedMaterial(plain);
    updater = ground->AddComponent<DefaultGroundUpdater>();
  }
  std::vector<std::string> GroundMaterials() const {
    std::vector<std::string> names;
    // Inactive renderers are listed too, so the list has one name for each cube of the ground.
    for (MeshRenderer* r : ground->GetComponentsInChildren<MeshRenderer>(true)) names.push_back(r->SharedMaterial()->Name());
    return names;
  }
};

TEST(GroundTest, TheGroundCopiesTheFirstSegmentsActiveRenderersUpToTheSmallerCount) {
  struct Case {
    int segmentRenderers, groundRenderers;
    std::vector<std::string> expected;
  } cases[] = {
      {2, 3, {"Runway", "EdgeMaterial", "Plain"}},
      {2, 1, {"Runway"}},
      {0, 2, {"Plain", "Plain"}},
  };
  for (const Case& c : cases) {
    // Set before `Start`, whose boot builds segments from the template with this count.
    GroundScene::renderers = c.segmentRenderers;
    GroundScene fresh;  // one scene a case: the pool's template is built at the boot
    fresh.Start(c.groundRenderers);
    GameManager::OnLevelInitialized.Raise();  // no map yet: nothing changes
    // Raised before a build, the event finds no segment to copy from and must leave the ground
    // plain.
    EXPECT_EQ(fresh.GroundMaterials(), std::vector<std::string>(c.groundRenderers, "Plain"));
    SerializedLevel level;
    level.Objects = {Place(ObjectType::Segment, 1, {0, 0, 0}), Place(ObjectType::Segment, 1, {0, 0, 10})};
    fresh.Build(level);
    GameManager::OnLevelInitialized.Raise();
    // With two segment renderers on three ground ones, the first two are copied and the third
    // stays Plain. With two on one, the second is dropped.
    EXPECT_EQ(fresh.GroundMaterials(), c.expected) << c.segmentRenderers << " on " << c.groundRenderers;
  }
}

TEST(LevelSegmentTest, GreenPlatformNeedsBothMaterials) {
  engine::test::HeadlessWorld hw;
  auto normal = std::make_shared<Material>("Normal");
  auto green = std::make_shared<Material>("Green");
  struct Case {
    bool hasDefault, hasGreen;
    const char* on;
    const char* off;
  } cases[] = {{true, true, "Green", "Normal"}, {true, false, "Start", "Start"}, {false, true, "Start", "Start"}};
  // With either material missing, neither call changes anything: the renderer would otherwise turn
  // green with no way back, or change to normal without having been green.
  for (const Case& c : cases) {
    GameObject* segment = GameObject::Create("Segment");
    auto* renderer = engine::CreatePrimitive(engine::PrimitiveType::Cube, segment->transform())->GetComponent<MeshRenderer>();
    auto start = std::make_shared<Material>("Start");
    renderer->SetSharedMaterial(start);
    auto* part = segment->AddComponent<LevelSegment>();
    part->GroundMesh = renderer;
    if (c.hasDefault) part->DefaultMaterial = normal;
    if (c.hasGreen) part->GreenMaterial = green;
    part->SetGreenPlatform(true);
    EXPECT_EQ(renderer->SharedMaterial()->Name(), c.on);
    part->SetGreenPlatform(false);
    // Switching off applies the default material and does not bring back the one from before, so
    // the full case ends on Normal and not on Start.
    EXPECT_EQ(renderer->SharedMaterial()->Name(), c.off);
  }
  // Stands alone with no object and no ground mesh, so the call must return before it touches a
  // renderer.
  LevelSegment noGround;
  noGround.SetGreenPlatform(true);  // nothing to colour
}

TEST(RotatorTest, StartsAtAWholeRandomHeadingAndTurnsAtItsSpeed) {
  engine::test::HeadlessWorld hw;
  std::vector<Rotator*> rotators;
  for (int i = 0; i < 20; ++i) {
    auto* r = GameObject::Create("Deco")->AddComponent<Rotator>();
    r->transform()->SetLocalEulerAngles({0, 0, 0});
    // Set before the first step, because that step already turns the object.
    r->rotateSpeed = 90;
    rotators.push_back(r);
  }
  hw.Step();  // Start, then the first turn
  std::vector<float> headings;
  for (Rotator* r : rotators) {
    const float turned = 90.0f * hw.FrameTime();
    // The first frame both picks the heading and turns from it, so that turn, 1.5 degrees at 60
    // frames a second, is taken off to get the heading back.
    float start = r->transform()->LocalEulerAngles().y - turned;
    // A start at 359 reads 0.5 after the turn, and 0.5 - 1.5 = -1 becomes 359 again.
    if (start < 0) start += 360;
    EXPECT_NEAR(start, std::round(start), 1e-3f);
    EXPECT_GE(std::round(start), 0.0f);
    EXPECT_LE(std::round(start), 359.0f);
    headings.push_back(std::round(start));
  }
  // A loose bound, since twenty random headings may repeat by chance.
  EXPECT_GT(std::set<float>(headings.begin(), headings.end()).size(), 10u);  // not all alike
  const float before = rotators[0]->transform()->LocalEulerAngles().y;
  hw.Step(30);
  float turned = rotators[0]->transform()->LocalEulerAngles().y - before;
  // Thirty frames turn it by about 45 degrees, less than a full circle, so adding 360 once is
  // enough.
  if (turned < 0) turned += 360;
  EXPECT_NEAR(turned, 90.0f * 30 * hw.FrameTime(), 0.05f);
}

}  // namespace
