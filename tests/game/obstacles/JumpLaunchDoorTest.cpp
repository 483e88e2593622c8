/*
 * Checks the obstacles that throw or open something when a sensor touches them. An obstacle is
 * placed from its template and given level data as JSON, then OnInteracted is called directly
 * instead of waiting for a collision. The world is stepped afterwards, because the effects arrive
 * over the following steps of 0.02 s. The ramp tests use the full character of RunwayScene, since
 * a throw changes its speed and state as well as global gravity; the launcher and the doors need
 * just a bare Interactor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "game/content/CameraContent.h"
#include "game/content/CharacterContent.h"
#include "game/gameplay/obstacles/BallObstacleManager.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/obstacles/DoorPuzzleManager.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/obstacles/Jumper.h"
#include "game/services/SoundList.h"
#include "game/services/SoundManager.h"
#include "tests/game/obstacles/ObstacleFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;
using States = CharacterStateController::States;

namespace {

using P = ObstaclePaths;

// With gravity of size 10 the launch speed is sqrt(2 * 10 * apex), and the flight is the climb to
// the apex plus the fall to the target. Target 4 with offset 5 gives apex 9: speed sqrt(180), a
// climb of sqrt(1.8) s, then a 5-unit fall of 1 s. Target -5 keeps apex 5: it climbs for 1 s and
// falls 10 units in sqrt(2) s.
TEST(JumpArc, HeightsAndFlightTimes) {
  struct Case {
    float targetY, yOffset;
    bool valid;
    float speed, flight;
  };
  const Case cases[] = {
      {0, 5, true, 10, 2},                                   // level ground
      {4, 5, true, std::sqrt(180.0f), std::sqrt(1.8f) + 1},  // a higher target adds its height to the apex
      {-5, 5, true, 10, 1 + std::sqrt(2.0f)},                // a lower target lengthens the fall
      {0, 0, false, 0, 0},                                   // `y` missing from the level data
      {0, -3, false, 0, 0},
  };
  for (const Case& c : cases) {
    JumpArc arc = JumpArc::Between({0, 0, 0}, {0, c.targetY, 20}, c.yOffset, Jumper::Gravity);
    EXPECT_EQ(arc.valid, c.valid) << c.targetY << " " << c.yOffset;
    // An invalid arc is judged by its flag alone; the zeros in those rows are not compared.
    if (!c.valid) continue;
    EXPECT_NEAR(arc.speed, c.speed, 1e-4);
    EXPECT_NEAR(arc.flightTime, c.flight, 1e-4);
  }
}

// The base constructor has set the step length and registered the level templates before this body
// runs. Character content has to be registered ahead of the Load, whose result is dereferenced
// unchecked.
struct RunwayScene : ObstacleScene {
  GameObject* character = nullptr;
  RunwayScene() {
    RegisterCharacterContent();
    SoundList::RegisterAssets();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    const auto* tpl = engine::Resources::Load<engine::Template>(CharacterPaths::kCharacter);
    character = engine::Instantiate(*tpl, Vector3{0, 0.5f, 0}, engine::Quaternion::Identity());
    hw.Step();
  }
  Interactor& Sensor() const { return *character->GetComponentInChildren<Interactor>(); }
  CharacterController& Runner() const { return *Sensor().CharacterController(); }
};

TEST(JumpRamp, ThrowsTheCharacterAlongTheArcAndHandsTheRunBack) {
  RunwayScene s;
  GameObject* ramp = s.Place(P::kJumpRamp, {0, 0, 0});
  auto* jumper = ramp->GetComponent<Jumper>();
  // Taking the target height from the body itself makes the arc level, so offset 5 gives a flight
  // of 2 s. The speed and landing checks below rest on that.
  const float base = s.Sensor().Rigidbody()->Position().y;
  jumper->LoadData(R"({"p":{"x":0,"y":)" + std::to_string(base) + R"(,"z":12},"y":5})");
  s.Sensor().HeelController()->Height = 10;
  // The throw overwrites ForwardSpeed during the flight; this is the value the run has to come
  // back to.
  s.Runner().ForwardCacheSpeed = 6;
  const Vector3 gravityBefore = engine::Physics::Gravity();

  jumper->OnInteracted(s.Sensor());
  EXPECT_EQ(engine::Physics::Gravity(), gravityBefore) << "the throw waits for the trigger delay";
  // Six steps are 0.12 s, enough for the trigger delay to pass and the throw to begin.
  s.hw.Step(6);
  EXPECT_EQ(engine::Physics::Gravity(), Vector3(0, -10, 0));
  EXPECT_EQ(s.Sensor().StateController()->GetState(), States::ShortJump);
  // Forward speed is the distance left divided by the 2 s flight, so a start at z = 0 gives 12 / 2
  // = 6. The tolerance covers the ground gained since the throw.
  EXPECT_NEAR(s.Runner().ForwardSpeed, (12 - s.character->transform()->Position().z) / 2, 0.5f);
  const NewCameraConfig* preset = jumper->JumperCameraConfig.Get();
  EXPECT_NEAR(preset->positionOffset.Value.y, 9.32f, 1e-4);
  EXPECT_NEAR(preset->positionOffset.Value.z, -14, 1e-4);

  // About 0.62 s after the contact the state is already Fall, although the apex comes 1 s into the
  // flight.
  s.hw.StepSeconds(0.5f);
  EXPECT_EQ(s.Sensor().StateController()->GetState(), States::Fall);
  // By now 2.22 s have passed since the contact, more than the delay and the flight together, so
  // the landing has restored speed and gravity.
  s.hw.StepSeconds(1.6f);
  EXPECT_EQ(s.Runner().ForwardSpeed, 6);
  EXPECT_EQ(engine::Physics::Gravity(), Vector3(0, -15, 0));
  EXPECT_EQ(jumper->CachedForwardSpeed(), 6);

  // A reused ramp takes the speed of its new level's first jump.
  jumper->ResetObject();
  EXPECT_EQ(jumper->CachedForwardSpeed(), 0);
}

// A refused throw must leave gravity, state and speed alone together: changing just one would
// leave the run altered with no landing to put it back.
TEST(JumpRamp, AnArcWithoutHeightIsNotFlown) {
  for (const char* data : {R"({"p":{"x":0,"y":0,"z":12}})", R"({"p":{"x":0,"y":0,"z":12},"y":-3})"}) {
    RunwayScene s;
    auto* jumper = s.Place(P::kJumpRamp, {0, 0, 0})->GetComponent<Jumper>();
    jumper->LoadData(data);
    const Vector3 gravity = engine::Physics::Gravity();
    const States state = s.Sensor().StateController()->GetState();
    const float speed = s.Runner().ForwardSpeed;
    jumper->OnInteracted(s.Sensor());
    // A valid ramp throws within 0.12 s, so values still unchanged after 0.5 s mean the throw was
    // refused and is not merely pending.
    s.hw.StepSeconds(0.5f);
    s.hw.ExpectLog(LogLevel::Error, "cannot throw");
    EXPECT_EQ(engine::Physics::Gravity(), gravity) << data;
    EXPECT_EQ(s.Sensor().StateController()->GetState(), state) << data;
    EXPECT_EQ(s.Runner().ForwardSpeed, speed) << data;
  }
}

TEST(BallLauncher, ThrowsTheCampaignsObjectAtEveryContact) {
  struct Case {
    const char* campaign;
    bool rotates;
  };
  for (Case c : {Case{"", false}, Case{"FantasyIsland", true}}) {
    ObstacleScene s;
    // The campaign is set before the launcher is placed, because the launcher has made its choice
    // by the end of the first step.
    SetCampaign(c.campaign);
    GameObject* go = s.Place(P::kBallLauncher, {0, 0, 30});
    auto* launcher = go->GetComponent<BallObstacleManager>();
    launcher->LoadData(R"({"p":{"x":0,"y":0,"z":0},"r":{"x":0,"y":0,"z":0,"w":1},"s":5})");
    s.hw.Step();
    ASSERT_NE(launcher->Chosen(), nullptr) << c.campaign;
    EXPECT_EQ(launcher->Chosen()->ShouldRotate, c.rotates);
    engine::Rigidbody* thrown = launcher->Chosen()->Rig.Get();
    EXPECT_TRUE(thrown->transform()->Parent()->gameObject()->ActiveSelf());
    EXPECT_FALSE(launcher->Renderer->Enabled());

    Interactor& sensor = *GameObject::Create("Sensor")->AddComponent<Interactor>();
    launcher->OnInteracted(sensor);
    // The contact plays out in stages: the mask shows at 0.3 s, the object is flying by 0.6 s, and
    // the mask is hidden again by 2.1 s.
    s.hw.StepSeconds(0.3f);
    EXPECT_TRUE(launcher->Mask->ActiveSelf());
    s.hw.StepSeconds(0.3f);
    EXPECT_EQ(thrown->gameObject()->Layer(), BallObstacleManager::kThrownLayer);
    EXPECT_TRUE(thrown->UseGravity());
    // Thrown against the launcher's facing: towards the character.
    EXPECT_NEAR(thrown->Velocity().z, -5, 0.3f) << c.campaign;
    s.hw.StepSeconds(1.5f);
    EXPECT_FALSE(launcher->Mask->ActiveSelf());
    // A rotating object has its velocity held, so z is exactly -5 even 2.1 s after the contact.
    // The other kind is checked early and within a tolerance.
    if (c.rotates) {
      EXPECT_EQ(thrown->Velocity().z, -5) << "driven every step";
    }
  }
}

TEST(BallLauncher, WithoutAnEntryForTheCampaignItStaysClosed) {
  ObstacleScene s;
  SetCampaign("Halloween");
  GameObject* go = s.Place(P::kBallLauncher, {0, 0, 30});
  auto* launcher = go->GetComponent<BallObstacleManager>();
  // The entry has to go before the step, in which the launcher searches Obstacles and reports that
  // it found none.
  std::erase_if(launcher->Obstacles, [](const DSObstacle& o) { return o.DSType == DSType::Halloween; });
  s.hw.Step();
  s.hw.ExpectLog(LogLevel::Error, "nothing to throw for campaign Halloween");
  Interactor& sensor = *GameObject::Create("Sensor")->AddComponent<Interactor>();
  launcher->OnInteracted(sensor);
  s.hw.StepSeconds(1);
  EXPECT_FALSE(launcher->Mask->ActiveSelf());
}

// Two doors share colour key 0 with the single button and the third has key 1, so one press must
// leave a door shut. `_s` is set on the first door to prove that it has no effect on scale.
const char* kPuzzle = R"({"_p":true,
  "_d":[{"_t":{"position":{"x":-1,"y":0,"z":10}},"_s":3,"_k":0},
        {"_t":{"position":{"x":1,"y":0,"z":10}},"_k":0},
        {"_t":{"position":{"x":0,"y":0,"z":14}},"_k":1}],
  "_b":[{"_t":{"position":{"x":0,"y":0,"z":5}},"_k":0}],
  "_bc":[{"position":{"x":2,"y":0,"z":8}}]})";

TEST(DoorPuzzle, AButtonOpensEveryDoorOfItsColourOnce) {
  ObstacleScene s;
  GameObject* go = s.Place(P::kDoorPuzzle, {0, 0, 0});
  auto* puzzle = go->GetComponent<DoorPuzzleManager>();
  puzzle->LoadData(kPuzzle);
  ASSERT_EQ(puzzle->doors.size(), 3u);
  ASSERT_EQ(puzzle->buttons.size(), 1u);
  EXPECT_TRUE(puzzle->pusher->ActiveSelf());
  EXPECT_EQ(puzzle->doors[2]->transform()->Position(), Vector3(0, 0, 14));
  EXPECT_EQ(puzzle->doors[0]->Scale(), 1) << "a door's scale step is not applied";
  DoorColorSerializer* table = puzzle->colorSerializer.Get();
  // One colour row supplies separate materials for buttons and doors, so the key picks the row and
  // the kind of object picks the material.
  EXPECT_EQ(puzzle->buttons[0]->button->SharedMaterial(), table->GetColor(0)->ButtonMaterial.Get());
  EXPECT_EQ(puzzle->doors[2]->renderer->SharedMaterial(), table->GetColor(1)->DoorMaterial.Get());

  Interactor& sensor = *GameObject::Create("Sensor")->AddComponent<Interactor>();
  puzzle->buttons[0]->OnInteracted(sensor);
  s.hw.StepSeconds(0.6f);
  EXPECT_TRUE(puzzle->buttons[0]->IsPressed());
  EXPECT_TRUE(puzzle->doors[0]->IsOpen());
  EXPECT_TRUE(puzzle->doors[1]->IsOpen());
  EXPECT_FALSE(puzzle->doors[0]->collider->Enabled());
  EXPECT_NEAR(puzzle->doors[0]->door->EulerAngles().y, 90, 0.1f);
  EXPECT_FALSE(puzzle->doors[2]->IsOpen());
  EXPECT_EQ(puzzle->buttons[0]->particle->PlayCount(), 1);
  puzzle->buttons[0]->OnInteracted(sensor);
  EXPECT_EQ(puzzle->buttons[0]->particle->PlayCount(), 1) << "pressed once";
}

TEST(DoorPuzzle, ColourKeysOutsideTheTableReadAsTheFirstColour) {
  ObstacleScene s;
  auto* table = engine::Resources::Load<DoorColorSerializer>(P::kDoorColors);
  ASSERT_GE(table->colors.size(), 2u);
  // The keys -1 and size() sit just outside the valid range on either side; the rest lie further
  // out.
  for (int key : {-1, -2, -1000, static_cast<int>(table->colors.size()), 99})
    EXPECT_EQ(table->GetColor(key), table->colors[0].Get()) << key;
  EXPECT_EQ(table->GetColor(1), table->colors[1].Get());
  EXPECT_EQ(table->GetKey(table->colors[1].Get()), 1);
  // A null colour gives -1, which GetColor turns back into the first colour.
  EXPECT_EQ(table->GetKey(nullptr), -1);
}

}  // namespace
