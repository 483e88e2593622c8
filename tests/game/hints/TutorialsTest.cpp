/*
 * Drives the beam hint, the hand hint and the infinity hint in a headless world and checks when
 * they appear, where they move and how they hide. Each test builds a scene, starts a gesture or
 * raises a game event, then steps simulated time and reads canvas, alpha and transforms. Remote
 * settings live in a singleton that outlasts a test, so they are stored before the hint wakes and
 * cleared afterwards. The waits are cumulative: every step call continues from the moment the
 * previous one left, so changing one shifts all later checks in that test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/UiContent.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnGameManager.h"
#include "game/gameplay/camera/VurnCameraController.h"
#include "game/ui/hints/BeamTutorialCanvasController.h"
#include "game/ui/hints/HoldAndDragTutorial.h"
#include "game/ui/hints/InfinityCanvasController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/motion/MotionFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;
using engine::Vector3;
using States = CharacterStateController::States;

// Keys and values travel as two parallel arrays, so entry i of one belongs to entry i of the
// other. A failed assertion here returns from this helper only; the calling test goes on.
void StoreRemote(const std::vector<std::pair<std::string, std::string>>& pairs) {
  nlohmann::json doc = {{"tag", "t1"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (auto& [k, v] : pairs) {
    doc["data"]["keys"].push_back(k);
    doc["data"]["values"].push_back(v);
  }
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
}

std::string BeamKey() { return RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::BEAM_TUTORIAL, false); }

// The runway with the screens; the beam hint made by the locator.
struct BeamScene {
  MotionScene s;
  BeamTutorialCanvasController* hint = nullptr;
  // The switch is stored before the locator makes the hint, so the hint meets the wanted value
  // from the start. The level-initialised event then makes it load the switch, as it would at a
  // real level start.
  explicit BeamScene(bool on) {
    StoreRemote({{BeamKey(), on ? "true" : "false"}});
    RegisterUiContent();
    BuildUiLocator();
    hint = UiLocator::GetUi<BeamTutorialCanvasController>();
    s.hw.Step();
    GameManager::OnLevelInitialized.Raise();
    s.Run();
  }
  // Without this the stored switch would carry over into the next test through the singleton.
  ~BeamScene() { RemoteConfig::GetInstance().Clear(); }
};

TEST(BeamHint, OnABeamItShowsFollowsTheBodyAndHidesOnLeavingAndOnAFail) {
  BeamScene b(true);
  ASSERT_NE(b.hint, nullptr);
  EXPECT_FALSE(b.hint->IsShown());
  b.s.Enter(States::Balance);
  EXPECT_TRUE(b.hint->IsShown());
  // The arrow is given 20 frames to reach her body's rotation before the angle is compared.
  b.s.hw.Step(20);
  EXPECT_LT(engine::Quaternion::Angle(b.hint->ArrowHolder->Rotation(), b.s.body->Rotation()), 0.1f)
      << "the arrow leans with her";
  b.s.Enter(States::Walk);
  EXPECT_FALSE(b.hint->IsShown());
  // She is put back on the beam so that the level fail, and not a change of state, is what hides
  // the hint below.
  b.s.Enter(States::Balance);
  ASSERT_TRUE(b.hint->IsShown());
  b.s.hw.StepSeconds(0.5f);
  VurnGameManager::OnLevelFail.Raise();
  EXPECT_FALSE(b.hint->IsShown()) << "a failed level hides it";
}

// Goes from off to on to off. Storing a new value is not enough to wake a switched-off hint; the
// level-initialised event has to come between the store and Show.
TEST(BeamHint, TheSwitchGatesShowAndHideAndIsReloadedOnlyAtLevelStart) {
  BeamScene b(false);
  b.s.Enter(States::Balance);
  EXPECT_FALSE(b.hint->IsShown()) << "switched off: nothing shows";
  StoreRemote({{BeamKey(), "true"}});
  b.hint->Show();
  EXPECT_FALSE(b.hint->IsShown()) << "an off switch is read again only when a level is initialised";
  GameManager::OnLevelInitialized.Raise();
  b.hint->Show();
  EXPECT_TRUE(b.hint->IsShown());
  StoreRemote({{BeamKey(), "false"}});
  // Hide already goes by the newly stored false, without another level start, and an off switch
  // blocks hiding just as it blocks showing.
  b.hint->Hide();
  EXPECT_TRUE(b.hint->IsShown()) << "turned off while shown: it stays until a show or hide finds it on";
}

// A hand hint: root (group and canvas) > drag group (scale 1) > circle and hand; a pulsing hold-and-rotate child.
struct HandScene {
  engine::test::HeadlessWorld hw;
  HoldAndDragTutorial* hint = nullptr;
  engine::Transform* group = nullptr;
  engine::Transform* pulse = nullptr;

  // extra runs before the root is activated, so it can add components or store remote settings
  // that the hint will find when it wakes.
  explicit HandScene(std::function<void(GameObject&)> extra = nullptr, float groupScale = 1) {
    GameObject* root = Make(extra, groupScale);
    root->SetActive(true);
    hw.Step();
  }
  // Each call overwrites hint, group and pulse, so after a second call they point into the newer
  // hierarchy. The root is returned inactive and the caller must activate it.
  GameObject* Make(const std::function<void(GameObject&)>& extra, float groupScale) {
    GameObject* root = GameObject::CreateUi("Hint");
    // Kept inactive while it is assembled, so the hint does not wake before its canvas, circle and
    // hand are assigned.
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasGroup>();
    GameObject* g = GameObject::CreateUi("Group", root->transform());
    group = g->transform();
    group->SetLocalScale({groupScale, groupScale, groupScale});
    auto* circle = static_cast<engine::RectTransform*>(GameObject::CreateUi("Circle", group)->transform());
    auto* hand = static_cast<engine::RectTransform*>(GameObject::CreateUi("Hand", group)->transform());
    hand->gameObject()->AddComponent<engine::Image>();
    GameObject* rotate = GameObject::CreateUi("HoldAndRotate", root->transform());
    pulse = GameObject::CreateUi("Pulse", rotate->transform())->transform();
    hint = root->AddComponent<HoldAndDragTutorial>();
    hint->Canvas = canvas;
    hint->Circle = circle;
    hint->HandParent = hand;
    hint->holdAndRotateCanvas = rotate->AddComponent<engine::Canvas>();
    hint->holdAndRotateCanvasGroup = rotate->AddComponent<engine::CanvasGroup>();
    // The gesture test times its waits to a 0.2 s tap and a 2 s drag, which match these two
    // values; change them together.
    hint->ScaleTime = 0.2f;
    hint->WaitingTime = 2;
    // Called last, when the hint component exists and can be fetched from the root.
    if (extra) extra(*root);
    return root;
  }
  // Canvas and alpha are checked separately because hiding switches the canvas off at once, while
  // the alpha takes time to reach 0.
  bool Shown() const { return hint->Canvas->Enabled(); }
  float Alpha() const { return hint->GetComponent<engine::CanvasGroup>()->Alpha(); }
};

TEST(HandHint, GesturesDragBetweenTheirScreenPointsAfterTheRemoteDelay) {
  struct Case {
    const char* name;
    std::function<void(HoldAndDragTutorial&)> start;
    Vector3 from, to;
  };
  // Points are in pixels of a 1080 by 2340 screen: x 540 is the middle, y 468 is a fifth of the
  // height, 585 a quarter and 1170 half. A hold has equal ends, so its hand stays in place.
  const Case cases[] = {
      {"up", [](HoldAndDragTutorial& h) { h.UpSwipe(); }, {540, 468, 0}, {540, 1170, 0}},
      {"down", [](HoldAndDragTutorial& h) { h.DownSwipe(); }, {540, 1170, 0}, {540, 468, 0}},
      {"hold", [](HoldAndDragTutorial& h) { h.HoldTutorial(); }, {540, 585, 0}, {540, 585, 0}},
      {"left to right", [](HoldAndDragTutorial& h) { h.LeftToRightSwipe(); }, {200, 1170, 0}, {880, 1170, 0}},
      {"left to right at a quarter", [](HoldAndDragTutorial& h) { h.LeftToRightSwipe(0.25f); }, {200, 585, 0},
       {880, 585, 0}},
      {"right to left", [](HoldAndDragTutorial& h) { h.RightToLeftSwipe(); }, {880, 1170, 0}, {200, 1170, 0}},
      {"right to left at half height", [](HoldAndDragTutorial& h) { h.RightToLeftSwipe(0.5f); }, {-200, 1170, 0},
       {1280, 1170, 0}},
  };
  for (const Case& c : cases) {
    HandScene h;
    // Must precede the gesture, since the expected points are worked out from this size.
    engine::Screen::SetSize(1080, 2340);
    c.start(*h.hint);
    h.hw.StepSeconds(1.9f);
    EXPECT_FALSE(h.hint->IsEnable) << c.name << ": waits the default delay of 2 s";
    EXPECT_FLOAT_EQ(h.Alpha(), 0) << c.name;
    // Now 2.05 s after the start, just past the delay, so the hand is still tapping at its first
    // point.
    h.hw.StepSeconds(0.15f);
    ASSERT_TRUE(h.hint->IsEnable) << c.name;
    EXPECT_TRUE(h.Shown()) << c.name;
    EXPECT_LT(Vector3::Distance(h.group->Position(), c.from), 0.01f) << c.name;
    EXPECT_FLOAT_EQ(h.hint->TargetScale(), 1) << c.name << ": screen gestures keep the group's scale";
    h.hw.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(h.Alpha(), 1) << c.name;
    h.hw.StepSeconds(1.4f);  // tap 0.2 s, then 2 s of drag
    // At 4.05 s the drag, which began near 2.2 s, has about 0.15 s left, hence a tolerance of 5%
    // of the path: about 35 pixels of the 702 in the up case. The extra 0.01 keeps the bound above
    // zero for the hold, whose path has no length.
    EXPECT_LT(Vector3::Distance(h.group->Position(), c.to), 0.05f * Vector3::Distance(c.from, c.to) + 0.01f) << c.name;
    // At 4.35 s the drag is over and the next 0.2 s tap is still running; a longer wait would
    // catch the hand moving again.
    h.hw.StepSeconds(0.3f);
    EXPECT_LT(Vector3::Distance(h.group->Position(), c.from), 0.01f) << c.name << ": back at the start for the next tap";
  }
  engine::Screen::Reset();
}

TEST(HandHint, ATouchHidesItUnlessImmediateAndLeavingImmediateRestoresTheRemoteDelay) {
  // The delay is stored from inside the scene's construction because the hint takes it over when
  // it wakes.
  HandScene h([](GameObject&) { StoreRemote({{HoldAndDragTutorial::kDelayKey, "3"}}); });
  EXPECT_FLOAT_EQ(h.hint->TutorialDelayTime, 3);
  h.hint->UpSwipe();
  h.hw.StepSeconds(1);
  h.hint->InputStarted();
  // Together with the first second this makes 4 s, beyond the 3 s delay, so a gesture that was
  // still pending would have appeared.
  h.hw.StepSeconds(3);
  EXPECT_FALSE(h.hint->IsEnable) << "the waiting gesture was stopped";
  EXPECT_FALSE(h.Shown());

  h.hint->ActivateImmediateTutorial();
  h.hint->UpSwipe();
  h.hw.Step(2);
  EXPECT_TRUE(h.hint->IsEnable) << "immediate mode starts without delay";
  h.hint->InputStarted();
  h.hw.Step();
  EXPECT_TRUE(h.hint->IsEnable) << "and a touch does not hide it";
  EXPECT_TRUE(h.Shown());
  h.hint->DeactivateImmediateTutorial();
  EXPECT_FLOAT_EQ(h.hint->TutorialDelayTime, 3);
  h.hint->InputStarted();
  EXPECT_FALSE(h.hint->IsEnable);
  EXPECT_FALSE(h.Shown());
  h.hw.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(h.Alpha(), 0);
  // The gesture test counts on the default 2 s delay, which a leftover 3 would break.
  RemoteConfig::GetInstance().Clear();
}

// A screen point lies twice as far from the controller as the world point lies from the origin.
struct DoublingCamera : VurnCameraController {
  std::string GetCurrentWayPoint() override { return "start"; }
  // The offset from the controller is doubled, so the ratio of two distances is the same on screen
  // as in the world.
  Vector3 GetScreenPoint(Vector3 p) override { return transform()->Position() + p * 2; }
  Vector3 GetWorldPoint(Vector3 p) override { return p * 0.5f; }
};

// The expected scale is the group's scale times base distance over target distance. With base 100
// and target 200 the screen distances are 200 and 400, giving 0.5, or 1 for a group of scale 2.
// Ratios of 10 and 0.01 end at the limits 2.5 and 0.5. A target on the controller has distance
// zero and leaves the scale at 1.
TEST(HandHint, WorldPointsScaleTheDragByTheirDistanceRatio) {
  struct Case {
    const char* name;
    bool camera;
    float groupScale;
    Vector3 base, target;
    float scale;
    Vector3 shownBase;  // from the controller
  };
  const Case cases[] = {
      {"target twice as far", true, 1, {100, 0, 0}, {200, 0, 0}, 0.5f, {200, 0, 0}},
      {"twice as far from a larger group", true, 2, {100, 0, 0}, {200, 0, 0}, 1, {200, 0, 0}},
      {"clamped high", true, 1, {1000, 0, 0}, {100, 0, 0}, 2.5f, {2000, 0, 0}},
      {"clamped low", true, 1, {10, 0, 0}, {1000, 0, 0}, 0.5f, {20, 0, 0}},
      {"target on the controller", true, 1, {100, 0, 0}, {0, 0, 0}, 1, {200, 0, 0}},
      {"no controller: screen points", false, 1, {100, 0, 0}, {200, 0, 0}, 1, {100, 0, 0}},
  };
  for (const Case& c : cases) {
    HandScene h(
        [&](GameObject& root) {
          if (c.camera) root.AddComponent<DoublingCamera>();
        },
        c.groupScale);
    h.hint->ActivateImmediateTutorial();
    h.hint->SetBaseAndTarget(c.base, c.target);
    h.hw.Step(2);
    ASSERT_TRUE(h.hint->IsEnable) << c.name;
    EXPECT_FLOAT_EQ(h.hint->TargetScale(), c.scale) << c.name;
    // With the camera the expected point is relative to the hint's root, which carries the
    // controller; without it the base is used unchanged as a screen point.
    const Vector3 shown = (c.camera ? h.hint->transform()->Position() : Vector3::Zero()) + c.shownBase;
    EXPECT_LT(Vector3::Distance(h.hint->BasePosition(), shown), 0.01f) << c.name;
    EXPECT_LT(Vector3::Distance(h.group->Position(), shown), 0.01f) << c.name;
  }
}

TEST(HandHint, ASecondHintIsRemovedAndTheHoldAndRotateHintPulses) {
  HandScene h;
  HandScene* scene = &h;
  // From here h.hint and h.pulse belong to the second hint, so the surviving first one is reached
  // through Instance and its pulse through the canvas's child.
  GameObject* second = h.Make(nullptr, 1);
  second->SetActive(true);
  h.hw.Step();
  h.hw.ExpectLog(engine::LogLevel::Error, "Hold and drag tutorial destroyed");
  EXPECT_NE(HoldAndDragTutorial::Instance.Get(), nullptr);
  EXPECT_NE(HoldAndDragTutorial::Instance->gameObject(), second);

  HoldAndDragTutorial* first = HoldAndDragTutorial::Instance.Get();
  engine::Transform* pulse = first->holdAndRotateCanvas->transform()->GetChild(0);
  first->ActivateHoldAndRotate();
  EXPECT_TRUE(first->holdAndRotateCanvas->Enabled());
  scene->hw.StepSeconds(0.5f);
  EXPECT_NEAR(pulse->LocalScale().x, 1.1f, 0.01f);
  scene->hw.StepSeconds(0.5f);
  EXPECT_NEAR(pulse->LocalScale().x, 1, 0.01f) << "and back, forever";
  // A quarter second stops the pulse partway through its swing, where a jump to either end or
  // further movement would show in the comparison below.
  scene->hw.StepSeconds(0.25f);
  first->DeactivateHoldAndRotate();
  const float held = pulse->LocalScale().x;
  scene->hw.StepSeconds(0.5f);
  EXPECT_FALSE(first->holdAndRotateCanvas->Enabled());
  EXPECT_FLOAT_EQ(pulse->LocalScale().x, held) << "the pulse stops where it stands";
  EXPECT_FLOAT_EQ(first->holdAndRotateCanvasGroup->Alpha(), 0);
}

TEST(InfinityHint, TheHandRunsTheWaypointsAfterTheDelayAndKeepsRunningWhenHidden) {
  HandScene h([](GameObject& root) {
    GameObject* sign = GameObject::CreateUi("Infinity", root.transform());
    // The sign is wired while inactive, like the hint itself. Activating it later still has no
    // effect until the root above it becomes active.
    sign->SetActive(false);
    auto* controller = sign->AddComponent<InfinityCanvasController>();
    controller->Canvas = sign->AddComponent<engine::Canvas>();
    controller->TutorialCanvas = sign->AddComponent<engine::CanvasGroup>();
    controller->Hand = static_cast<engine::RectTransform*>(GameObject::CreateUi("Hand", sign->transform())->transform());
    const Vector3 points[] = {{100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    for (Vector3 p : points) {
      auto* w = static_cast<engine::RectTransform*>(GameObject::CreateUi("Point", sign->transform())->transform());
      w->SetPosition(p);
      controller->Waypoints.push_back(w);
    }
    sign->SetActive(true);
    // The scene is still being constructed here, so the hint is fetched from the root and not
    // through h.
    root.GetComponent<HoldAndDragTutorial>()->InfinitySign = controller;
  });
  InfinityCanvasController* sign = h.hint->InfinitySign.Get();
  ASSERT_NE(sign, nullptr);
  EXPECT_FLOAT_EQ(sign->TutorialCanvas->Alpha(), 0);
  h.hint->InfinityTutorialActivate();
  h.hw.StepSeconds(1.9f);
  EXPECT_FLOAT_EQ(sign->TutorialCanvas->Alpha(), 0) << "waits the delay";
  h.hw.StepSeconds(0.2f);
  ASSERT_TRUE(sign->Canvas->Enabled());
  EXPECT_GT(sign->TutorialCanvas->Alpha(), 0);
  h.hw.StepSeconds(1.05f);
  EXPECT_FLOAT_EQ(sign->TutorialCanvas->Alpha(), 1);
  h.hint->InfinityTutorialDeactivate();
  EXPECT_FALSE(sign->Canvas->Enabled());
  const Vector3 before = sign->Hand->Position();
  // Deactivating hides the canvas at once, but 0.05 s later the hand must have moved on; the alpha
  // gets a further 1.1 s to reach 0.
  h.hw.StepSeconds(0.05f);
  EXPECT_GT(Vector3::Distance(before, sign->Hand->Position()), 0.1f) << "the path keeps running unseen";
  h.hw.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(sign->TutorialCanvas->Alpha(), 0);
}

}  // namespace
}  // namespace pruxa::test
