#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_TYPE(BoxCollider)
 public:
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size);  // every side finite and positive, else refused with an error

 protected:
  std::unique_ptr<btConvexShape> MakeShape(Vector3 lossyScale) const override;

 private:
  Vector3 size_ = Vector3::One();
};

}  // namespace engine
