/*
 * Mirrors colliders, bodies and joints into a Bullet world, steps it, and turns the result into
 * transforms, touch events and query answers. Registering a component just lists it and marks work
 * to do; SyncTransforms later builds the Bullet objects and copies in poses written by scripts. A
 * step runs sync, PreStep, the Bullet step, PostStep, CollectPairs and Dispatch, in that order,
 * since each uses what the one before left behind. Pairs of the last step stay in pairs_, sorted
 * by key, so the next can be compared with them. Queries sync first and then read the same Bullet
 * world.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The user index tells which type the untyped user pointer holds, so it must be checked before the
// cast. Query probes carry neither value.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
// Casts without a finite length stop here: farther, float fractions lose millimetres.
constexpr float kFarDistance = 10000.0f;

// The pose's origin is the collider's centre in world space, not the object's position. Scale is
// not part of the pose; it goes into the shape through MakeShape.
btTransform PoseOf(const Collider& c) {
  const Transform& t = *c.transform();
  return ToBt(t.TransformPoint(c.Center()), t.Rotation());
}

// Exact comparison without a tolerance, so even the smallest change counts. It compares values: 0
// and -0 are equal, and NaN differs from itself.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBits(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Gives 0 for a frozen axis and 1 for a free one, ready to multiply a velocity. With
// kFreezePositionY set and the three position bits passed in, the result is (1, 0, 1).
btVector3 Factors(uint32_t constraints, uint32_t x, uint32_t y, uint32_t z) {
  return {constraints & x ? 0.0f : 1.0f, constraints & y ? 0.0f : 1.0f, constraints & z ? 0.0f : 1.0f};
}

// Keeps one component's exception from stopping the callbacks still to come: it is logged with the
// component's type and object name. Exceptions not derived from std::exception pass through.
template <class F>
void Guarded(Component& c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(e, std::string(c.TypeName()) + " on " + c.gameObject()->Name());
  }
}

}  // namespace

// Which pairs the broadphase lets through: layers, and only pairs that can raise an event or push something.
struct PairFilter : btOverlapFilterCallback {
  // Set by the PhysicsWorld constructor before Bullet is given this filter.
  const PhysicsWorld* physics = nullptr;

  // What the filter needs to know of one object. body stays null for a static collider; bits is
  // one layer for a lone collider and the union of its children's layers for a body.
  struct Side {
    bool trigger = false;
    const Rigidbody* body = nullptr;
    uint32_t bits = 0;
  };
  // An object of neither kind keeps bits at 0, which PassesLayers refuses. The shift needs layer_
  // to be 0 to 31, so a collider's layer is set before its object enters the world.
  static Side SideOf(const btCollisionObject* o) {
    Side s;
    if (o->getUserIndex() == kColliderObject) {
      auto* c = static_cast<const Collider*>(o->getUserPointer());
      s.trigger = c->IsTrigger();
      s.body = c->owner_;
      s.bits = 1u << c->layer_;
    } else if (o->getUserIndex() == kBodyObject) {
      auto* b = static_cast<const Rigidbody*>(o->getUserPointer());
      s.body = b;
      s.bits = b->layerBits_;
    }
    return s;
  }

  // Compound children filter by their own layers; shapes without a collider (query probes) always pass.
  static bool ChildLayersTouch(const btCollisionShape* s0, const btCollisionShape* s1) {
    // Needed because a body's bits are a union: a body with children on layers 3 and 5 may be let
    // in for 5 alone, and the child on 3 must still be turned away here.
    auto* a = static_cast<const Collider*>(s0->getUserPointer());
    auto* b = static_cast<const Collider*>(s1->getUserPointer());
    if (!a || !b || !a->physics_) return true;
    return a->physics_->PassesLayers(1u << a->layer_, 1u << b->layer_);
  }

  // Bullet asks this instead of comparing group and mask, so the 1 and -1 given when objects are
  // added play no part in pairing.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Side a = SideOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Side b = SideOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    // Keeps a trigger riding on a body from touching that body's own colliders.
    if (a.body && a.body == b.body) return false;
    if ((a.body && !a.body->detectCollisions_) || (b.body && !b.body->detectCollisions_)) return false;
    if (!physics->PassesLayers(a.bits, b.bits)) return false;
    // A trigger pair needs a body on at least one side, kinematic or not; two static objects raise
    // no event.
    if (a.trigger || b.trigger) return a.body || b.body;
    // Solid pairs need a dynamic body. Kinematic against kinematic or static is dropped, as
    // neither side could be pushed.
    return (a.body && !a.body->kinematic_) || (b.body && !b.body->kinematic_);
  }
};

// What a query keeps: the collider behind a Bullet hit, when its layer and kind pass.
struct QueryFilter {
  // The world is asked to map objects to colliders and to judge them, so the filter must not
  // outlive the query that made it.
  const PhysicsWorld* physics;
  int mask;
  QueryTriggers triggers;
  Collider* Accept(const btCollisionObject* o, int child) const {
    // child picks the collider inside a body's compound. Null means the hit is unknown or filtered
    // out, and callers skip it.
    Collider* c = physics->ColliderOf(o, child);
    return c && physics->QueryAccepts(*c, mask, triggers) ? c : nullptr;
  }
};

// A Bullet query callback that sees every object; the filter decides.
template <class Callback>
struct Query : Callback {
  QueryFilter filter;
  explicit Query(QueryFilter f) : filter(f) {
    // All bits set on both sides match the group 1 and mask -1 of the stored objects, so Bullet
    // itself leaves nothing out.
    this->m_collisionFilterGroup = -1;
    this->m_collisionFilterMask = -1;
  }
};

// The order of members matters: world is built from the addresses of the four above it and, being
// declared later, is destroyed before them.
struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
};

// A touching pair of one step; contacts and impulse as seen from `a`, the collider with the smaller id.
struct PhysicsWorld::Pair {
  // Both collider ids packed together, the same whichever way round Bullet reports the pair.
  uint64_t key = 0;
  Collider* a = nullptr;
  Collider* b = nullptr;
  bool trigger = false;
  std::vector<ContactPoint> contacts;  // points on b's surface
  // Runs parallel to contacts: entry k is the same touch, seen on a's surface.
  std::vector<Vector3> pointsOnA;
  Vector3 impulse;
};

PhysicsWorld::PhysicsWorld(World& world) : WorldSystem(world), bt_(std::make_unique<Bullet>()) {
  bt_->filter.physics = this;
  bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
  bt_->world.setGravity(ToBt(gravity_));
  // Static objects never move on their own: only colliders synced after a script write update their bounds.
  bt_->world.setForceUpdateAllAabbs(false);
  // These two hooks are Bullet globals, shared by every world in the process. That is why the
  // callback is static and reaches its world through the collider's physics_.
  gCompoundChildShapePairCallback = &PairFilter::ChildLayersTouch;
  gCompoundCompoundChildShapePairCallback = &PairFilter::ChildLayersTouch;
}

// Unregistering clears physics_ in each component, so a joint that outlives this system does not
// call back into it. Every call removes the entry at the back, which ends the loops.
PhysicsWorld::~PhysicsWorld() {
  while (!joints_.empty()) Unregister(*joints_.back());
  while (!colliders_.empty()) Unregister(*colliders_.back());
  while (!bodies_.empty()) Unregister(*bodies_.back());
}

void PhysicsWorld::SetGravity(Vector3 g) {
  if (!IsFinite(g)) {
    Log::Error("Physics.SetGravity: the gravity is not finite");
    return;
  }
  // Stored here only; PreStep hands it to each dynamic body that uses gravity, so a change takes
  // effect at the next step.
  gravity_ = g;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("Physics.IgnoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
               " must be 0 to 31");
    return;
  }
  // Leaves early when nothing changes, which spares refiltering every object below.
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    // Both rows are written so the matrix stays symmetric and either layer can be looked up first.
    // Ignoring 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
    ignore_[a] |= 1u << b;
    ignore_[b] |= 1u << a;
  } else {
    ignore_[a] &= ~(1u << b);
    ignore_[b] &= ~(1u << a);
  }
  // Pairs already in the broadphase were let in under the old matrix.
  for (Collider* c : colliders_)
    if (c->object_) Refilter(*c->object_);
  // Solid colliders on a body have no object of their own, so they are refiltered through the
  // body.
  for (Rigidbody* r : bodies_)
    if (r->inWorld_) Refilter(*r->body_);
}

// Layers outside 0 to 31 answer false without an error, and the shift below stays in range.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (ignore_[a] >> b & 1u) != 0;
}

// True if any layer of one set may touch any layer of the other; an empty set passes nothing. With
// 3 and 5 ignoring each other, bits {3, 5} against {5} fail at layer 3 but pass at 5, since 5 may
// touch itself.
bool PhysicsWorld::PassesLayers(uint32_t bitsA, uint32_t bitsB) const {
  // rest & (rest - 1) clears the lowest set bit, so each turn handles one layer and __builtin_ctz
  // is not given zero.
  for (uint32_t rest = bitsA; rest; rest &= rest - 1) {
    const int layer = __builtin_ctz(rest);
    if (bitsB & ~ignore_[layer]) return true;
  }
  return false;
}

// Taking the object out and putting it back discards its broadphase pairs, and Bullet then asks
// PairFilter about each overlap anew. Rigid bodies need their own calls because the dynamics world
// keeps a separate list of them.
void PhysicsWorld::Refilter(btCollisionObject& o) {
  if (auto* body = btRigidBody::upcast(&o)) {
    bt_->world.removeRigidBody(body);
    bt_->world.addRigidBody(body, 1, -1);
  } else {
    bt_->world.removeCollisionObject(&o);
    bt_->world.addCollisionObject(&o, 1, -1);
  }
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::Register(Collider& c) {
  // Registering twice does nothing, so the list holds no duplicates.
  if (c.physics_) return;
  c.physics_ = this;
  c.kind_ = Collider::Kind::None;
  c.shapeDirty_ = true;
  colliders_.push_back(&c);
  // No shape is built yet; the next sync reads owner, scale and layer as they are then.
  structureDirty_ = true;
}

// Detaching comes first because the compound and the Bullet object hold raw pointers to shape_,
// which is freed below. Dropping the pairs means no exit event follows for touches that were still
// going on.
void PhysicsWorld::Unregister(Collider& c) {
  if (c.physics_ != this) return;
  DetachCollider(c);
  DropPairsOf(c);
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &c));
  c.physics_ = nullptr;
  c.shape_.reset();
  c.shapeDirty_ = true;
  // Back to the starting values, so a later Register begins without traces of the old state.
  c.version_ = ~0ull;
  c.layer_ = -1;
  structureDirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& b) {
  if (b.physics_) return;
  b.physics_ = this;
  // Makes the next structure sync build body_ even if no collider joins it.
  b.rebuild_ = true;
  bodies_.push_back(&b);
  structureDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& b) {
  if (b.physics_ != this) return;
  for (Collider* c : b.colliders_) {
    c->owner_ = nullptr;
    // With kind_ at None the next structure sync places these colliders again, as static ones or
    // under another body.
    c->kind_ = Collider::Kind::None;
    DropPairsOf(*c);
  }
  b.colliders_.clear();
  for (Collider* c : b.triggers_) {
    c->owner_ = nullptr;
    // A trigger keeps its own object and kind, so losing its owner could look like no change to
    // AssignCollider. The flag forces a rebuild, which also picks the right activation state.
    c->shapeDirty_ = true;
    DropPairsOf(*c);
  }
  b.triggers_.clear();
  // Constraints point at the Bullet body, so they go before it does; the body in turn goes before
  // its compound.
  DropConstraintsOn(b.body_.get());
  if (b.inWorld_) bt_->world.removeRigidBody(b.body_.get());
  b.inWorld_ = false;
  b.body_.reset();
  b.compound_.reset();
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &b));
  b.physics_ = nullptr;
  b.rebuild_ = true;
  b.version_ = ~0ull;
  structureDirty_ = true;
}

// Erasing keeps the remaining pairs in key order, which the merge in Dispatch relies on.
void PhysicsWorld::DropPairsOf(const Collider& c) {
  std::erase_if(pairs_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::SyncTransforms() {
  // Destroyed objects leave the simulation at once, before their teardown at frame end.
  for (size_t i = colliders_.size(); i-- > 0;)
    if (colliders_[i]->IsPendingDestroy()) Unregister(*colliders_[i]);
  // Counts down because Unregister erases from the list: entries that shift have already been
  // visited.
  for (size_t i = bodies_.size(); i-- > 0;)
    if (bodies_[i]->IsPendingDestroy()) Unregister(*bodies_[i]);
  // Structure is synced before poses so that new bodies exist, and again afterwards because
  // SyncPoses may find a changed layer or scale. Joints come last, as they need the bodies that
  // remain after any rebuild.
  if (structureDirty_) SyncStructure();
  SyncPoses();
  if (structureDirty_) SyncStructure();
  if (!joints_.empty()) SyncJoints();
}

void PhysicsWorld::SyncStructure() {
  // Cleared before the work, because DetachCollider may set it again while colliders change owner.
  structureDirty_ = false;
  // Colliders go first: assigning them fills the bodies' lists and marks which bodies to rebuild.
  for (Collider* c : colliders_) AssignCollider(*c);
  for (Rigidbody* b : bodies_)
    if (b->rebuild_) RebuildBody(*b);
}

void PhysicsWorld::AssignCollider(Collider& c) {
  Rigidbody* owner = c.AttachedRigidbody();
  // A body that is not registered here cannot own anything yet. Its own Register marks the
  // structure dirty, and the collider is then assigned again.
  if (owner && owner->physics_ != this) owner = nullptr;
  using Kind = Collider::Kind;
  // Trigger wins over Child: a trigger on a body stays outside the compound and has its own
  // object.
  const Kind kind = c.isTrigger_ ? Kind::Trigger : owner ? Kind::Child : Kind::Static;
  if (!c.shapeDirty_ && kind == c.kind_ && owner == c.owner_) return;
  DetachCollider(c);
  const Transform& t = *c.transform();
  // Scale is baked into the shape, and the value is kept so SyncPoses can notice a change.
  c.scale_ = t.LossyScale();
  c.shape_ = c.MakeShape(c.scale_);
  c.shape_->setUserPointer(&c);
  c.shapeDirty_ = false;
  c.layer_ = c.gameObject()->Layer();
  c.version_ = t.Version();
  c.kind_ = kind;
  c.owner_ = owner;
  // A child gets no object; RebuildBody puts its shape into the owner's compound later in the same
  // pass.
  if (kind == Kind::Child) {
    owner->colliders_.push_back(&c);
    owner->rebuild_ = true;
    return;
  }
  if (owner) owner->triggers_.push_back(&c);
  c.object_ = std::make_unique<btCollisionObject>();
  c.object_->setCollisionShape(c.shape_.get());
  c.object_->setUserIndex(kColliderObject);
  c.object_->setUserPointer(&c);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (kind == Kind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object_->setCollisionFlags(flags);
  // Unmoving static objects sleep, so only bodies and the triggers riding on them drive pair searches.
  c.object_->forceActivationState(owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  btTransform pose = PoseOf(c);
  if (!IsFinite(FromBt(pose.getOrigin()))) {
    Log::Error("Physics: the collider's position is not finite", c.gameObject()->Name());
    // Falls back to the identity pose so that no NaN or infinity gets into the broadphase bounds.
    pose.setIdentity();
  }
  c.object_->setWorldTransform(pose);
  bt_->world.addCollisionObject(c.object_.get(), 1, -1);
}

// Undoes AssignCollider but keeps shape_ and the registration, so the collider can be placed anew
// or fully unregistered afterwards.
void PhysicsWorld::DetachCollider(Collider& c) {
  if (c.kind_ == Collider::Kind::Trigger && c.owner_) std::erase(c.owner_->triggers_, &c);
  if (c.kind_ == Collider::Kind::Child && c.owner_) {
    Rigidbody& b = *c.owner_;
    std::erase(b.colliders_, &c);
    // Bullet fills the gap with the last child, so child order stops matching colliders_ until the
    // rebuild requested below makes a new compound.
    if (b.compound_) b.compound_->removeChildShape(c.shape_.get());
    b.rebuild_ = true;
    structureDirty_ = true;
  }
  if (c.object_) {
    bt_->world.removeCollisionObject(c.object_.get());
    c.object_.reset();
  }
  c.kind_ = Collider::Kind::None;
  c.owner_ = nullptr;
}

// Replaces the Bullet body and its compound with new ones made from the current colliders, mass
// and pose. Velocity survives, because it lives in the Rigidbody and PreStep writes it to Bullet
// before each step.
void PhysicsWorld::RebuildBody(Rigidbody& b) {
  if (b.inWorld_) bt_->world.removeRigidBody(b.body_.get());
  b.inWorld_ = false;
  const Transform& t = *b.transform();
  Vector3 position = t.Position();
  Quaternion rotation = t.Rotation();
  if (!IsFinite(position) || !IsFinite(rotation)) {
    Log::Error("Physics: the body's pose is not finite", b.gameObject()->Name());
    position = Vector3::Zero();
    rotation = Quaternion::Identity();
  }
  const btTransform pose = ToBt(position, rotation);
  // Turns world poses into poses relative to the body, as compound children need.
  const btTransform inverse = pose.inverse();
  DropConstraintsOn(b.body_.get());
  b.body_.reset();  // before the compound it points at
  b.compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(b.colliders_.size()));
  b.layerBits_ = 0;
  // Children are added in the order of colliders_, so a Bullet child index is also an index into
  // that list. ColliderOf and SyncPoses depend on this.
  for (Collider* c : b.colliders_) {
    const btTransform local = inverse * PoseOf(*c);
    b.compound_->addChildShape(local, c->shape_.get());
    c->childPosition_ = FromBt(local.getOrigin());
    c->childRotation_ = FromBt(local.getRotation());
    b.layerBits_ |= 1u << c->layer_;
  }
  btVector3 inertia(0, 0, 0);
  // Bullet expects zero mass for a body that forces must not move. A dynamic body without
  // colliders keeps its mass but has zero inertia, which Bullet takes as refusing to turn.
  const float mass = b.kinematic_ ? 0.0f : b.mass_;
  if (!b.kinematic_ && !b.colliders_.empty()) b.compound_->calculateLocalInertia(mass, inertia);
  // No motion state is passed; PostStep reads the pose straight from the body.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound_.get(), inertia);
  // Bullet's damping stays off because PostStep applies drag itself.
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  info.m_linearSleepingThreshold = 0;
  info.m_angularSleepingThreshold = 0;
  b.body_ = std::make_unique<btRigidBody>(info);
  b.body_->setUserIndex(kBodyObject);
  b.body_->setUserPointer(&b);
  // Stops the world's gravity from being copied to the body when it is added; PreStep sets it for
  // each body instead.
  b.body_->setFlags(b.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (b.kinematic_)
    b.body_->setCollisionFlags(b.body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  b.body_->forceActivationState(DISABLE_DEACTIVATION);
  b.body_->setWorldTransform(pose);
  // Matching the two transforms keeps Bullet from reading the jump to this pose as motion.
  b.body_->setInterpolationWorldTransform(pose);
  bt_->world.addRigidBody(b.body_.get(), 1, -1);
  b.inWorld_ = true;
  b.rebuild_ = false;
  b.version_ = t.Version();
}

void PhysicsWorld::SyncPoses() {
  for (Rigidbody* b : bodies_) {
    Transform& t = *b->transform();
    // A pending teleport is written to the transform first. That changes its version, so the code
    // below carries it to Bullet like any script write. A part that was not requested keeps its
    // current value.
    if (b->teleportPosition_ || b->teleportRotation_) {
      t.SetPositionAndRotation(b->teleportPosition_.value_or(t.Position()),
                               b->teleportRotation_.value_or(t.Rotation()));
      b->teleportPosition_.reset();
      b->teleportRotation_.reset();
    }
    const uint64_t v = t.Version();
    // The same version means nobody has written the transform since the last sync or PostStep.
    if (v == b->version_ || !b->inWorld_) continue;
    // Recorded before the check, so a bad pose is reported once per write, not at every sync.
    b->version_ = v;
    const Vector3 p = t.Position();
    const Quaternion q = t.Rotation();
    if (!IsFinite(p) || !IsFinite(q)) {
      Log::Error("Physics: the body's pose is not finite", b->gameObject()->Name());
      continue;
    }
    b->body_->setWorldTransform(ToBt(p, q));
    // Without this a kinematic body would get a velocity from the teleport at the next step.
    b->body_->setInterpolationWorldTransform(b->body_->getWorldTransform());
    b->body_->updateInertiaTensor();
    // A query may follow at once, so the bounds cannot wait for the step to refresh them.
    bt_->world.updateSingleAabb(b->body_.get());
  }
  // Runs after the bodies, because a child's pose is measured against its body's updated Bullet
  // transform.
  for (Collider* c : colliders_) {
    if (c->kind_ == Collider::Kind::None) continue;
    const Transform& t = *c->transform();
    const uint64_t v = t.Version();
    const int layer = c->gameObject()->Layer();
    if (v == c->version_ && layer == c->layer_) continue;
    c->version_ = v;
    if (layer != c->layer_) {
      c->layer_ = layer;
      if (c->object_) Refilter(*c->object_);
      // The body's layer bits are gathered in RebuildBody, so a child's new layer needs a rebuild.
      if (c->owner_) {
        c->owner_->rebuild_ = true;
        structureDirty_ = true;
      }
    }
    // A new scale needs a new shape. The second structure sync in SyncTransforms makes it and sets
    // the pose too, so the rest is skipped.
    if (!SameBits(t.LossyScale(), c->scale_)) {
      c->shapeDirty_ = true;
      structureDirty_ = true;
      continue;
    }
    const btTransform pose = PoseOf(*c);
    if (!IsFinite(FromBt(pose.getOrigin())) || !IsFinite(t.Rotation())) {
      Log::Error("Physics: the collider's pose is not finite", c->gameObject()->Name());
      continue;
    }
    if (c->object_) {
      c->object_->setWorldTransform(pose);
      bt_->world.updateSingleAabb(c->object_.get());
    } else if (c->owner_ && c->owner_->inWorld_ && !c->owner_->rebuild_) {
      Rigidbody& b = *c->owner_;
      const btTransform local = b.body_->getWorldTransform().inverse() * pose;
      const Vector3 lp = FromBt(local.getOrigin());
      const Quaternion lq = FromBt(local.getRotation());
      // The collider moved along with its body, so the compound is unchanged.
      if (SameBits(lp, c->childPosition_) && SameBits(lq, c->childRotation_)) continue;
      c->childPosition_ = lp;
      c->childRotation_ = lq;
      const auto index = std::find(b.colliders_.begin(), b.colliders_.end(), c) - b.colliders_.begin();
      // The final true makes Bullet recompute the compound's bounds, which updateSingleAabb then
      // reads.
      b.compound_->updateChildTransform(static_cast<int>(index), local, true);
      bt_->world.updateSingleAabb(b.body_.get());
    }
  }
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::Register(Joint& j) {
  if (j.physics_) return;
  j.physics_ = this;
  // No dirty flag is needed: SyncJoints runs at every sync while this list is not empty.
  joints_.push_back(&j);
}

void PhysicsWorld::Unregister(Joint& j) {
  if (j.physics_ != this) return;
  DropConstraint(j);
  std::erase(joints_, &j);
  j.physics_ = nullptr;
}

// The joint stays registered with both body pointers null, so SyncJoints sees a difference and
// builds the constraint again once both bodies are live.
void PhysicsWorld::DropConstraint(Joint& j) {
  if (j.constraint_) bt_->world.removeConstraint(j.constraint_.get());
  j.constraint_.reset();
  j.bodyA_ = j.bodyB_ = nullptr;
}

void PhysicsWorld::DropConstraintsOn(const void* body) {
  // Unbuilt joints hold null bodies, so a null argument would match all of them.
  if (!body) return;
  for (Joint* j : joints_)
    if (j->bodyA_ == body || j->bodyB_ == body) DropConstraint(*j);
}

void PhysicsWorld::SyncJoints() {
  for (size_t i = joints_.size(); i-- > 0;)
    if (joints_[i]->IsPendingDestroy()) Unregister(*joints_[i]);
  // Gives null for a missing, unregistered or not yet built body, so a joint simply waits for it.
  auto live = [&](Rigidbody* r) { return r && r->physics_ == this && r->inWorld_ ? r->body_.get() : nullptr; };
  for (Joint* j : joints_) {
    btRigidBody* a = live(j->GetComponent<Rigidbody>());
    btRigidBody* b = live(j->connected_.Get());
    // Nothing to do if the bodies are the same and the constraint either exists or cannot be built
    // yet.
    if (a == j->bodyA_ && b == j->bodyB_ && (j->constraint_ || !a || !b)) continue;
    DropConstraint(*j);
    if (!a || !b || a == b) continue;
    const btVector3 anchor = ToBt(j->transform()->TransformPoint(j->anchor_));
    // The anchor is taken to world space once and then into each body's own space, so the bodies
    // are pinned as they stand now. With unrotated bodies at x = 0 and x = 4 and the anchor at x =
    // 1, the pivots are 1 and -3.
    j->constraint_ = std::make_unique<btPoint2PointConstraint>(*a, *b, a->getWorldTransform().inverse() * anchor,
                                                               b->getWorldTransform().inverse() * anchor);
    // The true argument turns off collisions between the two joined bodies.
    bt_->world.addConstraint(j->constraint_.get(), true);
    j->bodyA_ = a;
    j->bodyB_ = b;
  }
}

// ---------------------------------------------------------------- step

void PhysicsWorld::PhysicsStep() {
  const float dt = world().Time().fixedDeltaTime;
  SyncTransforms();
  PreStep(dt);
  // Zero substeps makes Bullet take a single step of exactly dt, without keeping leftover time or
  // interpolating poses.
  bt_->world.stepSimulation(dt, 0, dt);
  PostStep(dt);
  CollectPairs();
  Dispatch();
}

void PhysicsWorld::PreStep(float dt) {
  for (Rigidbody* b : bodies_) {
    // Present for each registered body, since SyncTransforms has just built the outstanding ones.
    btRigidBody& body = *b->body_;
    const bool moved = b->movePosition_ || b->moveRotation_;
    const btTransform before = body.getWorldTransform();
    btTransform target = before;
    if (b->movePosition_) target.setOrigin(ToBt(*b->movePosition_));
    if (b->moveRotation_) target.setRotation(ToBt(*b->moveRotation_));
    // Move requests last for one step; moved_ remembers for PostStep that there was one.
    b->movePosition_.reset();
    b->moveRotation_.reset();
    b->moved_ = moved;
    // Triggers riding on the body are where it moves to when this step's contacts are found.
    if (moved)
      for (Collider* t : b->triggers_) {
        // Keeps the trigger's pose relative to the body. Without rotation, a body going from x = 0
        // to 2 takes a trigger at x = 1 to x = 3.
        t->object_->setWorldTransform(target * (before.inverse() * t->object_->getWorldTransform()));
        bt_->world.updateSingleAabb(t->object_.get());
      }
    // A kinematic body takes no impulses, so those gathered are thrown away. Its velocity for
    // events is distance over time: a move of 0.1 with dt at 0.02 gives 5.
    if (b->kinematic_) {
      // Only the world transform: the step derives the kinematic velocity from the interpolation transform.
      b->preStepVelocity_ = (FromBt(target.getOrigin()) - FromBt(body.getWorldTransform().getOrigin())) / dt;
      if (moved) body.setWorldTransform(target);
      b->impulse_ = b->velocityChange_ = b->angularImpulse_ = b->angularVelocityChange_ = Vector3::Zero();
      continue;
    }
    if (moved) {
      body.setWorldTransform(target);
      // For a dynamic body the move is a jump, so both transforms change together and it adds no
      // velocity.
      body.setInterpolationWorldTransform(target);
      // The inverse inertia used for w below is in world space and has to follow the new rotation.
      body.updateInertiaTensor();
    }
    const uint32_t k = b->constraints_;
    const btVector3 linear = Factors(k, kFreezePositionX, kFreezePositionY, kFreezePositionZ);
    const btVector3 angular = Factors(k, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ);
    // The factors stop the solver from pushing along frozen axes. The velocities below are
    // multiplied by them as well, because setting a velocity directly bypasses the factors.
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    body.setGravity(b->useGravity_ ? ToBt(gravity_) : btVector3(0, 0, 0));
    // An impulse is divided by mass, a velocity change is not. Velocity 1 with impulse 4 on mass 2
    // gives 1 + 4 / 2 = 3.
    const btVector3 v = (ToBt(b->velocity_) + ToBt(b->impulse_) / b->mass_ + ToBt(b->velocityChange_)) * linear;
    const btVector3 w = (ToBt(b->angularVelocity_) + body.getInvInertiaTensorWorld() * ToBt(b->angularImpulse_) +
                         ToBt(b->angularVelocityChange_)) *
                        angular;
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
    // Kept for Dispatch, since the solver is about to change the velocity.
    b->preStepVelocity_ = FromBt(v);
    b->impulse_ = b->velocityChange_ = b->angularImpulse_ = b->angularVelocityChange_ = Vector3::Zero();
  }
}

void PhysicsWorld::PostStep(float dt) {
  for (Rigidbody* b : bodies_) {
    btRigidBody& body = *b->body_;
    if (!b->kinematic_) {
      // The clamp keeps strong drag from reversing the motion. With dt at 0.02, drag 2 leaves a
      // factor of 0.96, while drag 100 would give -1 and is held at 0.
      b->velocity_ = FromBt(body.getLinearVelocity()) * std::max(0.0f, 1.0f - b->drag_ * dt);
      b->angularVelocity_ = FromBt(body.getAngularVelocity()) * std::max(0.0f, 1.0f - b->angularDrag_ * dt);
    }
    const btTransform& pose = body.getWorldTransform();
    Transform& t = *b->transform();
    const Vector3 p = FromBt(pose.getOrigin());
    const Quaternion q = FromBt(pose.getRotation());
    // A kinematic body without a move request is left alone, so its transform is not rewritten
    // with rounded values.
    if (!b->kinematic_ || b->moved_) t.SetPositionAndRotation(p, q);
    b->moved_ = false;
    // Taking the version after the write keeps the next sync from mistaking it for a script's.
    b->version_ = t.Version();
  }
}

// ---------------------------------------------------------------- events

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) const {
  // A static collider or trigger has its own object, so the child index does not matter.
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() != kBodyObject) return nullptr;
  auto* b = static_cast<Rigidbody*>(o->getUserPointer());
  if (childIndex >= 0 && childIndex < static_cast<int>(b->colliders_.size())) return b->colliders_[childIndex];
  // Without a usable index the answer is clear only when the body has a single collider; otherwise
  // it is null.
  return b->colliders_.size() == 1 ? b->colliders_[0] : nullptr;
}

void PhysicsWorld::CollectPairs() {
  current_.clear();
  // Maps a key to its place in current_, since one pair can appear in several contact points or
  // manifolds.
  std::unordered_map<uint64_t, size_t> index;
  btCollisionDispatcher& d = bt_->dispatcher;
  for (int i = 0; i < d.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *d.getManifoldByIndexInternal(i);
    for (int j = 0; j < m.getNumContacts(); ++j) {
      const btManifoldPoint& pt = m.getContactPoint(j);
      // Bullet also keeps points that are close but apart; a gap wider than kMargin does not count
      // as touching.
      if (pt.getDistance() > kMargin) continue;
      Collider* c0 = ColliderOf(m.getBody0(), pt.m_index0);
      Collider* c1 = ColliderOf(m.getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool zeroIsA = c0->Id() < c1->Id();
      Collider* a = zeroIsA ? c0 : c1;
      Collider* b = zeroIsA ? c1 : c0;
      // The smaller id fills the high half. Ids 7 and 12 give 7 * 2^32 + 12 = 30064771084 in
      // either order.
      const uint64_t key = uint64_t{a->Id()} << 32 | b->Id();
      auto [it, added] = index.try_emplace(key, current_.size());
      if (added) current_.push_back(Pair{key, a, b, a->isTrigger_ || b->isTrigger_, {}, {}, {}});
      Pair& p = current_[it->second];
      // Trigger events carry just the other collider, so no contacts are gathered.
      if (p.trigger) continue;
      // Bullet's normal points from object 1 toward object 0. It is flipped when a is object 1, so
      // that it points from b toward a.
      const Vector3 normal = FromBt(pt.m_normalWorldOnB) * (zeroIsA ? 1.0f : -1.0f);
      const Vector3 on0 = FromBt(pt.getPositionWorldOnA()), on1 = FromBt(pt.getPositionWorldOnB());
      p.contacts.push_back({zeroIsA ? on1 : on0, normal, pt.getDistance(), a, b});
      p.pointsOnA.push_back(zeroIsA ? on0 : on1);
      // Adds up the push along the normals, as a receives it; friction is not included.
      p.impulse += normal * pt.getAppliedImpulse();
    }
  }
  // Key order makes the merge in Dispatch possible and keeps the order of events independent of
  // Bullet's manifold order.
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

void PhysicsWorld::Dispatch() {
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    Phase phase;
    Pair pair;
  };
  // Events hold copies of their pairs, because callbacks may shrink pairs_ while the events are
  // being delivered.
  std::vector<Event> triggers, collisions;
  auto add = [&](Phase phase, const Pair& p) { (p.trigger ? triggers : collisions).push_back({phase, p}); };
  // Walks both sorted lists at once. Old keys {3, 7} against new keys {7, 9} give exit for 3, stay
  // for 7 and enter for 9.
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < current_.size()) {
    if (j == current_.size() || (i < pairs_.size() && pairs_[i].key < current_[j].key)) {
      add(Phase::Exit, pairs_[i++]);
    } else if (i == pairs_.size() || current_[j].key < pairs_[i].key) {
      add(Phase::Enter, current_[j++]);
    } else {
      // A collider turning trigger (or back) mid-contact ends the old kind of touch.
      if (pairs_[i].trigger != current_[j].trigger) {
        add(Phase::Exit, pairs_[i]);
        add(Phase::Enter, current_[j]);
      } else {
        add(Phase::Stay, current_[j]);
      }
      ++i;
      ++j;
    }
  }
  // Callbacks that disable or destroy colliders drop their pairs from this list.
  pairs_.swap(current_);

  auto live = [&](const Collider* c) { return c->physics_ == this && !c->IsPendingDestroy(); };
  auto each = [&](Collider& c, auto&& call) {
    // The receivers are listed before the first call, so a callback that adds components does not
    // disturb the loop over them.
    std::vector<Component*> receivers;
    for (auto& comp : c.gameObject()->Components()) receivers.push_back(comp.get());
    // Components on the body's object hear of touches on its child objects too, but are not added
    // twice when collider and body share an object.
    if (c.owner_ && c.owner_->gameObject() != c.gameObject())
      for (auto& comp : c.owner_->gameObject()->Components()) receivers.push_back(comp.get());
    for (Component* r : receivers)
      if (r->IsActiveAndEnabled()) Guarded(*r, [&] { call(*r); });
  };
  // Both sides of each pair, while both are still in the world.
  auto deliver = [&](std::vector<Event>& events, auto&& send) {
    for (Event& e : events)
      for (int side = 0; side < 2; ++side) {
        Collider& a = *e.pair.a;
        Collider& b = *e.pair.b;
        // Checked before each side, because the first side's callbacks may have disabled either
        // collider.
        if (!live(&a) || !live(&b)) break;
        send(e, side, side == 0 ? a : b, side == 0 ? b : a);
      }
  };
  // All trigger events go out before the first collision event.
  deliver(triggers, [&](const Event& e, int, Collider& self, Collider& other) {
    each(self, [&](Component& r) {
      if (e.phase == Phase::Enter) r.OnTriggerEnter(other);
      else if (e.phase == Phase::Stay) r.OnTriggerStay(other);
      else r.OnTriggerExit(other);
    });
  });
  auto velocityOf = [](const Collider& c) { return c.owner_ ? c.owner_->preStepVelocity_ : Vector3::Zero(); };
  deliver(collisions, [&](const Event& e, int side, Collider& self, Collider& other) {
    // Pair data is seen from a, so impulse and normals change sign for b.
    const float sign = side == 0 ? 1.0f : -1.0f;
    Collision col;
    col.collider = &other;
    col.rigidbody = other.owner_;
    col.gameObject = other.gameObject();
    // Uses velocities from before the step, since afterwards the bodies may already have bounced.
    // Moving at 5 toward a static collider gives -5 along that axis.
    col.relativeVelocity = velocityOf(other) - velocityOf(self);
    col.impulse = e.pair.impulse * sign;
    // Each side is told where it touches the other's surface.
    if (e.phase != Phase::Exit)
      for (size_t k = 0; k < e.pair.contacts.size(); ++k) {
        const ContactPoint& cp = e.pair.contacts[k];
        col.contacts.push_back(
            {side == 0 ? cp.point : e.pair.pointsOnA[k], cp.normal * sign, cp.separation, &self, &other});
      }
    each(self, [&](Component& r) {
      if (e.phase == Phase::Enter) r.OnCollisionEnter(col);
      else if (e.phase == Phase::Stay) r.OnCollisionStay(col);
      else r.OnCollisionExit(col);
    });
  });
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::QueryAccepts(const Collider& c, int mask, QueryTriggers triggers) const {
  // The cast to unsigned makes the shift bring in zeros, even for a mask of ~0. A mask of 32
  // accepts layer 5 alone.
  if (!(static_cast<uint32_t>(mask) >> c.layer_ & 1u)) return false;
  if (!c.isTrigger_) return true;
  return triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseGlobal && queriesHitTriggers_);
}

namespace {

bool CheckCast(const char* what, Vector3 origin, Vector3 direction, float maxDistance) {
  // Infinity is a valid distance, being the default, and is cut to kFarDistance later; NaN is
  // refused.
  if (IsFinite(origin) && IsFinite(direction) && !std::isnan(maxDistance)) return true;
  Log::Error(std::string("Physics.") + what + ": the origin, direction or distance is not finite");
  return false;
}

void SortHits(std::vector<RaycastHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
    // Equal distances are ordered by id, so the result does not depend on the order in which
    // Bullet visits objects.
    return x.distance != y.distance ? x.distance < y.distance : x.collider->Id() < y.collider->Id();
  });
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                                              QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  if (!CheckCast("Raycast", origin, direction, maxDistance)) return hits;
  // An empty result without an error: a zero direction cannot be normalised, and such a distance
  // covers nothing.
  if (direction.SqrMagnitude() == 0 || maxDistance <= 0) return hits;
  SyncTransforms();
  const float length = std::min(maxDistance, kFarDistance);
  // The direction has unit length here, so a hit fraction times length is a distance: 0.001 of
  // 10000 is 10.
  const btVector3 from = ToBt(origin), to = ToBt(origin + direction.Normalized() * length);

  struct Collector : Query<btCollisionWorld::RayResultCallback> {
    using Query::Query;
    std::vector<RaycastHit>* out;
    btVector3 from, to;
    float length;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      // For a compound, Bullet puts the child index in m_triangleIndex; other shapes give no shape
      // info here.
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      Collider* c = filter.Accept(r.m_collisionObject, child);
      // Fraction 0 means the ray starts in or on the shape, which does not count as a hit.
      if (c && r.m_hitFraction > 0) {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        out->push_back({FromBt(from.lerp(to, r.m_hitFraction)), FromBt(n.normalized()), r.m_hitFraction * length, c});
      }
      return m_closestHitFraction;  // every object along the ray
    }
  } cb({this, mask, triggers});
  cb.out = &hits;
  cb.from = from;
  cb.to = to;
  cb.length = length;
  bt_->world.rayTest(from, to, cb);
  SortHits(hits);
  return hits;
}

std::vector<RaycastHit> PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                              Quaternion orientation, float maxDistance, int mask,
                                              QueryTriggers triggers) {
  if (!CheckCast("BoxCast", center, direction, maxDistance) || !IsFinite(halfExtents) || !IsFinite(orientation)) {
    if (IsFinite(center) && IsFinite(direction)) Log::Error("Physics.BoxCast: the box is not finite");
    return {};
  }
  // Negative extents are mirrored, and the floor keeps the box at least as thick as its collision
  // margin.
  auto half = [](float h) { return std::max(kMargin, std::abs(h)); };
  btBoxShape box(btVector3(half(halfExtents.x), half(halfExtents.y), half(halfExtents.z)));
  // Bullet takes the margin out of the inner box, so the outer size stays as requested.
  box.setMargin(kMargin);
  return Sweep(box, center, orientation.Normalized(), direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                 int mask, QueryTriggers triggers) {
  if (!CheckCast("SphereCast", origin, direction, maxDistance)) return {};
  if (!std::isfinite(radius) || radius <= 0) {
    Log::Error("Physics.SphereCast: " + std::to_string(radius) + " is not a positive radius");
    return {};
  }
  btSphereShape sphere(radius);
  return Sweep(sphere, origin, Quaternion::Identity(), direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::Sweep(const btConvexShape& shape, Vector3 origin, Quaternion orientation,
                                            Vector3 direction, float maxDistance, int mask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  if (direction.SqrMagnitude() == 0 || maxDistance <= 0) return hits;
  // Must come before Overlap, which does not sync by itself.
  SyncTransforms();
  // Colliders the shape already overlaps at its start are not hits.
  const std::vector<Collider*> inside =
      Overlap(const_cast<btConvexShape&>(shape), origin, orientation, ~0, QueryTriggers::Collide);
  // Gathered with every layer and with triggers included; the caller's mask and trigger choice are
  // applied in the sweep's own filter.
  const std::unordered_set<const Collider*> skip(inside.begin(), inside.end());
  const float length = std::min(maxDistance, kFarDistance);
  const btTransform from = ToBt(origin, orientation);
  const btTransform to = ToBt(origin + direction.Normalized() * length, orientation);

  struct Collector : Query<btCollisionWorld::ConvexResultCallback> {
    using Query::Query;
    std::vector<RaycastHit>* out;
    const std::unordered_set<const Collider*>* skip;
    float length;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      Collider* c = filter.Accept(r.m_hitCollisionObject, child);
      if (c && r.m_hitFraction > 0 && !skip->count(c)) {
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The distance is how far the shape's origin has travelled at first touch, not how far
        // away the contact point is.
        out->push_back({FromBt(r.m_hitPointLocal), FromBt(n.normalized()), r.m_hitFraction * length, c});
      }
      // Returned unchanged so that Bullet does not shorten the sweep and farther colliders are
      // reported too.
      return m_closestHitFraction;
    }
  } cb({this, mask, triggers});
  cb.out = &hits;
  cb.skip = &skip;
  cb.length = length;
  bt_->world.convexSweepTest(&shape, from, to, cb, 0);
  SortHits(hits);
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int mask, QueryTriggers triggers) {
  if (!IsFinite(center) || !std::isfinite(radius) || radius <= 0) {
    Log::Error("Physics.OverlapSphere: the centre or radius " + std::to_string(radius) + " is not valid");
    return {};
  }
  SyncTransforms();
  btSphereShape sphere(radius);
  return Overlap(sphere, center, Quaternion::Identity(), mask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int mask,
                                                QueryTriggers triggers) {
  if (!IsFinite(center) || !IsFinite(halfExtents) || !IsFinite(orientation)) {
    Log::Error("Physics.OverlapBox: the box is not finite");
    return {};
  }
  SyncTransforms();
  auto half = [](float h) { return std::max(kMargin, std::abs(h)); };
  btBoxShape box(btVector3(half(halfExtents.x), half(halfExtents.y), half(halfExtents.z)));
  box.setMargin(kMargin);
  return Overlap(box, center, orientation.Normalized(), mask, triggers);
}

// Expects the caller to have synced and checked the arguments. The probe is not added to the world
// and has no user data, so child layer filtering lets it pass.
std::vector<Collider*> PhysicsWorld::Overlap(btConvexShape& shape, Vector3 center, Quaternion orientation, int mask,
                                             QueryTriggers triggers) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(ToBt(center, orientation));

  struct Collector : Query<btCollisionWorld::ContactResultCallback> {
    using Query::Query;
    const btCollisionObject* probe;
    std::vector<Collider*>* out;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
      // A positive distance is a gap, not an overlap.
      if (cp.getDistance() > 0) return 0;
      // Bullet may pass the probe on either side, so the other object and its child index are
      // picked together.
      const bool probeFirst = w0->getCollisionObject() == probe;
      Collider* c = filter.Accept(probeFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                  probeFirst ? index1 : index0);
      if (c) out->push_back(c);
      return 0;
    }
  } cb({this, mask, triggers});
  std::vector<Collider*> found;
  cb.probe = &probe;
  cb.out = &found;
  bt_->world.contactTest(&probe, cb);
  std::sort(found.begin(), found.end(), [](Collider* x, Collider* y) { return x->Id() < y->Id(); });
  // A collider is added once per contact point; sorting by id has put its repeats next to each
  // other, as std::unique needs.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace engine
