#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/JsonRecord.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/gameplay/pickups/IResetable.h"
#include "game/gameplay/pickups/ISaver.h"
#include "game/gameplay/camera/NewCameraConfig.h"

namespace pruxa {

// Level data of a jump ramp: the landing target's local position and the extra apex height.
struct JumpData {
  engine::Vector3 p;
  float y = 0;
};
ENGINE_JSON(JumpData, p, y)

// The ballistic arc from a base to a target under the ramp's gravity.
struct JumpArc {
  float height = 0;    // apex above the base
  float speed = 0;     // take-off speed
  float upTime = 0;
  float downTime = 0;
  float flightTime = 0;
  bool valid = false;  // a positive height and a positive, finite flight time

  static JumpArc Between(engine::Vector3 base, engine::Vector3 target, float yOffset, float gravity);
};

// A jump ramp: throws the character in an arc to its landing target, switching the camera for the flight.
class Jumper : public engine::Component, public IInteractable, public ISaver, public IResetable {
  ENGINE_TYPE(Jumper)
 public:
  static constexpr float Gravity = 10;

  engine::Ref<engine::Transform> TargetObject;
  std::vector<engine::Ref<engine::Animation>> JumpAnimations;
  float YOffset = 5;
  engine::Vector3 TargetOffset;
  engine::Ref<NewCameraConfig> DefaultCameraConfig;
  engine::Ref<NewCameraConfig> JumperCameraConfig;
  float TimeThreshold = 3;
  float TriggerDelay = 0.1f;

  void OnInteracted(Interactor& interactor) override;
  void ThrowCharacter(Interactor& interactor, engine::Rigidbody& body, engine::Vector3 target, engine::Vector3 base);
  void SetRigActivity(bool isActive);
  void SetCameraConfig(Interactor& interactor);
  void FinishFlight(Interactor& interactor, float speedCache);
  // A reused ramp caches the speed of its new level's first jump.
  void ResetObject() override { forwardSpeed_ = 0; }
  std::string GetData() override;
  void LoadData(const std::string& data) override;

  float CachedForwardSpeed() const { return forwardSpeed_; }

 private:
  engine::Ref<engine::Transform> character_;
  float forwardSpeed_ = 0;
};

}  // namespace pruxa
