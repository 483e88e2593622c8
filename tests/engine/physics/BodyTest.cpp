/*
 * Runs whole scenes through the physics step and compares the resulting poses and velocities with
 * values worked out by hand. Each test declares a PhysicsScene first, fills it with game objects,
 * and then drives time with hw.Step, where one step is 0.02 seconds. Calls on a Rigidbody mostly
 * take effect in the next step, so the order of call, step and check matters. Expected resting
 * heights come from the top of the support plus the distance from the object's origin down to its
 * lowest colliding part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using engine::test::PhysicsScene;

namespace {

TEST(Rigidbody, FallsAndLandsOnTheFloorAtItsRadius) {
  PhysicsScene s;
  PhysicsScene::Floor();
  Rigidbody* ball = PhysicsScene::Ball("Ball", {0, 5, 0});
  // Ten steps are 0.2 seconds, too short to land. The 4.5 unit drop takes about 0.96 seconds, or
  // 48 steps, so the 200 steps that follow leave ample time to settle.
  s.hw.Step(10);
  EXPECT_LT(ball->transform()->Position().y, 5.0f);
  EXPECT_LT(ball->Velocity().y, 0.0f);
  s.hw.Step(200);
  EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.01f);
  EXPECT_NEAR(ball->Velocity().y, 0.0f, 0.05f);
}

TEST(Rigidbody, GravityIsGlobalUnlessTheBodyOptsOut) {
  PhysicsScene s;
  Rigidbody* a = PhysicsScene::Ball("A", {0, 0, 0});
  Rigidbody* b = PhysicsScene::Ball("B", {5, 0, 0});
  b->SetUseGravity(false);
  // Set after both bodies exist, so the new value has to reach bodies already in the scene. One
  // second at -2.5 gives the speed expected below.
  Physics::SetGravity({0, -2.5f, 0});
  s.hw.Step(50);  // one second
  EXPECT_NEAR(a->Velocity().y, -2.5f, 1e-3f);
  EXPECT_EQ(b->Velocity().y, 0.0f);
  EXPECT_EQ(b->transform()->Position().y, 0.0f);
}

TEST(Rigidbody, ForceModesChangeVelocityByTheirRule) {
  struct Case {
    ForceMode mode;
    float expected;  // x velocity after one step, mass 2, dt 0.02, force 10
  };
  // Force gives 10 * 0.02 / 2 = 0.1, Acceleration leaves out the mass for 0.2, Impulse leaves out
  // the time for 10 / 2 = 5, and VelocityChange leaves out both for 10.
  for (Case c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f}, Case{ForceMode::Impulse, 5.0f},
                 Case{ForceMode::VelocityChange, 10.0f}}) {
    PhysicsScene s;
    Rigidbody* body = PhysicsScene::Ball("B", {0, 0, 0});
    body->SetUseGravity(false);
    body->SetMass(2);
    body->AddForce({10, 0, 0}, c.mode);
    s.hw.Step();
    EXPECT_NEAR(body->Velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
    // No force is added before this step, so the speed must hold; a force that was kept would add
    // its share again.
    s.hw.Step();
    EXPECT_NEAR(body->Velocity().x, c.expected, 1e-5f) << "forces last one step";
  }
}

TEST(Rigidbody, DragScalesVelocityAndFrozenAxesStayStill) {
  PhysicsScene s;
  Rigidbody* body = PhysicsScene::Ball("B", {0, 0, 0});
  body->SetUseGravity(false);
  body->SetDrag(1);
  body->SetVelocity({10, 0, 0});
  s.hw.Step();
  // One step multiplies the velocity by 1 - drag * dt = 0.98, so 10 becomes 9.8, and ten steps
  // leave about 8.17.
  EXPECT_NEAR(body->Velocity().x, 9.8f, 1e-4f);
  s.hw.Step(9);
  EXPECT_NEAR(body->Velocity().x, 10.0f * std::pow(0.98f, 10.0f), 1e-3f);

  auto* go = GameObject::Create("Spinner");
  go->AddComponent<BoxCollider>();
  Rigidbody* spinner = go->AddComponent<Rigidbody>();
  spinner->SetUseGravity(false);
  spinner->SetAngularDrag(0);
  spinner->SetConstraints(kFreezeRotationX | kFreezeRotationZ | kFreezePositionY);
  // The torque is (0, 1, 1) x (10, 10, 0) = (-10, 10, -10). With x and z rotation frozen just the
  // spin about y may remain, and the frozen y position must cancel the upward part of the push.
  spinner->AddForceAtPosition({10, 10, 0}, {0, 1, 1}, ForceMode::Impulse);  // torque on every axis
  s.hw.Step(5);
  EXPECT_EQ(spinner->AngularVelocity().x, 0.0f);
  EXPECT_EQ(spinner->AngularVelocity().z, 0.0f);
  EXPECT_NE(spinner->AngularVelocity().y, 0.0f);
  EXPECT_EQ(spinner->transform()->Position().y, 0.0f);
  EXPECT_GT(spinner->transform()->Position().x, 0.0f);
  Vector3 e = spinner->transform()->EulerAngles();
  // Euler angles may come back just under 360 instead of just under 0. Shifting by 180 around the
  // fmod maps 359.999 to -0.001, so both forms count as near zero.
  EXPECT_NEAR(std::fmod(e.x + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
  EXPECT_NEAR(std::fmod(e.z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
}

// The runner's descent: placed forward every step, it falls off a ledge under gravity and lands below.
struct Walker : Component {
  Rigidbody* body = nullptr;
  std::vector<Vector3> targets;
  void FixedUpdate() override {
    // The target starts from the body's current position, so y keeps whatever height gravity has
    // produced and z alone advances, by 0.1 a step. A fixed y here would hold the body in the air
    // past the ledge.
    Vector3 t = body->Position() + Vector3(0, 0, 0.1f);
    targets.push_back(t);
    body->MovePosition(t);
  }
};

TEST(Rigidbody, MovePositionDescendsOffALedge) {
  PhysicsScene s;
  PhysicsScene::Box("Ledge", {0, -0.5f, -5}, {4, 1, 10});   // top y = 0, ends at z = 0
  PhysicsScene::Box("Lower", {0, -2.5f, 10}, {4, 1, 20});   // top y = -2
  auto* go = GameObject::Create("Runner");
  go->transform()->SetPosition({0, 0.5f, -3});
  go->AddComponent<BoxCollider>();
  auto* body = go->AddComponent<Rigidbody>();
  body->SetConstraints(kFreezeRotation);
  auto* walker = go->AddComponent<Walker>();
  // Must be set before the first step, because FixedUpdate dereferences it.
  walker->body = body;
  // Twenty steps of 0.1 bring z from -3 to about -1, still short of the ledge's end at 0. The next
  // 80 carry it to about 7, over the lower box, where half the collider's height above -2 gives
  // -1.5.
  s.hw.Step(20);
  EXPECT_NEAR(go->transform()->Position().y, 0.5f, 0.01f) << "still on the ledge";
  s.hw.Step(80);
  const Vector3 p = go->transform()->Position();
  EXPECT_NEAR(p.z, walker->targets.back().z, 1e-4f) << "z follows the targets";
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  EXPECT_NEAR(p.y, -1.5f, 0.02f) << "landed on the lower floor";
}

TEST(Rigidbody, KinematicBodiesMoveWhereToldAndPushDynamicOnes) {
  PhysicsScene s;
  auto* go = GameObject::Create("Pusher");
  go->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  auto* pusher = go->AddComponent<Rigidbody>();
  pusher->SetIsKinematic(true);
  Rigidbody* ball = PhysicsScene::Ball("Ball", {1.5f, 0, 0});
  ball->SetUseGravity(false);
  for (int i = 1; i <= 30; ++i) {
    // The pusher's front face is 0.5 ahead of its centre, so it reaches the ball's near side at x
    // = 1 on step 10 and ends at 2.
    pusher->MovePosition({0.05f * i, 0, 0});
    s.hw.Step();
  }
  EXPECT_NEAR(go->transform()->Position().x, 1.5f, 1e-5f);
  EXPECT_EQ(pusher->Velocity().x, 0.0f) << "kinematic bodies keep no velocity of their own";
  EXPECT_GT(ball->transform()->Position().x, 1.9f) << "pushed ahead of the pusher";
  pusher->MoveRotation(Quaternion::Euler(0, 90, 0));
  s.hw.Step();
  EXPECT_NEAR(go->transform()->EulerAngles().y, 90.0f, 1e-3f);
  // Turning alone must not move the body or replay the last position target.
  EXPECT_NEAR(go->transform()->Position().x, 1.5f, 1e-5f);
}

TEST(Rigidbody, TeleportsKeepVelocityAndScriptMovesSync) {
  PhysicsScene s;
  Rigidbody* body = PhysicsScene::Ball("B", {0, 0, 0});
  body->SetUseGravity(false);
  body->SetVelocity({1, 0, 0});
  s.hw.Step();
  // The new position can be read back at once, before any step. The next step then adds 1 * 0.02,
  // since a teleport leaves the velocity alone.
  body->SetPosition({10, 0, 0});
  EXPECT_EQ(body->Position().x, 10.0f);
  s.hw.Step();
  EXPECT_NEAR(body->transform()->Position().x, 10.02f, 1e-5f);
  // Writing to the transform goes around the body, so the simulation has to pick the change up at
  // the next step and go on from there.
  body->transform()->SetPosition({-5, 0, 0});
  s.hw.Step();
  EXPECT_NEAR(body->transform()->Position().x, -4.98f, 1e-5f);
  EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-6f);
}

TEST(Rigidbody, IgnoredLayersPassThroughSilently) {
  PhysicsScene s;
  std::vector<std::string> journal;
  BoxCollider* floor = PhysicsScene::Floor();
  floor->gameObject()->AddComponent<engine::test::Journal>(&journal);
  Rigidbody* ball = PhysicsScene::Ball("Ball", {0, 2, 0});
  ball->gameObject()->SetLayer(8);
  Physics::IgnoreLayerCollision(8, 0);
  // Asked with the layers swapped: the rule belongs to the pair, not to an order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
  s.hw.Step(60);
  EXPECT_LT(ball->transform()->Position().y, -2.0f);
  EXPECT_TRUE(journal.empty());

  Physics::IgnoreLayerCollision(8, 0, false);
  // The first ball has already dropped below the floor, so a new one is needed to show that the
  // pair collides again.
  Rigidbody* other = PhysicsScene::Ball("Other", {3, 2, 0});
  other->gameObject()->SetLayer(8);
  s.hw.Step(100);
  EXPECT_NEAR(other->transform()->Position().y, 0.5f, 0.01f);
}

TEST(Rigidbody, CompoundOfChildCollidersLandsOnItsLowestPart) {
  PhysicsScene s;
  PhysicsScene::Floor();
  auto* root = GameObject::Create("Root");
  root->transform()->SetPosition({0, 3, 0});
  auto* body = root->AddComponent<Rigidbody>();
  body->SetConstraints(kFreezeRotation);
  // The body is added before its child colliders exist, so they have to join it afterwards.
  auto* leg = GameObject::Create("Leg", root->transform());
  leg->transform()->SetLocalPosition({0, -1, 0});
  leg->AddComponent<SphereCollider>()->SetRadius(0.25f);
  auto* head = GameObject::Create("Head", root->transform());
  head->AddComponent<BoxCollider>();
  EXPECT_EQ(leg->GetComponent<Collider>()->AttachedRigidbody(), body);
  s.hw.Step(150);
  // The leg's sphere reaches 1 + 0.25 below the root, further than the head's box at 0.5, so the
  // root stops at 1.25.
  EXPECT_NEAR(root->transform()->Position().y, 1.25f, 0.01f);
  EXPECT_NEAR(leg->transform()->Position().y, 0.25f, 0.01f);
}

TEST(Rigidbody, CompoundChildrenFilterByTheirOwnLayers) {
  PhysicsScene s;
  PhysicsScene::Floor();
  // Switches off the foot's layer against the floor's. If the whole compound used one layer, the
  // root would either fall through or stop at 1.25 on the foot.
  Physics::IgnoreLayerCollision(8, 0);
  auto* root = GameObject::Create("Root");
  root->transform()->SetPosition({0, 3, 0});
  root->AddComponent<Rigidbody>()->SetConstraints(kFreezeRotation);
  auto* foot = GameObject::Create("Foot", root->transform());
  foot->SetLayer(8);
  foot->transform()->SetLocalPosition({0, -1, 0});
  foot->AddComponent<SphereCollider>()->SetRadius(0.25f);
  GameObject::Create("Torso", root->transform())->AddComponent<BoxCollider>();
  s.hw.Step(150);
  EXPECT_NEAR(root->transform()->Position().y, 0.5f, 0.01f) << "the foot sinks through, the torso lands";
}

TEST(Rigidbody, CollidersAddedAndRemovedAtRunTime) {
  PhysicsScene s;
  BoxCollider* floor = PhysicsScene::Floor();
  Rigidbody* ball = PhysicsScene::Ball("Ball", {0, 1, 0});
  s.hw.Step(60);
  EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.01f);

  auto* radius = ball->GetComponent<SphereCollider>();
  // The larger sphere starts 0.5 deep in the floor and has to be pushed out, up to its new radius.
  radius->SetRadius(1);  // resize: rests higher
  s.hw.Step(60);
  EXPECT_NEAR(ball->transform()->Position().y, 1.0f, 0.01f);

  Destroy(*floor);  // removed at run time: the ball falls
  // The ball was at rest, so this also shows that losing its support sets it moving again.
  s.hw.Step(30);
  EXPECT_LT(ball->transform()->Position().y, 0.0f);

  auto* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -20, 0});
  ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  s.hw.Step(150);
  // The ground's top is at -20 + 0.5 = -19.5, and the ball still has radius 1.
  EXPECT_NEAR(ball->transform()->Position().y, -18.5f, 0.02f);
}

// Same inputs, bit-identical results.
std::vector<float> RunPile(int steps) {
  // Each run builds its own scene, so the second starts from the same state as the first.
  PhysicsScene s;
  PhysicsScene::Floor();
  PhysicsScene::Box("Ramp", {2, 0.5f, 0}, {2, 1, 4});
  std::vector<Rigidbody*> bodies;
  // The height spacing of 1.1 exceeds the largest diameter of 0.8, so no two balls overlap at the
  // start. The offsets, radii and impulses vary with i so that the pile tumbles unevenly and
  // order-dependent results would show.
  for (int i = 0; i < 12; ++i) {
    Rigidbody* b = PhysicsScene::Ball("B" + std::to_string(i), {0.3f * (i % 4), 1.0f + 1.1f * i, 0.2f * (i % 3)},
                                      0.3f + 0.05f * (i % 3));
    b->AddForce({1.0f * (i % 5), 0, -0.5f * (i % 2)}, ForceMode::Impulse);
    bodies.push_back(b);
  }
  auto* go = GameObject::Create("Capsule");
  go->transform()->SetPosition({-1, 4, 0});
  go->transform()->SetEulerAngles({0, 0, 60});
  go->AddComponent<CapsuleCollider>();
  bodies.push_back(go->AddComponent<Rigidbody>());
  std::vector<float> out;
  for (int i = 0; i < steps; ++i) {
    s.hw.Step();
    // Samples at steps 100, 200 and so on. With 13 bodies and 7 floats each, 1000 steps yield 910
    // floats.
    if (i % 100 == 99)
      for (Rigidbody* b : bodies) {
        const Vector3 p = b->transform()->Position();
        const Quaternion q = b->transform()->Rotation();
        out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
      }
  }
  return out;
}

TEST(Rigidbody, SameInputsGiveBitIdenticalPosesOver1000Steps) {
  const std::vector<float> a = RunPile(1000);
  const std::vector<float> b = RunPile(1000);
  ASSERT_EQ(a.size(), b.size());
  // Compares bits, not values: == would accept 0.0 against -0.0 and reject a NaN against itself.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  bool moved = false;
  // Needs at least one finite, non-zero value, so two runs of nothing but zeros or NaN cannot pass
  // as equal.
  for (size_t i = 0; i < a.size(); ++i) moved |= !std::isfinite(a[i]) ? false : a[i] != 0.0f;
  EXPECT_TRUE(moved);
}

}  // namespace

namespace {

TEST(Joint, PinsTheBodyToItsConnectedBodyUntilStripped) {
  PhysicsScene s;
  auto* pivot = GameObject::Create("Pivot");
  pivot->transform()->SetPosition({0, 5, 0});
  pivot->AddComponent<SphereCollider>()->SetRadius(0.1f);
  auto* anchorBody = pivot->AddComponent<Rigidbody>();
  anchorBody->SetIsKinematic(true);
  Rigidbody* bob = PhysicsScene::Ball("Bob", {2, 5, 0}, 0.2f);
  auto* joint = bob->gameObject()->AddComponent<engine::Joint>();
  joint->SetConnectedBody(anchorBody);
  // The anchor is in the bob's local space: 2 - 2 = 0 puts it on the pivot, so the bob swings at a
  // distance of 2.
  joint->SetAnchor({-2, 0, 0});
  s.hw.Step(60);
  const Vector3 p = bob->transform()->Position();
  EXPECT_NEAR(Vector3::Distance(p, {0, 5, 0}), 2.0f, 0.2f) << "held, within the solver's give mid-swing";
  EXPECT_LT(p.y, 4.0f) << "swung down";
  Destroy(*joint);  // the ragdoll strips its joints
  s.hw.Step(50);
  // A distance over 4 is out of reach while the pin holds, so it proves the release.
  EXPECT_GT(Vector3::Distance(bob->transform()->Position(), {0, 5, 0}), 4.0f);
}

}  // namespace
