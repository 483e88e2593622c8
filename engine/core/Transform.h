#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale in a parent hierarchy. Left-handed, Y up, Z forward; Euler angles in degrees
// applied Z, X, then Y.
class Transform : public Component {
  ENGINE_TYPE(Transform)
  Transform() = default;
  Transform(const Transform& o);

  Vector3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  // Product of the scales up the chain (rotation skew ignored).
  Vector3 LossyScale() const;

  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  void SetForward(Vector3 f);

  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // throws ArgumentOutOfRange
  std::vector<Transform*> Children() const { return children_; }  // snapshot
  // A direct child's name or an "a/b" path; inactive children included.
  Transform* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const;
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 InverseTransformDirection(Vector3 d) const;
  Vector3 InverseTransformVector(Vector3 v) const;

  void Translate(Vector3 v, Space space = Space::Self);
  void Rotate(Vector3 euler, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void LookAt(Vector3 point, Vector3 up = Vector3::Up());
  void LookAt(const Transform& target, Vector3 up = Vector3::Up()) { LookAt(target.Position(), up); }

  // Bumped by every write to this transform or any ancestor; physics and UI compare it to notice moves.
  uint64_t Version() const;

 protected:
  Vector3 localPosition_ = Vector3::Zero();
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();
  void Touch();

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  void AttachTo(Transform* parent, int index = -1);

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;
};

}  // namespace engine
