#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionObject;
class btConvexShape;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Joint;
class Rigidbody;

// The World's physics: one simulation step per fixed step, transform sync before each step and query,
// trigger then collision callbacks after each step.
class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  void PhysicsStep() override;

  Vector3 Gravity() const { return gravity_; }
  void SetGravity(Vector3 g);
  bool QueriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // Script-written transforms and structure changes reach the simulation.
  void SyncTransforms();

  // Hits sorted by distance, then collider id. Casts ignore colliders already overlapping the start shape.
  std::vector<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                                  QueryTriggers triggers);
  std::vector<RaycastHit> BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                                  float maxDistance, int mask, QueryTriggers triggers);
  std::vector<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask,
                                     QueryTriggers triggers);
  // Overlapping colliders in creation order.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int mask, QueryTriggers triggers);
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int mask,
                                    QueryTriggers triggers);

  size_t ColliderCount() const { return colliders_.size(); }
  size_t BodyCount() const { return bodies_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class Joint;
  friend struct PairFilter;
  friend struct QueryFilter;
  struct Bullet;
  struct Pair;

  void Register(Collider& c);
  void Unregister(Collider& c);
  void Register(Rigidbody& b);
  void Unregister(Rigidbody& b);
  void Register(Joint& j);
  void Unregister(Joint& j);
  void DropConstraint(Joint& j);
  void DropConstraintsOn(const void* body);
  void SyncJoints();
  void MarkStructure() { structureDirty_ = true; }
  void Refilter(btCollisionObject& o);

  void SyncStructure();
  void AssignCollider(Collider& c);
  void DetachCollider(Collider& c);
  void RebuildBody(Rigidbody& b);
  void SyncPoses();
  void PreStep(float dt);
  void PostStep(float dt);
  void CollectPairs();
  void Dispatch();
  void DropPairsOf(const Collider& c);

  bool PassesLayers(uint32_t bitsA, uint32_t bitsB) const;
  bool QueryAccepts(const Collider& c, int mask, QueryTriggers triggers) const;
  Collider* ColliderOf(const btCollisionObject* o, int childIndex) const;
  std::vector<RaycastHit> Sweep(const btConvexShape& shape, Vector3 origin, Quaternion orientation, Vector3 direction,
                                float maxDistance, int mask, QueryTriggers triggers);
  std::vector<Collider*> Overlap(btConvexShape& shape, Vector3 center, Quaternion orientation, int mask,
                                 QueryTriggers triggers);

  std::unique_ptr<Bullet> bt_;
  std::vector<Collider*> colliders_;  // in physics, registration order
  std::vector<Rigidbody*> bodies_;
  std::vector<Joint*> joints_;
  std::vector<Pair> pairs_;  // touching pairs of the last step, by key
  std::vector<Pair> current_;
  bool structureDirty_ = false;
  bool dispatching_ = false;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  uint32_t ignore_[32] = {};  // bit b of ignore_[a]: layers a and b never touch
};

}  // namespace engine
