/*
 * Forwards static calls to the PhysicsWorld of the current World, so scripts can query and
 * configure physics without holding a reference to it. Nothing is cached here: each call looks the
 * system up again and follows a change of World. The single-hit casts run the same full query as
 * their All forms and take the first entry, so they depend on PhysicsWorld returning hits sorted
 * by distance.
 */
#include "engine/physics/Physics.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Takes the nearest hit, which is the front one because the casts sort by distance, then by
// collider id. On a miss it returns false and leaves the caller's hit as it was.
bool First(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}
}  // namespace

// Looked up at the time of the call, not stored with the hit, so it gives the body the collider
// belongs to now. Null without a collider.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

// Throws std::logic_error when no World is current, so every call in this struct can throw it,
// setters included.
PhysicsWorld& Physics::Current() {
  World* w = World::Current();
  if (!w) throw std::logic_error("Physics needs a World");
  return w->System<PhysicsWorld>();
}

Vector3 Physics::Gravity() { return Current().Gravity(); }
void Physics::SetGravity(Vector3 g) { Current().SetGravity(g); }
bool Physics::QueriesHitTriggers() { return Current().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { Current().SetQueriesHitTriggers(hit); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { Current().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return Current().GetIgnoreLayerCollision(a, b); }
void Physics::SyncTransforms() { Current().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int mask,
                      QueryTriggers triggers) {
  return First(Current().Raycast(origin, direction, maxDistance, mask, triggers), hit);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggers triggers) {
  // Still gathers and sorts each hit along the ray before testing for emptiness, so it costs about
  // as much as RaycastAll.
  return !Current().Raycast(origin, direction, maxDistance, mask, triggers).empty();
}
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                                            QueryTriggers triggers) {
  return Current().Raycast(origin, direction, maxDistance, mask, triggers);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation, float maxDistance, int mask, QueryTriggers triggers) {
  return First(Current().BoxCast(center, halfExtents, direction, orientation, maxDistance, mask, triggers), hit);
}
std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int mask,
                                            QueryTriggers triggers) {
  return Current().BoxCast(center, halfExtents, direction, orientation, maxDistance, mask, triggers);
}
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int mask, QueryTriggers triggers) {
  return First(Current().SphereCast(origin, radius, direction, maxDistance, mask, triggers), hit);
}
std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int mask, QueryTriggers triggers) {
  return Current().SphereCast(origin, radius, direction, maxDistance, mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int mask, QueryTriggers triggers) {
  return Current().OverlapSphere(center, radius, mask, triggers);
}
std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int mask,
                                           QueryTriggers triggers) {
  return Current().OverlapBox(center, halfExtents, orientation, mask, triggers);
}

}  // namespace engine
