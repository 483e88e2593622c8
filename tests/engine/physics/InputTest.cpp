/*
 * Feeds NaN, infinite, zero and negative values to the physics calls and checks that each one is
 * reported and leaves no trace. A table pairs each bad call with a text that the error log must
 * contain. The loop runs each case on a new body carrying all three collider shapes, then
 * simulates on and checks the pose, the settings and the global gravity. To cover a new setter,
 * add a row, and add a check at the end if it stores a value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using engine::test::PhysicsScene;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Both kinds are needed: NaN makes ordered comparisons false, so a test such as x <= 0 lets it
// through, and infinity passes a test for being positive.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Bad numbers are refused with an error before they reach the simulation, which goes on unharmed.
TEST(PhysicsInput, BadValuesAreRefusedWithAnError) {
  // Gives each case access to the body and its colliders; cases on global physics calls ignore it.
  struct Bed {
    Rigidbody* body;
    BoxCollider* box;
    SphereCollider* sphere;
    CapsuleCollider* capsule;
  };
  struct Case {
    const char* name;
    std::function<void(Bed&)> act;
    // Text searched for in the log, mostly the name of the refusing call. The transform case
    // differs because its setter takes the NaN, which is reported later, during the step.
    const char* error;
  };
  const Case cases[] = {
      {"NaN force", [](Bed& b) { b.body->AddForce({kNaN, 0, 0}); }, "AddForce"},
      {"infinite impulse", [](Bed& b) { b.body->AddForce({0, kInf, 0}, ForceMode::Impulse); }, "AddForce"},
      {"NaN torque", [](Bed& b) { b.body->AddTorque({0, kNaN, 0}); }, "AddTorque"},
      {"force at NaN point", [](Bed& b) { b.body->AddForceAtPosition({1, 0, 0}, {kNaN, 0, 0}); }, "AddForceAtPosition"},
      {"infinite position", [](Bed& b) { b.body->SetPosition({kInf, 0, 0}); }, "SetPosition"},
      {"NaN move", [](Bed& b) { b.body->MovePosition({0, kNaN, 0}); }, "MovePosition"},
      {"NaN rotation", [](Bed& b) { b.body->MoveRotation({kNaN, 0, 0, 1}); }, "MoveRotation"},
      {"NaN velocity", [](Bed& b) { b.body->SetVelocity({kNaN, 0, 0}); }, "SetVelocity"},
      {"zero mass", [](Bed& b) { b.body->SetMass(0); }, "SetMass"},
      {"negative drag", [](Bed& b) { b.body->SetDrag(-1); }, "SetDrag"},
      {"zero box side", [](Bed& b) { b.box->SetSize({1, 0, 1}); }, "SetSize"},
      {"negative box side", [](Bed& b) { b.box->SetSize({-1, 1, 1}); }, "SetSize"},
      {"NaN box side", [](Bed& b) { b.box->SetSize({1, 1, kNaN}); }, "SetSize"},
      {"zero radius", [](Bed& b) { b.sphere->SetRadius(0); }, "SetRadius"},
      {"negative capsule height", [](Bed& b) { b.capsule->SetHeight(-2); }, "SetHeight"},
      {"infinite centre", [](Bed& b) { b.box->SetCenter({0, kInf, 0}); }, "SetCenter"},
      {"NaN transform", [](Bed& b) { b.body->transform()->SetPosition({kNaN, 0, 0}); }, "not finite"},
      {"NaN gravity", [](Bed&) { Physics::SetGravity({0, kNaN, 0}); }, "SetGravity"},
      {"NaN ray", [](Bed&) { (void)Physics::Raycast({kNaN, 0, 0}, {0, -1, 0}); }, "Raycast"},
      {"infinite box cast", [](Bed&) { (void)Physics::BoxCastAll({0, 0, 0}, {kInf, 1, 1}, {0, -1, 0}); }, "BoxCast"},
      {"negative overlap radius", [](Bed&) { (void)Physics::OverlapSphere({0, 0, 0}, -1); }, "OverlapSphere"},
  };
  for (const Case& c : cases) {
    // A new scene per case has its own log, so an error from an earlier row cannot satisfy this
    // one.
    PhysicsScene s;
    PhysicsScene::Floor();
    auto* go = GameObject::Create("Body");
    go->transform()->SetPosition({0, 2, 0});
    // The body pointer stays null until the colliders exist and is filled in just below, before
    // the case runs.
    Bed bed{nullptr, go->AddComponent<BoxCollider>(), go->AddComponent<SphereCollider>(),
            go->AddComponent<CapsuleCollider>()};
    bed.body = go->AddComponent<Rigidbody>();
    s.hw.Step();
    c.act(bed);
    s.hw.Step();  // a poisoned transform is caught at the next sync
    EXPECT_TRUE(s.hw.log().Has(LogLevel::Error, c.error)) << c.name << "\n" << s.hw.log().Dump();
    s.hw.Step(100);
    const Vector3 p = bed.body->transform()->Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.name;
    // The capsule is 2 high and so reaches 1 below the centre, further than the box and sphere at
    // 0.5. Landing at this height shows that the body still falls and collides after the bad call.
    EXPECT_NEAR(p.y, 1.0f, 0.02f) << c.name << ": the capsule rests on the floor";
    const Vector3 v = bed.body->Velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.name;
    // These are the values from before the call: a refused setter keeps the old value and does not
    // clamp the new one.
    EXPECT_EQ(bed.box->Size(), Vector3::One()) << c.name;
    EXPECT_EQ(bed.sphere->Radius(), 0.5f) << c.name;
    EXPECT_EQ(bed.capsule->Height(), 2.0f) << c.name;
    EXPECT_EQ(bed.body->Mass(), 1.0f) << c.name;
    EXPECT_EQ(Physics::Gravity().y, -9.81f) << c.name;
  }
}

}  // namespace
