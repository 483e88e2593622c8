/*
 * Checks which trigger and collision callbacks reach which objects, in what order and how often.
 * Journal components write each callback as a line of the form receiver, event, other object into
 * a list owned by the test, and the tests compare those lists after a known number of steps. An
 * overlap gives one Enter, then one Stay per further step, then one Exit if the two move apart.
 * Turning off or destroying one side ends the overlap with no Exit.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using engine::test::Journal;
using engine::test::PhysicsScene;

namespace {

using Lines = std::vector<std::string>;

// Collapses runs of equal lines into "line xN" so sequences read as Enter, Stay xN, Exit.
Lines Runs(const Lines& lines) {
  Lines out;
  int n = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    ++n;
    // A run ends at the last line or where the next line differs; the index test comes first so
    // that the read past the end is not made. For example A, B, B becomes A, B x2, and an empty
    // list stays empty.
    if (i + 1 == lines.size() || lines[i + 1] != lines[i]) {
      out.push_back(n == 1 ? lines[i] : lines[i] + " x" + std::to_string(n));
      n = 0;
    }
  }
  return out;
}

// A kinematic sensor at x = -3 and a static trigger at the origin, each with its own log so both
// sides can be checked apart. The base class is constructed first, so the scene exists by the time
// the constructor creates objects.
struct TriggerScene : PhysicsScene {
  Lines sensorLog, gateLog;
  Rigidbody* sensor;
  BoxCollider* gate;
  TriggerScene() {
    auto* go = GameObject::Create("Sensor");
    go->transform()->SetPosition({-3, 0, 0});
    go->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    sensor = go->AddComponent<Rigidbody>();
    sensor->SetIsKinematic(true);
    go->AddComponent<Journal>(&sensorLog);
    gate = Box("Gate", {0, 0, 0}, {1, 1, 1}, 0, true);
    gate->gameObject()->AddComponent<Journal>(&gateLog);
  }
  void MoveSensor(float x) {
    // The move is applied by the step that follows, so one call adds at most one event to each log
    // here.
    sensor->MovePosition({x, 0, 0});
    hw.Step();
  }
};

TEST(TriggerEvents, KinematicSensorPassingAStaticTriggerGetsEnterStayExitOnBothSides) {
  TriggerScene s;
  for (int i = 1; i <= 60; ++i) s.MoveSensor(-3 + 0.1f * i);
  // Overlap while |x| < 0.75: x from -0.7 to 0.7, 15 steps.
  EXPECT_EQ(Runs(s.sensorLog),
            (Lines{"Sensor.TriggerEnter:Gate", "Sensor.TriggerStay:Gate x14", "Sensor.TriggerExit:Gate"}));
  EXPECT_EQ(Runs(s.gateLog), (Lines{"Gate.TriggerEnter:Sensor", "Gate.TriggerStay:Sensor x14", "Gate.TriggerExit:Sensor"}));
}

TEST(TriggerEvents, DeactivatingDisablingOrDestroyingSendsNoExitAndReturningEntersAgain) {
  TriggerScene s;
  // Jumps from -3 straight into the gate. The sensor then stays there, so later changes to the
  // logs come from switching objects, not from movement.
  s.MoveSensor(0);
  s.hw.Step(2);
  EXPECT_EQ(Runs(s.sensorLog), (Lines{"Sensor.TriggerEnter:Gate", "Sensor.TriggerStay:Gate x2"}));

  struct Case {
    const char* name;
    // leave breaks the overlap and back restores it; each case must end with the pair overlapping
    // again, because the next one starts from that state.
    std::function<void(TriggerScene&)> leave, back;
  };
  const Case cases[] = {
      {"deactivate", [](TriggerScene& t) { t.gate->gameObject()->SetActive(false); },
       [](TriggerScene& t) { t.gate->gameObject()->SetActive(true); }},
      {"disable", [](TriggerScene& t) { t.gate->SetEnabled(false); },
       [](TriggerScene& t) { t.gate->SetEnabled(true); }},
      {"sensor inactive", [](TriggerScene& t) { t.sensor->gameObject()->SetActive(false); },
       [](TriggerScene& t) { t.sensor->gameObject()->SetActive(true); }},
  };
  for (const Case& c : cases) {
    s.sensorLog.clear();
    s.gateLog.clear();
    c.leave(s);
    s.hw.Step(3);
    EXPECT_TRUE(s.sensorLog.empty()) << c.name;
    EXPECT_TRUE(s.gateLog.empty()) << c.name;
    c.back(s);
    s.hw.Step(2);
    // The return counts as a new overlap: of the two steps, the first gives Enter and the second
    // Stay.
    EXPECT_EQ(Runs(s.sensorLog), (Lines{"Sensor.TriggerEnter:Gate", "Sensor.TriggerStay:Gate"})) << c.name;
    EXPECT_EQ(Runs(s.gateLog), (Lines{"Gate.TriggerEnter:Sensor", "Gate.TriggerStay:Sensor"})) << c.name;
  }

  s.sensorLog.clear();
  Destroy(*s.gate->gameObject());
  s.hw.Step(3);
  EXPECT_TRUE(s.sensorLog.empty()) << "destroy sends no exit";
}

// Destroys whatever it touches, as a pickup collector does.
struct Collector : Component {
  void OnTriggerEnter(Collider& other) override { Destroy(*other.gameObject()); }
};

// Throws from every callback: the dispatch goes on to the next receiver.
struct Thrower : Component {
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST(TriggerEvents, CallbacksMayDestroyTheOtherAndEventsReachTheBodysObject) {
  PhysicsScene s;
  Lines rootLog, coinLog, secondLog;
  auto* root = GameObject::Create("Runner");
  auto* body = root->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  // Three receivers sit on one object: one throws, one records and one destroys the other side. A
  // complete log shows that neither the throw nor the destruction cut the dispatch short.
  root->AddComponent<Thrower>();
  root->AddComponent<Journal>(&rootLog);
  root->AddComponent<Collector>();
  auto* hand = GameObject::Create("Hand", root->transform());
  // The trigger is on the child, but the log lines start with Runner: events go to the object that
  // holds the body. Both boxes, 0.3 from the centre, lie within the sphere.
  hand->AddComponent<SphereCollider>()->SetIsTrigger(true);
  auto* coin = PhysicsScene::Box("Coin", {0, 0, 0.3f}, {0.2f, 0.2f, 0.2f});
  coin->gameObject()->AddComponent<Journal>(&coinLog);
  auto* second = PhysicsScene::Box("Second", {0, 0, -0.3f}, {0.2f, 0.2f, 0.2f});
  second->gameObject()->AddComponent<Journal>(&secondLog);
  s.hw.Step();
  EXPECT_EQ(rootLog, (Lines{"Runner.TriggerEnter:Coin", "Runner.TriggerEnter:Second"}));
  EXPECT_TRUE(coinLog.empty()) << "the coin was destroyed by the first receiver's callback";
  EXPECT_TRUE(s.hw.log().Has(LogLevel::Error, "boom"));
  s.hw.Step(3);
  // Still two lines, with no Stay or Exit, since both boxes are gone.
  EXPECT_EQ(rootLog.size(), 2u);
}

TEST(CollisionEvents, SphereDroppedOnABoxEntersWithATopContactStaysAndExits) {
  PhysicsScene s;
  Lines log;
  BoxCollider* floor = PhysicsScene::Floor();
  floor->gameObject()->AddComponent<Journal>(&log);
  Rigidbody* ball = PhysicsScene::Ball("Ball", {0, 1.5f, 0});
  // Both journals share one log, so the check below also fixes the order in which the two sides
  // are told.
  auto* ballJournal = ball->gameObject()->AddComponent<Journal>(&log);
  // Stops at the first event, so the log holds the Enter pair and no Stay lines yet. The limit of
  // 100 steps is ample for a drop of 1 unit, which takes about 23.
  s.hw.StepUntil([&] { return !log.empty(); }, 100);
  ASSERT_EQ(log, (Lines{"Floor.CollisionEnter:Ball", "Ball.CollisionEnter:Floor"}));
  const Collision& hit = ballJournal->entered.at(0);
  EXPECT_EQ(hit.collider, floor);
  // The floor has a collider but no body, so this is null; on the floor's side the same field
  // names the ball.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.gameObject, floor->gameObject());
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.02f);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "the normal points toward the receiver";
  // Measured as the other side minus the receiver: after a 1 unit fall the ball moves at about
  // -4.4, and 0 - (-4.4) is positive.
  EXPECT_GT(hit.relativeVelocity.y, 2.0f) << "the floor rises toward the falling ball";
  EXPECT_GT(hit.impulse.y, 0.0f);
  EXPECT_EQ(hit.contacts[0].thisCollider, ball->GetComponent<Collider>());
  const Collision& floorSide = floor->GetComponent<Journal>()->entered.at(0);
  EXPECT_NEAR(floorSide.contacts.at(0).normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(floorSide.rigidbody, ball);

  log.clear();
  s.hw.Step(20);
  for (const std::string& line : log) EXPECT_NE(line.find("CollisionStay"), std::string::npos) << line;
  // Twenty steps with one Stay per side: a ball at rest must go on reporting its contact.
  EXPECT_EQ(log.size(), 40u);

  log.clear();
  // A teleport separates the pair but leaves both sides active, so both get an Exit in the next
  // step.
  ball->SetPosition({0, 5, 0});
  s.hw.Step();
  EXPECT_EQ(log, (Lines{"Floor.CollisionExit:Ball", "Ball.CollisionExit:Floor"}));
}

TEST(CollisionEvents, KinematicAgainstStaticGivesNone) {
  PhysicsScene s;
  Lines log;
  PhysicsScene::Floor()->gameObject()->AddComponent<Journal>(&log);
  // The ball's centre is level with the floor's top, so the two overlap deeply; the empty log is
  // not for want of contact.
  Rigidbody* k = PhysicsScene::Ball("K", {0, 0, 0});
  k->SetIsKinematic(true);
  s.hw.Step(5);
  EXPECT_TRUE(log.empty());
}

}  // namespace

namespace {

TEST(TriggerEvents, TriggersRidingOnABodyMoveWithItsMovePositionInTheSameStep) {
  PhysicsScene s;
  Lines log;
  auto* root = GameObject::Create("Runner");
  root->transform()->SetPosition({-5, 0, 0});
  auto* body = root->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  root->AddComponent<Journal>(&log);
  auto* magnet = GameObject::Create("Magnet", root->transform());
  magnet->AddComponent<SphereCollider>()->SetIsTrigger(true);
  PhysicsScene::Box("Coin", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
  // Settles the scene with the magnet 5 units away, so the Enter below can come just from the
  // move.
  s.hw.Step();
  body->MovePosition({0, 0, 0});
  s.hw.Step();
  EXPECT_EQ(log, (Lines{"Runner.TriggerEnter:Coin"}));
  // The child's transform must have followed as well, not just its collider.
  EXPECT_EQ(magnet->transform()->Position().x, 0.0f);
}

}  // namespace
