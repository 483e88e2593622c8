/*
 * Checks the view content that the game loads by resource path or builds in code: camera presets,
 * environment sets, and the assembled camera rig, light and ground. The fixture registers level
 * and camera content on a headless world, then a test either loads assets by path or calls
 * BuildGameView and inspects what it built. The view test reaches the rig and the light through
 * static Instance pointers, which the fixture clears on destruction. Each test ends by requiring
 * zero errors in the world's log, so a logged parse or wiring error fails it even when the
 * inspected values look right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/CameraContent.h"
#include "game/content/LevelContent.h"
#include "game/core/DefaultGroundUpdater.h"
#include "game/core/DirectionalLightManager.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/LevelSegment.h"
#include "game/core/Rotator.h"
#include "game/services/CitySilhouetteManager.h"
#include "game/gameplay/camera/CameraConfigController.h"
#include "game/gameplay/camera/CameraOffsetController.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;
using engine::Color;
using engine::GameObject;
using engine::Resources;

namespace {

struct ViewContentTest : ::testing::Test {
  engine::test::HeadlessWorld hw;
  ViewContentTest() {
    RegisterLevelContent();
    RegisterCameraContent();
  }
  // The three pointers are static and outlive the fixture, so they are reset here for the next
  // test. A destructor's body runs before the members are destroyed, so hw still exists at this
  // point.
  ~ViewContentTest() override {
    SimpleCameraController::Instance = nullptr;
    CameraConfigController::Instance = nullptr;
    DirectionalLightManager::Instance = nullptr;
  }
};

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(ViewContentTest, EveryCameraPresetParsesWithUsableValues) {
  for (const char* path : CameraPaths::kPresets) {
    const NewCameraConfig* p = Resources::Load<NewCameraConfig>(path);
    ASSERT_NE(p, nullptr) << path;
    // Infinity would pass the comparison alone, hence the finiteness check. Zero is an accepted
    // duration.
    EXPECT_TRUE(std::isfinite(p->transitionDuration) && p->transitionDuration >= 0) << path;
    // A speed counts only when its UseConfig is on; an unused one may hold any number. The
    // accepted range leaves out 0 and includes 1, and NaN fails both comparisons.
    for (const ConfigFloat* f : {&p->followSpeed, &p->rotateSpeed, &p->trackSpeed})
      if (f->UseConfig) {
        EXPECT_TRUE(f->Value > 0 && f->Value <= 1) << path << ": a factor per tick";
      }
    // Unlike the speeds, the vectors must be finite even when their UseConfig is off.
    for (const ConfigVector3* v : {&p->positionOffset, &p->offsetRotateAxis, &p->rotationOffset, &p->rotateAxis,
                                   &p->trackOffset})
      EXPECT_TRUE(Finite(v->Value)) << path;
    // Looks at UseConfig, not at the flag's value: a preset that switches following off still
    // changes something. A preset that sets none of the five flags passes only if it supplies a
    // position offset.
    bool used = false;
    for (const ConfigBool* b : {&p->isFollowing, &p->rotateOffsetWithTarget, &p->isRotating, &p->rotateWithTarget,
                                &p->isTracking})
      used = used || b->UseConfig;
    EXPECT_TRUE(used || p->positionOffset.UseConfig) << path << " changes nothing";
  }
  // Behind and above during the run, closer at the start, further back on the podium.
  auto distance = [](const char* path) { return Resources::Load<NewCameraConfig>(path)->positionOffset.Value.Magnitude(); };
  const auto* gameplay = Resources::Load<NewCameraConfig>(CameraPaths::kGameplay);
  EXPECT_GT(gameplay->positionOffset.Value.y, 0);
  EXPECT_LT(gameplay->positionOffset.Value.z, 0);
  // The distance is the length of the offset whatever its direction, so an offset of (0, 3, -4)
  // counts as 5.
  EXPECT_LT(distance(CameraPaths::kStart), distance(CameraPaths::kGameplay));
  for (const char* podium : {CameraPaths::kPodium, CameraPaths::kNewPodium, CameraPaths::kDirectSalesPodium})
    EXPECT_GT(distance(podium), distance(CameraPaths::kGameplay)) << podium;
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

TEST_F(ViewContentTest, EnvironmentSetsParseAndDifferPlainly) {
  const auto* list = Resources::Load<EnvironmentList>("Environments/EnvironmentList");
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->ChangeEnvironmentPerLevel, 0);
  // These are assertions rather than expectations because the code below dereferences the
  // environments and walks the list.
  ASSERT_GE(list->EnvironmentSets.size(), 4u);
  ASSERT_NE(list->DefaultEnvironment.Get(), nullptr);
  ASSERT_NE(list->GreenEnvironment.Get(), nullptr);
  const Color green = list->GreenEnvironment->SkyboxMaterial.Horizon;
  EXPECT_TRUE(green.g > 0.9f && green.r < 0.1f && green.b < 0.1f);

  // Sums the differences of the three colour channels and ignores alpha. Two colours that differ
  // by 0.1 in red alone are too close, while 0.1 in red and 0.1 in green make 0.2 and pass.
  auto apart = [](Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.15f;
  };
  // The default set goes in first so that it is compared with the listed ones too. If the list
  // also held the default, it would meet itself with a difference of 0 and fail.
  std::vector<const EnvironmentSet*> sets{list->DefaultEnvironment.Get()};
  for (const auto& s : list->EnvironmentSets) {
    ASSERT_NE(s.Get(), nullptr) << s.Path();
    sets.push_back(s.Get());
  }
  // Starting j after i visits each pair once and keeps an entry from being compared with its own
  // slot. With four listed sets plus the default there are ten pairs.
  for (size_t i = 0; i < sets.size(); ++i)
    for (size_t j = i + 1; j < sets.size(); ++j) {
      const std::string what = sets[i]->Name() + " vs " + sets[j]->Name();
      EXPECT_TRUE(apart(sets[i]->FogColor, sets[j]->FogColor)) << what << ": fog";
      EXPECT_TRUE(apart(sets[i]->SkyboxMaterial.Top, sets[j]->SkyboxMaterial.Top)) << what << ": sky";
      EXPECT_TRUE(apart(sets[i]->SiluetteColor, sets[j]->SiluetteColor)) << what << ": silhouette";
    }
  EXPECT_NE(Resources::Load<EnvironmentSet>("Environments/Sunset"), nullptr);  // the beach's own
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

TEST_F(ViewContentTest, TheGameViewIsWiredToItsPresets) {
  // The singletons and named objects looked up below come from this call, so it has to run first.
  BuildGameView();
  SimpleCameraController* rig = SimpleCameraController::Instance.Get();
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(rig->Camera(), nullptr);
  EXPECT_TRUE(rig->Camera()->CompareTag("MainCamera"));
  EXPECT_EQ(engine::Camera::Main(), rig->Camera());
  CameraConfigController* presets = rig->GetComponent<CameraConfigController>();
  ASSERT_NE(presets, nullptr);
  for (const engine::Ref<NewCameraConfig>* p :
       {&presets->startConfig, &presets->newIntroZoomOutConfig, &presets->CheckpointStartConfig,
        &presets->CheckpointGameplayConfig, &presets->gameplayConfig, &presets->gameplayAbConfig, &presets->failConfig,
        &presets->winConfig, &presets->podiumConfig, &presets->newPodiumConfig, &presets->directSalesPodiumConfig})
    EXPECT_NE(p->Get(), nullptr);
  auto* offset = rig->GetComponent<CameraOffsetController>();
  ASSERT_NE(offset, nullptr);
  // Compares addresses, so both controllers must refer to one loaded preset; a second copy with
  // equal values would fail.
  EXPECT_EQ(offset->gameplayConfig.Get(), presets->gameplayConfig.Get());
  EXPECT_GT(offset->DistanceDirection.Magnitude(), 0);
  EXPECT_GT(offset->FovDuration, 0);
  // The camera waits at the first session's pose.
  EXPECT_EQ(rig->transform()->Position(), CameraConfigController::kFirstSessionPosition);

  DirectionalLightManager* light = DirectionalLightManager::Instance.Get();
  ASSERT_NE(light, nullptr);
  // The casts give the references one common pointer type, which the braced list needs whatever
  // types they hold.
  for (const void* var : {static_cast<const void*>(light->InGameValue.Get()), static_cast<const void*>(light->InGameShadowStrength.Get()),
                          static_cast<const void*>(light->InGameIntensity.Get()), static_cast<const void*>(light->RoomShadowStrength.Get()),
                          static_cast<const void*>(light->RoomIntensity.Get())})
    EXPECT_NE(var, nullptr);
  // The light starts with the in-game intensity; the room's is only required to be positive.
  EXPECT_FLOAT_EQ(light->Light()->Intensity(), light->InGameIntensity->Value);
  EXPECT_GT(light->RoomIntensity->Value, 0);

  GameObject* ground = GameObject::Find("DefaultGround");
  ASSERT_NE(ground, nullptr);
  EXPECT_NE(ground->GetComponent<DefaultGroundUpdater>(), nullptr);
  EXPECT_EQ(ground->GetComponentsInChildren<engine::MeshRenderer>().size(), 3u);  // a segment's ground and edges
  EXPECT_NE(Resources::Load<engine::Material>(LevelSegment::kGreenMaterial), nullptr);
  GameObject* signs = GameObject::Find("StartDecorations");
  ASSERT_NE(signs, nullptr);
  EXPECT_EQ(signs->GetComponentsInChildren<Rotator>().size(), 2u);
  EXPECT_NE(engine::FindObjectOfType<CitySilhouetteManager>(true), nullptr);
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

}  // namespace
