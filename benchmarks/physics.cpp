// A level's worth of colliders stepped through our physics layer against bare Bullet with the same bodies,
// and the runner's step cast against that level.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

// Together these make 500 colliders, the count the bare world reports.
constexpr int kStatic = 430, kTriggers = 50, kDynamic = 20;
constexpr float kDt = 0.02f;

// The level: a runway of static boxes in rows, triggers above it, dynamic balls resting on it.
struct Placement {
  Vector3 position, size;
};
// Five boxes to a row, with integer division picking the row: i = 7 gives x 0, y -0.25, z 2. The
// 430 boxes fill 86 rows from z 0 to 170, and the tops lie at 0, 0.25 or 0.5.
Vector3 StaticPosition(int i) { return {(i % 5) * 2.0f - 4.0f, -0.5f + 0.25f * (i % 3), (i / 5) * 2.0f}; }
Vector3 TriggerPosition(int i) { return {(i % 5) * 2.0f - 4.0f, 1.0f, i * 3.0f}; }
// Four rows of five at z 3, 18, 33 and 48. A ball of radius 0.5 starts with its underside at 1.0,
// clear of the highest top at 0.5, and drops onto the runway.
Vector3 DynamicPosition(int i) { return {(i % 5) * 2.0f - 4.0f, 1.5f, (i / 5) * 15.0f + 3.0f}; }

// The physics pointer refers to a system of the world that hw owns, so it is valid only while this
// struct lives.
struct OurLevel {
  test::HeadlessWorld hw;
  PhysicsWorld* physics;
  OurLevel() {
    hw.SetFrameTime(kDt);
    for (int i = 0; i < kStatic; ++i) {
      auto* go = GameObject::Create("Static");
      go->transform()->SetPosition(StaticPosition(i));
      go->AddComponent<BoxCollider>()->SetSize({2, 1, 2});
    }
    for (int i = 0; i < kTriggers; ++i) {
      auto* go = GameObject::Create("Trigger");
      go->transform()->SetPosition(TriggerPosition(i));
      auto* box = go->AddComponent<BoxCollider>();
      box->SetSize({1.5f, 2, 1.5f});
      box->SetIsTrigger(true);
    }
    for (int i = 0; i < kDynamic; ++i) {
      auto* go = GameObject::Create("Ball");
      go->transform()->SetPosition(DynamicPosition(i));
      go->AddComponent<SphereCollider>()->SetRadius(0.5f);
      go->AddComponent<Rigidbody>();
    }
    physics = &hw.world().System<PhysicsWorld>();
    // A hundred frames of 0.02 are two simulated seconds, ample for a drop of at most one unit, so
    // the timed steps see resting contacts and not the fall.
    hw.Step(100);  // settled
  }
};

// Member order matters: the Bullet world keeps pointers to the four members above it, so they must
// be constructed before it and destroyed after it.
struct BareLevel {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  // Takes ownership and returns a reference that stays valid as the vector grows, because only the
  // owning pointers move.
  btCollisionObject& Add(std::unique_ptr<btCollisionObject> o, btCollisionShape* shape, Vector3 p) {
    o->setCollisionShape(shape);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    objects.push_back(std::move(o));
    return *objects.back();
  }
  BareLevel() {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet takes half extents, so (1, 0.5, 1) is the same box as the size {2, 1, 2} in OurLevel.
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(1, 0.5f, 1)));
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.75f, 1, 0.75f)));
    shapes.push_back(std::make_unique<btSphereShape>(0.5f));
    for (auto& s : shapes) s->setMargin(0.001f);
    for (int i = 0; i < kStatic; ++i)
      world.addCollisionObject(&Add(std::make_unique<btCollisionObject>(), shapes[0].get(), StaticPosition(i)));
    for (int i = 0; i < kTriggers; ++i) {
      btCollisionObject& o = Add(std::make_unique<btCollisionObject>(), shapes[1].get(), TriggerPosition(i));
      // Overlaps are still detected but nothing is pushed back, which matches a trigger. The flag
      // is or-ed in to keep the static flag a new object already carries.
      o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world.addCollisionObject(&o);
    }
    for (int i = 0; i < kDynamic; ++i) {
      btVector3 inertia;
      shapes[2]->calculateLocalInertia(1, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes[2].get(), inertia);
      auto body = std::make_unique<btRigidBody>(info);
      // Without this Bullet would put the settled balls to sleep, and the loop would time a mostly
      // idle world.
      body->setActivationState(DISABLE_DEACTIVATION);
      btRigidBody& b = static_cast<btRigidBody&>(Add(std::move(body), shapes[2].get(), DynamicPosition(i)));
      world.addRigidBody(&b);
    }
    // With zero substeps allowed, Bullet advances by exactly the time passed in, so one call is
    // one step of kDt.
    for (int i = 0; i < 100; ++i) world.stepSimulation(kDt, 0, kDt);
  }
  ~BareLevel() {
    // The bodies and shapes are declared after the world and so are destroyed before it; it has to
    // let go of them first.
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
};

void BM_StepOurLayer(benchmark::State& state) {
  OurLevel level;
  // Calls the physics step directly, so the rest of a world frame stays out of the measurement.
  for (auto _ : state) level.physics->PhysicsStep();
  state.counters["colliders"] = static_cast<double>(level.physics->ColliderCount());
}
BENCHMARK(BM_StepOurLayer);

void BM_StepBareBullet(benchmark::State& state) {
  BareLevel level;
  for (auto _ : state) level.world.stepSimulation(kDt, 0, kDt);
  state.counters["colliders"] = static_cast<double>(level.world.getNumCollisionObjects());
}
BENCHMARK(BM_StepBareBullet);

// The runner's high step cast: a thin box swept down from 10 m over the level.
void BM_BoxCastOverLevel(benchmark::State& state) {
  OurLevel level;
  float z = 0;
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    hits += Physics::BoxCast({0, 10, z}, {0.15f, 0.5f, 0.25f}, {0, -1, 0}, hit, Quaternion::Identity(), 9.0f);
    // The cast moves on 0.37 a time, which does not divide the row spacing of 2, so it lands at
    // varying offsets within a row. Past 170, the centre of the last row, it starts over.
    z = z > 170 ? 0 : z + 0.37f;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_BoxCastOverLevel);

}  // namespace
