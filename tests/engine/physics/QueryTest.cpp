/*
 * Checks box casts, ray casts, sphere casts and overlaps against scenes whose distances can be
 * worked out by hand. Each test builds its own PhysicsScene, places colliders and queries them
 * without stepping the world, so the results also depend on queries seeing fresh transforms.
 * Layers and masks select among the colliders: an object on layer 9 is found by a mask holding 1
 * << 9.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using engine::test::PhysicsScene;

namespace {

TEST(PhysicsQueries, BoxCastSkipsStartOverlapsAndHonoursDistanceAndMask) {
  PhysicsScene s;
  // Spans z = -0.2 to 0.8 and so overlaps the cast box, which starts at -0.5 to 0.5; a cast passes
  // over it instead of reporting distance 0.
  PhysicsScene::Box("Inside", {0, 0, 0.3f}, {1, 1, 1});
  PhysicsScene::Box("At2", {0, 0, 3.0f}, {1, 1, 1}, 9);   // near face 2 m ahead of the cast box's face
  PhysicsScene::Box("At3", {0, 0, 4.0f}, {1, 1, 1}, 10);
  struct Case {
    float distance;
    int mask;
    const char* expected;  // nullptr: no hit
    float expectedDistance;
  };
  // The distance is the travel of the cast box. At2's near face is at 2.5 and the cast box's front
  // is at 0.5, which gives 2; At3 gives 3.5 - 0.5 = 3. A reach of 1.5 stops short of both, and a
  // zero or negative reach finds nothing. Clearing bit 9 of the mask removes At2 and leaves At3 as
  // the nearest.
  const Case cases[] = {
      {5, ~0, "At2", 2.0f},
      {0, ~0, nullptr, 0},
      {-1, ~0, nullptr, 0},
      {5, ~(1 << 9), "At3", 3.0f},
      {1.5f, ~0, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found = Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit, Quaternion::Identity(),
                                        c.distance, c.mask);
    ASSERT_EQ(found, c.expected != nullptr) << c.distance << " mask " << c.mask;
    // After a miss there is no hit to inspect, so the remaining checks apply to found cases only.
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject()->Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.expectedDistance, 0.005f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The point lies on the struck face, half the cast box's depth beyond the distance it
    // travelled: 2 + 0.5 = 2.5 for At2.
    EXPECT_NEAR(hit.point.z, c.expectedDistance + 0.5f, 0.005f);
  }
  const auto all = Physics::BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1});
  // Inside is left out here too, and the other two come back nearest first.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject()->Name(), "At2");
  EXPECT_EQ(all[1].collider->gameObject()->Name(), "At3");
}

TEST(PhysicsQueries, BoxCastDownFindsAStepsTop) {
  PhysicsScene s;
  PhysicsScene::Floor();
  PhysicsScene::Box("Step", {0, 1.5f, 2}, {4, 3, 2}, 9);  // top at y = 3
  const int stepLayer = 1 << 9;
  RaycastHit hit;
  // The runner's high cast: a thin box from 10 up, down to the band above the body.
  ASSERT_TRUE(Physics::BoxCast({0, 10, 2}, {0.15f, 0.5f, 0.25f}, {0, -1, 0}, hit, Quaternion::Identity(), 9.0f,
                               stepLayer));
  EXPECT_NEAR(hit.point.y, 3.0f, 0.005f);
  // The cast box's bottom starts at 10 - 0.5 = 9.5, so it travels 6.5 to reach the top at 3.
  EXPECT_NEAR(hit.distance, 6.5f, 0.005f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  EXPECT_EQ(hit.collider->gameObject()->Name(), "Step");
  // A travel of 6 leaves the bottom at 3.5, half a metre above the step.
  EXPECT_FALSE(Physics::BoxCast({0, 10, 2}, {0.15f, 0.5f, 0.25f}, {0, -1, 0}, hit, Quaternion::Identity(), 6.0f,
                                stepLayer))
      << "the band ends above the top";
  // At z = 6 the box is beyond the step, which ends at z = 3, but still over the floor. Its bottom
  // could travel 9.9 from 9.5 and would reach the floor at 0, so only the mask keeps this from
  // being a hit.
  EXPECT_FALSE(Physics::BoxCast({0, 10, 6}, {0.15f, 0.5f, 0.25f}, {0, -1, 0}, hit, Quaternion::Identity(), 9.9f,
                                stepLayer))
      << "the floor is not on the step layer";
  // A box with no height is legal.
  ASSERT_TRUE(Physics::BoxCast({0, 10, 2}, {0.15f, 0, 0.25f}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 0.005f);
}

TEST(PhysicsQueries, RaycastsSortHitsAndMasksApplyPerCompoundChild) {
  PhysicsScene s;
  PhysicsScene::Box("Far", {0, 0, 10}, {1, 1, 1});
  PhysicsScene::Box("Near", {0, 0, 5}, {1, 1, 1});
  auto* root = GameObject::Create("Body");
  root->transform()->SetPosition({0, 0, 7.5f});
  auto* body = root->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  auto* part = GameObject::Create("Part", root->transform());
  // Only the child is on layer 9; the root that carries the Rigidbody is not, so a mask of 1 << 9
  // has to be tested against the collider's own object.
  part->SetLayer(9);
  part->AddComponent<BoxCollider>();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject()->Name(), "Near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

  // The direction has length 2, so callers need not normalise it to get hits in order of distance.
  const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 2});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject()->Name(), "Near");
  EXPECT_EQ(all[1].collider->gameObject()->Name(), "Part");
  // The child has no Rigidbody of its own; the hit reports the one on its parent.
  EXPECT_EQ(all[1].rigidbody(), body);
  EXPECT_EQ(all[2].collider->gameObject()->Name(), "Far");

  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 9));
  EXPECT_EQ(hit.collider->gameObject()->Name(), "Part");
  // Near's front face is at z = 4.5, beyond the reach of 4.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f)) << "short of the first box";
  // The ray starts at Near's centre and ends at z = 6, before the next object's centre at 7.5.
  EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit, 1.0f)) << "a ray starting inside a collider misses it";
}

TEST(PhysicsQueries, TriggersInQueriesFollowTheOptionAndTheGlobalSetting) {
  PhysicsScene s;
  PhysicsScene::Box("Pickup", {0, 0, 0}, {1, 1, 1}, 0, true);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1, ~0, QueryTriggers::Ignore).empty());
  // The global setting governs queries that pass no option. An explicit Collide still finds the
  // trigger while the setting is off, as the last two checks show.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, ~0, QueryTriggers::Collide).size(), 1u);
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, ~0, QueryTriggers::Collide));
}

TEST(PhysicsQueries, OverlapsListCreationOrderAndSeeScriptMovesAndResizesAtOnce) {
  PhysicsScene s;
  // B is created before A, so the expected order follows neither the names nor the x positions.
  BoxCollider* b = PhysicsScene::Box("B", {0.5f, 0, 0}, {1, 1, 1});
  BoxCollider* a = PhysicsScene::Box("A", {-0.5f, 0, 0}, {1, 1, 1}, 3);
  auto* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 0.9f, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.2f);
  auto found = Physics::OverlapSphere({0, 0, 0}, 0.8f);
  // The ball reaches down to 0.9 - 0.2 = 0.7, just inside the query radius of 0.8, so it counts as
  // the third overlap.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], b);
  EXPECT_EQ(found[1], a);
  // The small box at the origin touches both A and B, and the mask keeps only A, on layer 3.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::Identity(), 1 << 3).size(), 1u);

  a->transform()->SetPosition({0, 0, 50});  // no step in between: the query syncs first
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 50}, 0.1f).size(), 1u);
  // A depth of 30 reaches z = 15, so the probe at 14 is inside. Scaling z by 0.1 then shrinks the
  // depth to 3, reaching only 1.5.
  b->SetSize({1, 1, 30});
  EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 14}, 0.1f).size(), 1u);
  b->transform()->SetLocalScale({1, 1, 0.1f});  // sizes use the lossy scale
  EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0, 14}, 0.1f).empty());
  EXPECT_NEAR(b->WorldBounds().Size().z, 3.0f, 1e-4f);

  b->SetEnabled(false);
  EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0, 0}, 0.1f).empty()) << "disabled colliders leave the world";
  b->SetEnabled(true);
  EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 0}, 0.1f).size(), 1u);
  b->gameObject()->SetActive(false);
  EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0, 0}, 0.1f).empty()) << "so do inactive objects";
  Destroy(*ball);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0.9f, 0}, 0.1f).empty()) << "and destroyed ones, at once";
}

TEST(PhysicsQueries, SphereCastFindsTheFirstSurface) {
  PhysicsScene s;
  PhysicsScene::Floor();
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, -1, 0}, hit));
  // The distance is the travel of the sphere's centre: from 5 down to 0.5, where the surface
  // touches the floor.
  EXPECT_NEAR(hit.distance, 4.5f, 0.005f);
  EXPECT_NEAR(hit.point.y, 0.0f, 0.005f);
}

}  // namespace
