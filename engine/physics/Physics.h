/*
 * Declares the static entry points to physics: settings, casts along a direction, and overlap
 * tests at a place. A cast comes in a bool form that reports the nearest hit and an All form that
 * returns the hits sorted by distance. The defaults take in every layer, follow the global trigger
 * setting and put no limit of their own on the distance.
 */
#pragma once
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;

// Physics of the current World. Masks are layer bits; a query syncs script-written transforms first.
struct Physics {
  // Throws when there is no current World.
  static PhysicsWorld& Current();

  static Vector3 Gravity();
  static void SetGravity(Vector3 g);
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static void SyncTransforms();

  // The direction need not be unit length, as it is normalised; a zero direction finds nothing. An
  // infinite distance is cut to 10000 units. hit is written only when the result is true.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int mask = ~0, QueryTriggers triggers = QueryTriggers::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, int mask = ~0,
                      QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int mask = ~0, QueryTriggers triggers = QueryTriggers::UseGlobal);

  // Half extents below 0.001 are raised to it; a distance of zero or less finds nothing.
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation = Quaternion::Identity(), float maxDistance = Mathf::Infinity,
                      int mask = ~0, QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation = Quaternion::Identity(),
                                            float maxDistance = Mathf::Infinity, int mask = ~0,
                                            QueryTriggers triggers = QueryTriggers::UseGlobal);
  // The radius must be finite and above zero, or an error is logged and nothing is found.
  // Colliders the sphere overlaps at its start are left out.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int mask = ~0,
                         QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = Mathf::Infinity, int mask = ~0,
                                               QueryTriggers triggers = QueryTriggers::UseGlobal);

  // Each collider appears once, in order of id, not of distance. An invalid centre or radius logs
  // an error and gives an empty list.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int mask = ~0,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::Identity(), int mask = ~0,
                                           QueryTriggers triggers = QueryTriggers::UseGlobal);
};

}  // namespace engine
