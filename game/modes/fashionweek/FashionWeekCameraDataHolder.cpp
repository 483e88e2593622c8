/*
 * Copies poses in both directions between live transforms and stored pairs of position and Euler
 * angles. The offer and cover poses go through the Camera reference, the plane pose through this
 * object's own transform. Applying a pose before recording one moves the transform to whatever the
 * fields hold.
 */
#include "game/modes/fashionweek/FashionWeekCameraDataHolder.h"

#include "engine/math/Quaternion.h"

namespace pruxa {

namespace {
// A null transform leaves the stored pose as it was, so an unset Camera cannot wipe a recorded
// one.
void Record(const engine::Transform* t, engine::Vector3& position, engine::Vector3& rotation) {
  if (!t) return;
  position = t->Position();
  rotation = t->Rotation().EulerAngles();
}
void Apply(engine::Transform* t, engine::Vector3 position, engine::Vector3 rotation) {
  if (!t) return;
  t->SetPosition(position);
  t->SetRotation(engine::Quaternion::Euler(rotation));
}
}  // namespace

void FashionWeekCameraDataHolder::UpdateCameraOffer() { Record(Camera.Get(), OfferPosition, OfferRotation); }
void FashionWeekCameraDataHolder::UpdateMagazineCameraCover() {
  Record(Camera.Get(), MagazineCoverPosition, MagazineCoverRotation);
}
void FashionWeekCameraDataHolder::UpdatePlane() {
  Record(transform(), PlaneEnvironmentPosition, PlaneEnvironmentRotation);
}
void FashionWeekCameraDataHolder::SetOfferCamera() { Apply(Camera.Get(), OfferPosition, OfferRotation); }
void FashionWeekCameraDataHolder::SetMagazineCoverCamera() {
  Apply(Camera.Get(), MagazineCoverPosition, MagazineCoverRotation);
}
void FashionWeekCameraDataHolder::SetPlane() { Apply(transform(), PlaneEnvironmentPosition, PlaneEnvironmentRotation); }

}  // namespace pruxa
