#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace pruxa {

// The fashion-week camera poses, recorded from and applied to the camera (and this object for the plane) by
// whoever lays the scene out.
class FashionWeekCameraDataHolder : public engine::Component {
  ENGINE_TYPE(FashionWeekCameraDataHolder)
 public:
  engine::Ref<engine::Transform> Camera;
  engine::Vector3 PlaneEnvironmentPosition, PlaneEnvironmentRotation;
  engine::Vector3 OfferPosition, OfferRotation;
  engine::Vector3 MagazineCoverPosition, MagazineCoverRotation;

  void UpdateCameraOffer();
  void UpdateMagazineCameraCover();
  void UpdatePlane();
  void SetOfferCamera();
  void SetMagazineCoverCamera();
  void SetPlane();
};

// Marks the fashion-week plane environment.
class FashionPlaneController : public engine::Component {
  ENGINE_TYPE(FashionPlaneController)
};

}  // namespace pruxa
