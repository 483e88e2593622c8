/*
 * Checks the obstacles that move, turn, tip or pulse, along with the savers that carry their level
 * data. The usual path is to place a template or build a bare object, load JSON or set fields,
 * step the world at 0.02 s and compare the pose with one worked out from speed and time.
 * Tolerances are mostly sized to about one step of motion. Some tests also write the data back, to
 * show which values are stored as loaded and which are derived. The pulse test differs in that its
 * obstacles share state through a ScaledObstacleManager and start on the static OnLevelInitialized
 * event.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/gameplay/obstacles/EdgeSaver.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/obstacles/MovingCylinderTrigger.h"
#include "game/gameplay/obstacles/ObstacleDataSavers.h"
#include "game/gameplay/obstacles/ObstacleMover.h"
#include "game/gameplay/obstacles/ObstacleScaler.h"
#include "game/gameplay/motion/RailController.h"
#include "game/gameplay/obstacles/RotatingObstacle.h"
#include "game/gameplay/obstacles/ScaledObstacleManager.h"
#include "game/gameplay/obstacles/Seesaw.h"
#include "tests/game/obstacles/ObstacleFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

namespace {

using P = ObstaclePaths;

// Euler angles may come back in the range 0 to 360, so a tilt of -20 can read as 340; subtracting
// 360 makes both sides of level comparable.
float SignedX(const engine::Quaternion& q) {
  float a = q.EulerAngles().x;
  return a > 180 ? a - 360 : a;
}

TEST(Slider, RunsItsOffsetAlongTheParentAndBackForEver) {
  ObstacleScene s;
  GameObject* slider = s.Place(P::kSlider, {10, 0, 20});
  auto* mover = slider->GetComponentInChildren<ObstacleMover>();
  mover->LoadData(R"({"_o":4,"_s":2,"_rP":{"x":0,"y":0.02,"z":0}})");
  s.hw.Step();
  // The rail is fitted to the travel: its centre lies at half the offset, 4 / 2 = 2, and its
  // length is the offset plus 1, so 5. The loaded x of 0 is overwritten, while y is kept.
  EXPECT_NEAR(mover->rail->LocalPosition().x, 2, 1e-5);
  EXPECT_NEAR(mover->rail->LocalScale().x, 5, 1e-5);
  EXPECT_NEAR(mover->rail->LocalPosition().y, 0.02f, 1e-5);

  // Out in 2 s, back in 2 s, again; y and z stay.
  const float expected[] = {12, 14, 12, 10, 12, 14};
  // Fifty steps are 1 s, or 2 units at speed 2. The parent stands at x = 10, so the path runs from
  // 10 to 14. The step taken earlier puts the mover 0.04 ahead, which the tolerance of 0.1
  // absorbs.
  for (float x : expected) {
    s.hw.Step(50);
    EXPECT_NEAR(mover->transform()->Position().x, x, 0.1f);
    EXPECT_NEAR(mover->transform()->Position().z, 20, 1e-4);
  }
  // The derived x of 2 is written out in place of the loaded 0, so saved data is not a plain copy
  // of the input.
  EXPECT_EQ(mover->GetData(), R"({"_o":4.0,"_s":2.0,"_rP":{"x":2.0,"y":0.02,"z":0.0}})");
}

TEST(Slider, WithoutSpeedItStaysStillAndSaysSo) {
  ObstacleScene s;
  GameObject* slider = s.Place(P::kSlider, {0, 0, 0});
  auto* mover = slider->GetComponentInChildren<ObstacleMover>();
  mover->LoadData(R"({"_o":4})");
  s.hw.StepSeconds(1);
  s.hw.ExpectLog(LogLevel::Error, "cannot move");
  EXPECT_FALSE(mover->IsMoving());
  EXPECT_EQ(mover->transform()->Position().x, 0);
}

// The time is counted from the start of the test and is not the length of a swing; the loop steps
// by the difference from the previous row.
struct Swing {
  float seconds;
  float dps;
  float direction;
};

TEST(RotatingCylinder, HalfTourSwingsOutAndBackAtItsTwoSpeeds) {
  ObstacleScene s;
  GameObject* go = GameObject::Create("Gate");
  GameObject* part = GameObject::Create("Part", go->transform());
  auto* gate = go->AddComponent<MovingPlatformCylinder>();
  gate->CylinderTransform = part->transform();
  gate->rotationSide = MovingRotation::HalfTour;
  gate->HalfTourAngle = 90;
  // x is the speed of the outward swing and y that of the way back. Neither applies to the first
  // swing, which runs at the default.
  gate->RotationSpeeds = {30, 10};
  // First swing to 90 at the default 25 (3.6 s), back to 0 at 10 (9 s), out again at 30.
  const Swing timeline[] = {{1, 25, 1}, {3.5f, 25, 1}, {4, 10, -1}, {12.5f, 10, -1}, {13, 30, 1}, {15, 30, 1}};
  float elapsed = 0;
  for (const Swing& at : timeline) {
    // The turns fall at 3.6 s, at 3.6 + 9 = 12.6 s and at 12.6 + 3 = 15.6 s, so 3.5 and 12.5 read
    // the speeds just before a turn, 4 and 13 just after one.
    s.hw.StepSeconds(at.seconds - elapsed);
    elapsed = at.seconds;
    EXPECT_EQ(gate->degreePerSecond, at.dps) << at.seconds;
    EXPECT_EQ(gate->RotationValue(), at.direction) << at.seconds;
    // A turn may overshoot its limit by part of a step. The fastest swing covers 30 * 0.02 = 0.6
    // degrees in one, inside the margin of 1.
    EXPECT_GE(gate->HalfTourCache(), -1) << at.seconds;
    EXPECT_LE(gate->HalfTourCache(), 91) << at.seconds;
  }
}

TEST(RotatingCylinder, SidesTurnTheirWayAndAnUnknownOneStaysStill) {
  struct Case {
    int side;
    float angleAfterOneSecond;
  };
  // At the default 25 degrees per second one step is 0.5 degrees, so the tolerance of 0.6 allows
  // for being one step off. Side 7 names no direction and has to leave the angle at 0.
  for (Case c : {Case{0, -25}, Case{1, 25}, Case{7, 0}}) {
    ObstacleScene s;
    GameObject* go = GameObject::Create("Cylinder");
    auto* cylinder = go->AddComponent<MovingPlatformCylinder>();
    cylinder->CylinderTransform = go->transform();
    cylinder->rotationSide = static_cast<MovingRotation>(c.side);
    s.hw.StepSeconds(1);
    EXPECT_NEAR(cylinder->HalfTourCache(), c.angleAfterOneSecond, 0.6f) << c.side;
    if (c.side == 7) s.hw.ExpectLog(LogLevel::Error, "out of range");
  }
}

TEST(Wiper, LevelDataBuildsLayersAndDepth) {
  struct Case {
    const char* data;
    int layers;
    int depth;
  };
  // The rows cover whole numbers, a fractional `sc` (2.5 becomes depth 3) and a `st` of 1000,
  // which is capped so that level data cannot create an unbounded number of meshes.
  for (Case c : {Case{R"({"r":1,"dps":50,"d":90,"st":3,"sc":2})", 3, 2}, Case{R"({"st":1,"sc":2.5})", 1, 3},
                 Case{R"({"st":1000,"sc":1})", RotatingObstacle::kMaxStack, 1}}) {
    ObstacleScene s;
    GameObject* go = s.Place(P::kWiper, {});
    go->GetComponent<WiperDataSaver>()->LoadData(c.data);
    auto* wiper = go->GetComponent<RotatingObstacle>();
    EXPECT_EQ(wiper->StackNumber, c.layers) << c.data;
    EXPECT_EQ(wiper->ScaleNumber, c.depth) << c.data;
    auto arm = wiper->CylinderTransform->gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
    auto post = wiper->CylinderHolderTransform->gameObject()->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_EQ(arm.size(), static_cast<size_t>(c.layers)) << c.data;
    ASSERT_EQ(post.size(), static_cast<size_t>(c.layers)) << c.data;
    for (int i = 0; i < c.layers; ++i) {
      // Arm pieces are placed half a unit above the post piece of the same layer: with three
      // layers the arms sit at 0.5, 1.5 and 2.5, the posts at 0, 1 and 2.
      EXPECT_NEAR(arm[i]->transform()->LocalPosition().y, i + 0.5f, 1e-5);
      EXPECT_NEAR(post[i]->transform()->LocalPosition().y, i, 1e-5);
      EXPECT_EQ(arm[i]->transform()->LocalScale().z, c.depth == 1 ? 1.0f : static_cast<float>(c.depth));
    }
  }
}

TEST(Wiper, SweepsBetweenMultiplesOfItsLimit) {
  ObstacleScene s;
  GameObject* go = s.Place(P::kWiper, {});
  go->GetComponent<WiperDataSaver>()->LoadData(R"({"r":1,"dps":50,"d":90,"st":1,"sc":1})");
  auto* wiper = go->GetComponent<RotatingObstacle>();
  int reversals = 0;
  float last = wiper->RotationValue();
  // 500 steps are 10 s and a 90-degree sweep at 50 per second takes 1.8 s, so five reversals fit;
  // asking for four leaves room at the end.
  for (int i = 0; i < 500; ++i) {
    s.hw.Step();
    // One step turns 1 degree, so a margin of half a degree does not let the wiper run a whole
    // step past its limit.
    EXPECT_GE(wiper->HalfTourCache(), -0.5f);
    EXPECT_LE(wiper->HalfTourCache(), 90.5f);
    if (wiper->RotationValue() != last) ++reversals;
    last = wiper->RotationValue();
  }
  EXPECT_GE(reversals, 4);
  EXPECT_EQ(go->GetComponent<WiperDataSaver>()->GetData(), R"({"r":1,"dps":50.0,"d":90.0,"st":1,"sc":1.0})");
}

TEST(Savers, WithoutARotatingObstacleWriteNothingAndIgnoreLoading) {
  ObstacleScene s;
  GameObject* go = GameObject::Create("Bare");
  auto* wiper = go->AddComponent<WiperDataSaver>();
  auto* box = go->AddComponent<ObstacleBoxDataSaver>();
  // Both savers look for a RotatingObstacle that this object lacks. Loading has to be harmless
  // then, and the empty result tells that there is nothing to save.
  wiper->LoadData(R"({"st":3})");
  box->LoadData(R"({"angle":40})");
  EXPECT_EQ(wiper->GetData(), "");
  EXPECT_EQ(box->GetData(), "");

  GameObject* gate = s.Place(P::kSwingGate, {});
  gate->GetComponent<ObstacleBoxDataSaver>()->LoadData(R"({"speed":{"x":30,"y":10},"angle":-45})");
  auto* swing = gate->GetComponent<RotatingObstacle>();
  EXPECT_EQ(swing->HalfTourAngle, -45);
  EXPECT_EQ(swing->RotationSpeeds.x, 30);
  EXPECT_EQ(swing->RotationSpeeds.y, 10);
}

TEST(CylinderCatcher, TaggedObjectsTurnWithTheCylinder) {
  ObstacleScene s;
  GameObject* table = s.Place(P::kTurntable, {});
  auto* catcher = table->GetComponent<MovingCylinderTrigger>();
  s.hw.Step();
  EXPECT_EQ(table->transform()->Find("Cylinder/Gems") != nullptr, true);
  GameObject* gem = GameObject::Create("Gem");
  gem->SetTag("Collectable");
  GameObject* rock = GameObject::Create("Rock");
  // The trigger callback is called directly, so the outcome depends on the tag and not on where
  // the objects stand.
  for (GameObject* g : {gem, rock}) catcher->OnTriggerEnter(*g->AddComponent<engine::BoxCollider>());
  EXPECT_EQ(gem->transform()->Parent(), catcher->CylinderTransform.Get());
  EXPECT_EQ(rock->transform()->Parent(), nullptr);
}

TEST(RailsAndEdges, LevelDataSetsTheOpeningAndTheShownEdges) {
  ObstacleScene s;
  GameObject* rails = s.Place(P::kRails, {});
  auto* controller = rails->GetComponent<RailController>();
  controller->LoadData(R"({"_s":1.5})");
  EXPECT_EQ(controller->rails[0]->LocalPosition().x, 1.5f);
  EXPECT_EQ(controller->rails[1]->LocalPosition().x, -1.5f);
  for (auto& box : controller->triggers) EXPECT_EQ(box->Size().x, 5);
  EXPECT_EQ(controller->GetData(), R"({"_s":1.5})");

  GameObject* edges = s.Place(P::kEdges, {});
  // The parent is stretched before loading because the edge corrects for its scale: under a factor
  // of 2 the local x has to be 0.5 for a world width of 1.
  edges->transform()->SetLocalScale({2, 1, 1});
  auto* saver = edges->GetComponent<EdgeSaver>();
  saver->LoadData(R"({"_l":true,"_r":false})");
  EXPECT_TRUE(saver->leftEdge->gameObject()->ActiveSelf());
  EXPECT_NEAR(saver->leftEdge->LossyScale().x, 1, 1e-5);
  EXPECT_FALSE(saver->rightEdge->gameObject()->ActiveSelf());
  EXPECT_EQ(saver->GetData(), R"({"_l":true,"_r":false})");
}

TEST(Seesaw, TipsToTheOtherSideOncePerReset) {
  ObstacleScene s;
  GameObject* go = s.Place(P::kSeesaw, {0, 0, 5});
  auto* seesaw = go->GetComponent<Seesaw>();
  seesaw->seesaw->transform()->SetLocalEulerAngles({-20, 0, 0});
  s.hw.Step();
  EXPECT_EQ(seesaw->anchor->Parent(), go->transform()) << "the anchor moves up to its grandparent";
  EXPECT_EQ(seesaw->anchor->LocalScale().y, 50);

  Interactor& sensor = *GameObject::Create("Sensor")->AddComponent<Interactor>();
  seesaw->OnInteracted(sensor);
  // The extra 0.1 s lets the tilt finish before the angle is read.
  s.hw.StepSeconds(seesaw->rotateDuration + 0.1f);
  EXPECT_NEAR(SignedX(seesaw->seesaw->Rotation()), 20, 0.05f);
  seesaw->OnInteracted(sensor);
  s.hw.StepSeconds(seesaw->rotateDuration + 0.1f);
  EXPECT_NEAR(SignedX(seesaw->seesaw->Rotation()), 20, 0.05f) << "tips once";

  // The reset allows another tip but the direction still alternates, so the next one goes from 20
  // to -20 instead of repeating the first.
  seesaw->ResetObject();
  seesaw->OnInteracted(sensor);
  s.hw.StepSeconds(seesaw->rotateDuration + 0.1f);
  EXPECT_NEAR(SignedX(seesaw->seesaw->Rotation()), -20, 0.05f);
}

// The manager is created by a member initializer, which runs after the base constructor has
// registered the level templates and before Pulse can place an obstacle.
struct PulseScene : ObstacleScene {
  GameObject* manager = CreateScaledObstacleManager();
  ScaledObstacleManager* Manager() const { return manager->GetComponent<ScaledObstacleManager>(); }
  ObstacleScaler* Pulse(const char* path, float x) { return Place(path, {x, 0, 0})->GetComponentInChildren<ObstacleScaler>(); }
};

TEST(PulsingObstacles, EqualDataPulseInStepThroughOneMaterial) {
  PulseScene s;
  ObstacleScaler* a = s.Pulse(P::kPulse, 0);
  ObstacleScaler* b = s.Pulse(P::kPulseDoubleSided, 2);
  ObstacleScaler* other = s.Pulse(P::kPulse, 4);
  // The data is changed while the object is inactive, so that it registers under the new values
  // when it is switched on again. The count of 2 below shows that it no longer belongs to the
  // first group.
  other->gameObject()->SetActive(false);
  other->data = {2.0f, 1.0f};
  other->gameObject()->SetActive(true);
  EXPECT_EQ(s.Manager()->UpdaterCount(), 2u);
  EXPECT_EQ(s.Manager()->UpdaterOf(a->Data())->Count(), 2u);
  EXPECT_EQ(a->Renderer->SharedMaterial(), b->Renderer->SharedMaterial());
  EXPECT_NE(a->Renderer->SharedMaterial(), other->Renderer->SharedMaterial());

  GameManager::OnLevelInitialized.Raise();
  // Scale 2.5 at 2.5 per second: widest after 1 s, back to 1 after 2 s.
  s.hw.StepSeconds(0.5f);
  ObstacleScaleUpdater* updater = s.Manager()->UpdaterOf(a->Data());
  // Width grows by 1.5 in 1 s, so half a second gives 1.75. The double-sided obstacle doubles the
  // growth, 0.75 * 2 + 1 = 2.5, and the material receives the growth alone, 0.75.
  const float w = updater->CurrentScale();
  EXPECT_NEAR(w, 1.75f, 0.05f);
  EXPECT_NEAR(a->transform()->LocalScale().x, w, 1e-5);
  EXPECT_NEAR(b->transform()->LocalScale().x, (w - 1) * 2 + 1, 1e-5);
  EXPECT_NEAR(updater->Material()->GetFloat("_Scale"), w - 1, 1e-5);

  // A disabled obstacle drops out of the updates and keeps its width, while the shared updater
  // runs on for the one still active.
  b->gameObject()->SetActive(false);
  const float frozen = b->transform()->LocalScale().x;
  s.hw.StepSeconds(0.5f);
  EXPECT_NEAR(updater->CurrentScale(), 2.5f, 0.1f);
  EXPECT_NEAR(a->transform()->LocalScale().x, updater->CurrentScale(), 1e-5);
  EXPECT_EQ(b->transform()->LocalScale().x, frozen);

  // Every level starts the pulses over from width 1.
  GameManager::OnLevelInitialized.Raise();
  s.hw.Step();
  // One step after the restart the width is about 1 + 1.5 * 0.02 = 1.03; without the restart it
  // would still be near 2.5.
  EXPECT_LT(updater->CurrentScale(), 1.05f);

  engine::Destroy(*s.manager);
  s.hw.Step();
  s.hw.ExpectLog(LogLevel::Info, "Cleaning up Material : PulsingObstacle-");
}

}  // namespace
