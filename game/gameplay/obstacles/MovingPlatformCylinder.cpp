/*
 * Turns a cylinder, and optionally a second object, by a fixed angle per physics step. Start
 * converts the chosen side into a sign, and each step multiplies that sign by the speed. For a
 * half tour the summed angle is checked before turning, and the sign and speed change at either
 * end of the swing.
 */
#include "game/gameplay/obstacles/MovingPlatformCylinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

namespace pruxa {

void MovingPlatformCylinder::Start() { SetRotationSide(); }

void MovingPlatformCylinder::SetRotationSide() {
  // Set first, so calling this again with a known side frees a cylinder that an unknown one had
  // stopped.
  canTurn_ = true;
  switch (rotationSide) {
    case MovingRotation::Right:
      rotationValue_ = 1;
      break;
    case MovingRotation::Left:
      rotationValue_ = -1;
      break;
    case MovingRotation::HalfTour:
      // The first swing heads for the limit: an angle of -90 starts to the left, 90 to the right.
      rotationValue_ = HalfTourAngle < 0 ? -1.0f : 1.0f;
      rotationSideCache_ = HalfTourAngle < 0 ? MovingRotation::Left : MovingRotation::Right;
      break;
    default:
      // The side can come from remote level data: an unknown one leaves the cylinder still.
      canTurn_ = false;
      engine::Log::Error("MovingPlatformCylinder on " + gameObject()->Name() + ": rotation side " +
                         std::to_string(static_cast<int>(rotationSide)) + " is out of range; it stays still");
      break;
  }
}

void MovingPlatformCylinder::FixedUpdate() { Turn(); }

void MovingPlatformCylinder::Turn() {
  if (!canTurn_) return;
  if (rotationSide == MovingRotation::HalfTour) HandleHalfTour();
  const float step = engine::Time::FixedDeltaTime() * degreePerSecond * rotationValue_;
  if (engine::Transform* t = CylinderTransform.Get()) t->Rotate(engine::Vector3::Up(), step);
  if (engine::Transform* t = ExtraRotateObject.Get()) t->Rotate(engine::Vector3::Up(), step);
  // Sums the signed steps instead of reading the transform, so the angle doesn't wrap at 360. At
  // 25 degrees per second and a 0.02 s step, each adds 0.5.
  halfTourCache_ += step;
}

// For an angle of 90 the swing goes right until the sum passes 90, returns left at
// RotationSpeeds.y until it drops below 0, then goes right again at RotationSpeeds.x; -90 mirrors
// this. The tests are strict and come before the step, so each end is overshot slightly. An angle
// of 0 matches no branch and keeps turning right.
void MovingPlatformCylinder::HandleHalfTour() {
  const float a = HalfTourAngle;
  const float c = halfTourCache_;
  if (a > 0 && rotationSideCache_ == MovingRotation::Right && c > a) {
    rotationSideCache_ = MovingRotation::Left;
    rotationValue_ = -1;
    degreePerSecond = RotationSpeeds.y;
  } else if (a < 0 && rotationSideCache_ == MovingRotation::Right && c > 0) {
    rotationSideCache_ = MovingRotation::Left;
    rotationValue_ = -1;
    degreePerSecond = RotationSpeeds.x;
  }
  // A turn made just above can't be undone here: it leaves the sum beyond one end, while this
  // block needs it beyond the other.
  if (a < 0 && rotationSideCache_ == MovingRotation::Left && halfTourCache_ < a) {
    rotationSideCache_ = MovingRotation::Right;
    rotationValue_ = 1;
    degreePerSecond = RotationSpeeds.y;
  } else if (a > 0 && rotationSideCache_ == MovingRotation::Left && halfTourCache_ < 0) {
    rotationSideCache_ = MovingRotation::Right;
    rotationValue_ = 1;
    degreePerSecond = RotationSpeeds.x;
  }
}

}  // namespace pruxa
