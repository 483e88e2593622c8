/*
 * Follows the graphics quality from its sources to its effects: device memory and the first
 * level's frame times, the adaptive loop that raises the optimization level while frames are slow,
 * and the player's switch in the settings. The tests set the length of each frame themselves, so
 * the measured rates are exact. Most tests make the manager and a few object groups by hand, and
 * the last two run the assembled scene. Analytics events are read back from the request queue,
 * starting at a shared mark.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/GameScene.h"
#include "game/content/UiContent.h"
#include "game/core/GameManager.h"
#include "game/core/QuilmCore.h"
#include "game/core/VurnGameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/services/device/DeviceQualityManager.h"
#include "game/services/device/OptimizationLightComponent.h"
#include "game/services/device/OptimizationManager.h"
#include "game/services/device/OptimizationMaterialComponent.h"
#include "game/services/device/OptimizationObjectGroupComponent.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/SettingsToggleButton.h"
#include "game/ui/menu/SettingsUiController.h"
#include "tests/game/settings/SettingsFixture.h"

namespace pruxa::test {
namespace {

// The events sent, as parsed bodies, by name.
size_t mark = 0;  // requests queued before it are not looked at
// Remembers the queue's length and removes nothing: with 7 requests queued, Sent starts looking at
// index 7.
void Mark() { mark = QuilmCore::Instance->Queue().size(); }
// Returns copies in the order of sending, so they stay usable when more requests are queued.
std::vector<nlohmann::json> Sent(const std::string& name) {
  std::vector<nlohmann::json> out;
  const auto& queue = QuilmCore::Instance->Queue();
  for (size_t i = mark; i < queue.size(); ++i) {
    const QuilmRequest& request = queue[i];
    // Requests for other paths are skipped before parsing, as their bodies need not be events.
    if (request.url.find(QuilmCore::kEventPath) == std::string::npos) continue;
    auto e = nlohmann::json::parse(request.data);
    if (e.value("type", "") == name) out.push_back(std::move(e));
  }
  return out;
}
// An event's parameter of a kind ("int", "double", "string") by key.
template <class T>
T Param(const nlohmann::json& e, const std::string& kind, const std::string& key) {
  // Parameters sit in numbered slots, the name in key_int1 and its value in value_int1. The slots
  // are searched by name, so the tests do not depend on the order in which the sender filled them.
  for (int i = 1; i <= 4; ++i)
    if (e.value("key_" + kind + std::to_string(i), "") == key) return e["value_" + kind + std::to_string(i)].get<T>();
  // A missing key fails the test without stopping it; the default value returned lets the caller's
  // comparison still run.
  ADD_FAILURE() << "no " << kind << " " << key;
  return T{};
}

class QualityTest : public SettingsWorld {
 protected:
  // The quality level and the mark are global, so a test may not inherit them from the one before.
  QualityTest() {
    engine::QualitySettings::SetLevel(0);
    mark = 0;
  }
  ~QualityTest() override {
    engine::QualitySettings::SetLevel(0);
    engine::Device::Reset();
  }
  // The manager with the stored preference, and object groups with thresholds 1..6 over a target each.
  void Build(int preference) {
    // Stored before the manager exists, because the manager takes up its settings during its first
    // frames.
    VurnPrefAdapter::SetInt(SettingsToggleButton::QUALITY_TOGGLE_KEY, preference);
    manager = engine::GameObject::Create("Optimization")->AddComponent<OptimizationManager>();
    for (int threshold = 1; threshold <= 6; ++threshold) groups.push_back(Group(threshold));
  }
  OptimizationObjectGroupComponent* Group(int threshold) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<OptimizationObjectGroupComponent>();
    // The threshold and the target are filled in before the next step, where the component first
    // runs and applies the current level.
    group->OptimizationLevel = threshold;
    group->TargetObjectGroups.emplace_back(engine::GameObject::Create("Target"));
    return group;
  }
  // Groups made here have a single target, so index 0 tells the state of the whole group.
  static bool Reduced(const OptimizationObjectGroupComponent* g) { return !g->TargetObjectGroups[0]->ActiveSelf(); }
  // The thresholds whose targets are hidden.
  std::vector<int> ReducedThresholds() const {
    std::vector<int> out;
    for (auto* g : groups)
      if (Reduced(g)) out.push_back(g->OptimizationLevel);
    return out;
  }
  // One adaptive sample at `fps`: steps at its frame time until the level moves or the loop ends.
  void SampleAt(float fps) {
    // At 40 fps a frame lasts 0.025 s. The loop has to be sampling when this is called, since the
    // condition below also holds when sampling is already over.
    hw.SetFrameTime(1.0f / fps);
    const int before = manager->ActiveOptimizationLevel;
    ASSERT_TRUE(hw.StepUntil([&] { return manager->ActiveOptimizationLevel != before || !manager->IsSampling(); }));
  }
  // Reads from the mark onwards, so a test that wants only its own reports has to call Mark first.
  std::vector<int> LevelsReported() const {
    std::vector<int> out;
    for (const auto& e : Sent("optimization_level")) out.push_back(Param<int>(e, "int", "optimizationLevel"));
    return out;
  }

  // The game objects own the components behind these pointers; whoever destroys the objects has to
  // drop the pointers too.
  OptimizationManager* manager = nullptr;
  std::vector<OptimizationObjectGroupComponent*> groups;
};

// Both limits are tried from each side. 1799 MB drops the quality to 2 and 1800 MB does not. Ten
// frames at 16 fps and thirty at 32 average (160 + 960) / 40 = 28, which still drops it, while
// 28.1 does not.
TEST_F(QualityTest, DeviceQualityDropsForLittleMemoryOrASlowFirstLevel) {
  struct Case {
    const char* name;
    int memoryMb;
    std::vector<std::pair<int, float>> frames;  // count at a frame time
    int quality;
  } cases[] = {
      {"1799 MB", 1799, {{40, 1 / 60.f}}, 2},
      {"1800 MB", 1800, {{40, 1 / 60.f}}, 0},
      {"a mean of 28", 4000, {{10, 1 / 16.f}, {30, 1 / 32.f}}, 2},
      {"a mean of 28.1", 4000, {{40, 1 / 28.1f}}, 0},
      // A frame that took no time is no sample: the mean of 28 comes from the other forty.
      {"a frame of no time among them", 4000, {{10, 1 / 16.f}, {1, 0.f}, {30, 1 / 32.f}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left level 2, which would hide a drop that did not happen.
    engine::QualitySettings::SetLevel(0);
    engine::Device::Override({.systemMemoryMb = c.memoryMb});
    auto* device = engine::GameObject::Create("Device")->AddComponent<DeviceQualityManager>();
    int raised = 0;
    auto sub = DeviceQualityManager::QualityLevelUpdated.Add([&] { ++raised; });
    std::vector<float> times;
    // Spreads each pair into single frames, so {10, 1/16} becomes ten entries of 0.0625 s.
    for (auto [count, dt] : c.frames) times.insert(times.end(), count, dt);
    // The first sample is the frame in which the level was initialized.
    hw.SetFrameTime(times[0]);
    hw.Step();
    GameManager::OnLevelInitialized.Raise();
    GameManager::OnLevelInitialized.Raise();  // only the first level initialization is measured
    for (size_t i = 1; i < times.size(); ++i) {
      // The verdict may come only with the last frame of the list. In the case with a frame of no
      // time that is the forty-first, because the empty one is not counted.
      EXPECT_EQ(raised, 0);
      hw.SetFrameTime(times[i]);
      hw.Step();
    }
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine::QualitySettings::Level(), c.quality);
    // The handler refers to a counter local to this pass of the loop, so it has to be removed
    // before the counter goes away.
    DeviceQualityManager::QualityLevelUpdated.Remove(sub);
    engine::Destroy(*device->gameObject());
    hw.Step();
  }
}

// The first sample has a lower bar than the target: 37 ends the loop at level 0 although the
// target is 50, while 30 raises the level. Later samples are held against the target, and reaching
// it exactly is enough, as with 16 then 32 for a target of 32. Six samples of 30 raise the level
// five times, and the sixth ends the loop at 5.
TEST_F(QualityTest, AdaptiveLoopRaisesByOneUntilTheTargetThenReports) {
  struct Case {
    const char* name;
    std::vector<float> samples;
    int level;
    std::vector<int> reported;
    std::vector<int> reduced;
    float target = 50;
  } cases[] = {
      {"first sample 37", {37}, 0, {}, {}},
      {"30 then 55", {30, 55}, 1, {1}, {1}},
      {"exactly the target", {16, 32}, 1, {1}, {1}, 32},
      {"slow at level 5", {30, 30, 30, 30, 30, 30}, 5, {5}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases have left their reports in the queue; the mark keeps them out of this one.
    Mark();
    Remote({{"target_fps", std::to_string(c.target)}});
    Build(0);
    hw.Step(2);  // the second frame reads the settings
    ASSERT_NE(manager->GetFpsController(), nullptr);
    // Raising the event by hand starts the sampling without playing through a first level.
    DeviceQualityManager::QualityLevelUpdated.Raise();
    for (float fps : c.samples) SampleAt(fps);
    EXPECT_FALSE(manager->IsSampling());
    EXPECT_EQ(manager->ActiveOptimizationLevel, c.level);
    EXPECT_EQ(manager->NoticeRequested(), c.level > 0);
    // Only the level at which the loop ends is reported, once, and ending at level 0 reports
    // nothing.
    EXPECT_EQ(LevelsReported(), c.reported);
    // A group is reduced when its threshold is at or below the level, so the group with threshold
    // 6 stays whole even at level 5.
    EXPECT_EQ(ReducedThresholds(), c.reduced);
    engine::Destroy(*manager->gameObject());
    for (auto* g : groups) engine::Destroy(*g->gameObject());
    // The pointers are stale after the destruction, and the next case's Build appends to this
    // list.
    groups.clear();
    hw.Step();
  }
}

// The preference -1 forces level 5. The check after one frame makes sure that it is not applied
// early.
TEST_F(QualityTest, ForcedPreferenceAppliesAtTheSecondFrameWithoutNotice) {
  Build(-1);
  hw.Step();
  EXPECT_EQ(manager->ActiveOptimizationLevel, 0);
  hw.Step();
  EXPECT_EQ(manager->ActiveOptimizationLevel, 5) << "the second frame";
  EXPECT_FALSE(manager->NoticeRequested());
  EXPECT_EQ(ReducedThresholds(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(manager->GetFpsController(), nullptr) << "frame rates are reported only while adaptive";
}

// A component that first runs at level 3 applies it itself; a later lower level leaves it as it is.
TEST_F(QualityTest, AComponentFirstRunningAppliesTheCurrentLevel) {
  Build(0);
  hw.Step(2);
  // The level is set before the two groups exist, so they can learn of it only when they first
  // run: 4 is above 3 and stays, 2 is below and is reduced.
  manager->OnOptimizationLevelChanged(3, false);
  auto* high = Group(4);
  auto* low = Group(2);
  hw.Step();
  EXPECT_FALSE(Reduced(high));
  EXPECT_TRUE(Reduced(low));
  manager->OnOptimizationLevelChanged(1, false);
  EXPECT_TRUE(Reduced(low)) << "a threshold above a non-zero level is not touched";
  // Level 0 is the one that restores: unlike level 1, it brings back groups whatever their
  // threshold.
  manager->OnOptimizationLevelChanged(0, false);
  EXPECT_FALSE(Reduced(low));
}

TEST_F(QualityTest, SettingsSwitchesApplyWithTheNoticeAndAdaptiveSamplesAgain) {
  // The UI content is registered before the locator is built, and the settings screen is then
  // taken from the locator.
  RegisterUiContent();
  BuildUiLocator();
  Build(0);
  hw.Step(2);
  auto* screen = UiLocator::GetUi<SettingsUiController>();
  auto* knob = screen->gameObject()->GetComponentInChildren<SettingsToggleButton>(true);
  // Acts out one visit to the settings: open, put the knob at x, drag it by dx, let go, close.
  // Start plus drag decides the choice: -100 gives level 5, 95 gives level 0, and -50 returns to
  // adaptive.
  auto choose = [&](float x, float dx) {
    screen->Show();
    hw.Step(30);
    knob->transform()->SetLocalPosition({x, 0, 0});
    engine::PointerEventData e;
    knob->OnPointerDown(e);
    // Set only after the press, so that the movement belongs to the drag alone.
    e.delta = {dx, 0};
    knob->OnDrag(e);
    knob->OnPointerUp(e);
    // The checks after a visit run without another step, so the choice has to be in force once the
    // screen is closed.
    screen->HideButton->onClick.Raise();
  };
  choose(0, -100);
  EXPECT_EQ(manager->ActiveOptimizationLevel, 5);
  EXPECT_TRUE(manager->NoticeRequested());
  EXPECT_EQ(ReducedThresholds(), (std::vector<int>{1, 2, 3, 4, 5}));
  choose(0, 95);
  EXPECT_EQ(manager->ActiveOptimizationLevel, 0);
  EXPECT_TRUE(manager->NoticeRequested());
  EXPECT_TRUE(ReducedThresholds().empty());
  // Reduces everything again, so that the change to adaptive has something to restore.
  choose(0, -100);
  choose(-200, 150);  // back to adaptive: everything restored, no notice, a first-time sample follows
  EXPECT_EQ(SettingsToggleButton::GetQualityPreference(), 0);
  EXPECT_EQ(manager->ActiveOptimizationLevel, 0);
  EXPECT_FALSE(manager->NoticeRequested());
  EXPECT_TRUE(ReducedThresholds().empty());
  EXPECT_TRUE(manager->IsSampling());
  SampleAt(40);  // above the first-time bar: the loop ends where it is
  EXPECT_EQ(manager->ActiveOptimizationLevel, 0);
  // The mark is still 0 here, so this covers the whole test: the levels the player picked are not
  // reported either.
  EXPECT_TRUE(LevelsReported().empty());
}

TEST_F(QualityTest, ALevelReportsItsFrameRatesAndTime) {
  Build(0);
  hw.Step(2);
  Mark();
  VurnGameManager::LevelStart();
  hw.StepSeconds(5);
  // A frame of no time has no finite rate; counting it would upset the maximum and the average
  // expected below.
  hw.SetFrameTime(0);  // a frame of no time is left out
  hw.Step();
  hw.SetFrameTime(engine::test::HeadlessWorld::kFrame);
  hw.StepSeconds(5);
  VurnGameManager::LevelComplete();
  const auto fps = Sent("level_fps_data");
  const auto time = Sent("level_time");
  ASSERT_EQ(fps.size(), 1u);
  ASSERT_EQ(time.size(), 1u);
  // The frames that count all have the same length, so minimum, maximum, median and average agree
  // at 60.
  EXPECT_EQ(Param<int>(fps[0], "int", "minFps"), 60);
  EXPECT_EQ(Param<int>(fps[0], "int", "maxFps"), 60);
  EXPECT_EQ(Param<int>(fps[0], "int", "median"), 60);
  EXPECT_DOUBLE_EQ(Param<double>(fps[0], "double", "averageFps"), 60.0);
  EXPECT_EQ(Param<std::string>(fps[0], "string", "finishType"), "success");
  EXPECT_EQ(Param<std::string>(fps[0], "string", "levelType"), "Standard");
  EXPECT_DOUBLE_EQ(Param<double>(time[0], "double", "time"), 10.0);
  EXPECT_FALSE(manager->GetFpsController()->Sampling());

  // A level that fails within its first 0.15 s sends nothing.
  Mark();
  VurnGameManager::LevelStart();
  // Three frames at 60 fps last 0.05 s, well inside the limit.
  hw.Step(3);
  VurnGameManager::LevelFail();
  EXPECT_TRUE(Sent("level_fps_data").empty());
  EXPECT_TRUE(Sent("level_time").empty());
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

// The assembled game scene: the quality choice reaches its camera, light and scenery.
class QualityScene : public ::testing::Test {
 protected:
  ~QualityScene() override { engine::QualitySettings::SetLevel(0); }
  // Three frames are enough for a forced preference, which takes effect at the second.
  void Boot(int preference) {
    VurnPrefAdapter::SetInt(SettingsToggleButton::QUALITY_TOGGLE_KEY, preference);
    BuildGameWorld(hw.world());
    hw.Step(3);
  }
  // Collects the renderers under each material reduction, inactive ones included. A renderer below
  // two nested reductions would be listed twice, but Unlit walks the same list, so comparing the
  // two counts still holds.
  static std::vector<engine::MeshRenderer*> Scenery() {
    std::vector<engine::MeshRenderer*> out;
    for (auto* reduction : engine::FindObjectsOfType<OptimizationMaterialComponent>(true))
      for (auto* r : reduction->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) out.push_back(r);
    return out;
  }
  static size_t Unlit() {
    size_t n = 0;
    // Each comparison adds 0 or 1, and a renderer without a material counts as not unlit.
    for (auto* r : Scenery()) n += r->SharedMaterial() && r->SharedMaterial()->ShaderName() == "Unlit/Color";
    return n;
  }
  engine::test::HeadlessWorld hw;
};

TEST_F(QualityScene, TheStrongestChoiceReducesTheSceneAndAdaptiveRestoresIt) {
  Boot(-1);
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto* light = engine::FindObjectOfType<OptimizationLightComponent>(true);
  ASSERT_NE(light, nullptr);
  // With no scenery, the comparison of unlit renderers with all renderers would pass as 0 == 0.
  ASSERT_FALSE(Scenery().empty()) << "the environments carry their reductions";
  EXPECT_EQ(OptimizationManager::Instance->ActiveOptimizationLevel, 5);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 220);
  EXPECT_FALSE(light->Light->Enabled());
  EXPECT_EQ(engine::RenderSettings::AmbientMode(), engine::AmbientMode::Trilight);
  EXPECT_EQ(Unlit(), Scenery().size());

  // Level 0 is applied on the manager directly, and the camera, the light and the materials have
  // to come back without a rebuild of the scene.
  OptimizationManager::Instance->OnOptimizationLevelChanged(0, false);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 600);
  EXPECT_TRUE(light->Light->Enabled());
  EXPECT_EQ(Unlit(), 0u);
}

// The first level's frame rate is measured on the running scene, and the adaptive loop starts from it.
TEST_F(QualityScene, TheFirstLevelIsMeasuredAndStartsTheAdaptiveLoop) {
  Boot(0);
  // The instance is tested before its rate is read, and the rate stays at 0 until the measurement
  // is complete.
  ASSERT_TRUE(hw.StepUntil([] { return DeviceQualityManager::Instance && DeviceQualityManager::Instance->Fps() > 0; }));
  EXPECT_NEAR(DeviceQualityManager::Instance->Fps(), 60, 0.01);
  // Checked right where the stepping stopped, so the loop has to start as soon as the rate is
  // known.
  EXPECT_TRUE(OptimizationManager::Instance->IsSampling());
  // The scene runs at 60 fps, above the bar of the first sample, so the loop ends without raising
  // the level.
  ASSERT_TRUE(hw.StepUntil([] { return !OptimizationManager::Instance->IsSampling(); }));
  EXPECT_EQ(OptimizationManager::Instance->ActiveOptimizationLevel, 0);
}

}  // namespace
}  // namespace pruxa::test
