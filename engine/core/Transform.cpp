/*
 * Stores each pose relative to the parent and works out world values on demand by walking the
 * parent chain, so moving a parent needs no update of its children. World setters convert their
 * input into the parent's space and go through the local setters, which stamp a new version. An
 * object is listed either in its parent's children or in its scene's roots, and detaching and
 * attaching keep parent_ in step with those lists. Reparenting builds on that pair, then brings
 * persistence, active state and component notifications up to date, in that order.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Shared by all transforms, so a new stamp is higher than every earlier one.
uint64_t g_version = 0;

Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero scale has flattened that axis and cannot be undone, so the inverse gives 0 instead of
// infinity or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
Vector3 Div(Vector3 a, Vector3 b) { return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)}; }
}  // namespace

// Takes over the local pose alone; the source's parent, children and version are not copied, so a
// copy has to be attached separately.
Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

void Transform::Touch() { version_ = ++g_version; }

// Takes the newest stamp among this transform and its ancestors: with its own at 5 and a parent
// just moved at 9, it returns 9. Counters kept per object would fail here, as a parent going from
// 2 to 3 would stay hidden behind the 5.
uint64_t Transform::Version() const {
  uint64_t v = version_;
  for (Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
  return v;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
  // Normalising keeps rounding errors from building up over repeated rotations.
  localRotation_ = q.Normalized();
  Touch();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Touch();
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }
void Transform::SetRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse goes on the left to solve for
  // local.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}
// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
Vector3 Transform::LossyScale() const { return parent_ ? Mul(parent_->LossyScale(), localScale_) : localScale_; }

void Transform::SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f, Vector3::Up())); }

// Scales, rotates, then offsets, and repeats this in each ancestor. With position (1,0,0), scale 2
// and no rotation, the point (3,0,0) becomes (7,0,0).
Vector3 Transform::TransformPoint(Vector3 p) const {
  Vector3 local = localPosition_ + localRotation_ * Mul(localScale_, p);
  return parent_ ? parent_->TransformPoint(local) : local;
}
// Applies rotation alone, so the length is kept, whereas TransformVector also scales; neither adds
// the position.
Vector3 Transform::TransformDirection(Vector3 d) const { return Rotation() * d; }
Vector3 Transform::TransformVector(Vector3 v) const {
  Vector3 local = localRotation_ * Mul(localScale_, v);
  return parent_ ? parent_->TransformVector(local) : local;
}
// Undoes TransformPoint in reverse: ancestors first, starting at the root, then offset, rotation
// and scale. The (7,0,0) above returns to (3,0,0).
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return Div(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
Vector3 Transform::InverseTransformVector(Vector3 v) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return Div(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(Vector3 v, Space space) {
  // The step is turned into world space by rotation alone, so scale does not stretch the distance
  // moved.
  if (space == Space::Self)
    SetPosition(Position() + TransformDirection(v));
  else
    SetPosition(Position() + v);
}

// The side of the product picks the axes: multiplying on the right turns about the object's own
// axes, on the left about the world's.
void Transform::Rotate(Vector3 euler, Space space) {
  Quaternion r = Quaternion::Euler(euler);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * Rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
  else
    SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  Vector3 f = point - Position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
  if (f.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(f, up));
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size()))
    throw ArgumentOutOfRange("Transform child out of bounds: " + std::to_string(index));
  return children_[index];
}

// Follows one name per slash-separated segment, so "Arm/Hand" looks for Arm among the children,
// then Hand among Arm's. The first live match is final: if two children are called Arm, the second
// is not tried when the first has no Hand. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (!c->gameObject()->IsPendingDestroy() && c->gameObject()->Name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

// Counts siblings pending destruction too, so an index can differ from the position in
// Scene::RootObjects(). Roots need a temporary list because the scene stores GameObjects, not
// Transforms.
int Transform::SiblingIndex() const {
  const std::vector<Transform*>* list = nullptr;
  std::vector<Transform*> roots;
  if (parent_) {
    list = &parent_->children_;
  } else {
    for (GameObject* g : gameObject()->scene()->Roots()) roots.push_back(g->transform());
    list = &roots;
  }
  auto it = std::find(list->begin(), list->end(), this);
  return it == list->end() ? -1 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [&](auto& list, auto item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, when the list is one shorter: of three siblings, index 2 or more
    // puts the item last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
  };
  if (parent_)
    move(parent_->children_, this);
  else
    move(gameObject()->scene()->roots_, gameObject());
  Touch();
}

// The huge index relies on the clamp in SetSiblingIndex to land at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// Leaves the object in neither list, so an AttachTo has to follow if it is to stay in the
// hierarchy.
void Transform::DetachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else {
    std::erase(gameObject()->scene()->roots_, gameObject());
  }
}

void Transform::AttachTo(Transform* parent, int index) {
  if (parent) {
    parent_ = parent;
    // A negative or too large index appends; for a root the index is ignored.
    if (index < 0 || index > static_cast<int>(parent->children_.size()))
      parent->children_.push_back(this);
    else
      parent->children_.insert(parent->children_.begin() + index, this);
    // Persistence is taken from a new parent, while an object that becomes a root keeps the flag
    // it had.
    gameObject()->persistent_ = parent->gameObject()->persistent_;
  } else {
    parent_ = nullptr;
    gameObject()->scene()->roots_.push_back(gameObject());
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf also counts the transform itself, so self-parenting is refused here too. A cycle
  // would make every walk up the parents endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Cannot make an object a child of its own descendant", gameObject()->Name());
    return;
  }
  // World values must be read before detaching, because they are computed through the old parent.
  Vector3 pos = Position();
  Quaternion rot = Rotation();
  Vector3 lossy = LossyScale();
  DetachFromParent();
  AttachTo(parent);
  // Re-expresses the saved world pose under the new parent: world position (12,0,0) under an
  // unrotated, unscaled parent at (10,0,0) becomes local (2,0,0). Otherwise the local values stay
  // and the object moves in the world.
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(pos) : pos;
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->Rotation()) * rot).Normalized() : rot;
    localScale_ = parent_ ? Div(lossy, parent_->LossyScale()) : lossy;
  }
  Touch();
  GameObject& go = *gameObject();
  // Propagate persistence to the whole subtree.
  std::function<void(Transform&)> persist = [&](Transform& t) {
    t.gameObject()->persistent_ = go.persistent_;
    for (Transform* c : t.children_) persist(*c);
  };
  persist(*this);
  bool parentActive = !parent_ || parent_->gameObject()->ActiveInHierarchy();
  bool now = go.ActiveSelf() && parentActive;
  if (now != go.ActiveInHierarchy()) {
    // Skips children that are switched off themselves, since they and everything below them stay
    // inactive whatever happens above.
    std::function<void(GameObject&)> set = [&](GameObject& g) {
      g.SetActiveInHierarchy(now);
      for (Transform* c : g.transform()->children_)
        if (c->gameObject()->ActiveSelf()) set(*c->gameObject());
    };
    set(go);
    // The World is told only after the flags of the whole subtree are set, so it does not meet a
    // half-updated tree.
    if (now)
      go.world().AwakenTree(go);
    else
      go.world().Deactivated(go);
  }
  // Comes last, so components are notified once parent, pose, persistence and active state are
  // settled; each parent hears before its children.
  std::function<void(Transform&)> notify = [&](Transform& t) {
    for (auto& c : t.gameObject()->Components())
      if (!c->IsPendingDestroy()) c->OnTransformParentChanged();
    for (Transform* ch : t.children_) notify(*ch);
  };
  notify(*this);
}

}  // namespace engine
