/*
 * Notes a camera's far clip distance, shortens it and puts it back. With no camera set, each step
 * does nothing.
 */
#include "game/services/device/OptimizationCameraComponent.h"

namespace pruxa {

void OptimizationCameraComponent::RecordDefaults() {
  if (engine::Camera* camera = Camera.Get()) _defaultFarClipValue = camera->FarClipPlane();
}

void OptimizationCameraComponent::Optimize() {
  if (engine::Camera* camera = Camera.Get()) camera->SetFarClipPlane(FarClipValue);
}

// Relies on RecordDefaults having run before the first Optimize.
void OptimizationCameraComponent::ResetOptimization() {
  if (engine::Camera* camera = Camera.Get()) camera->SetFarClipPlane(_defaultFarClipValue);
}

}  // namespace pruxa
