#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/JsonRecord.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/pickups/IResetable.h"
#include "game/gameplay/pickups/ISaver.h"

namespace pruxa {

// Level data of a slider: the distance along its parent's x, the speed and the rail's local position.
struct MovingObstacleData {
  float Offset = 0;
  float Speed = 0;
  engine::Vector3 RailPos;
};
ENGINE_JSON_NAMED(MovingObstacleData, (Offset, "_o"), (Speed, "_s"), (RailPos, "_rP"))

// A slider: its physics body runs to and fro along the parent's x axis, forever.
class ObstacleMover : public engine::Component, public ISaver, public IResetable {
  ENGINE_TYPE(ObstacleMover)
 public:
  float targetOffset = 0;
  float speed = 0;
  engine::Ref<engine::Transform> rail;  // the visible rail, optional
  engine::Ref<engine::Rigidbody> body;  // found on this object when unset

  void Awake() override;
  void Start() override;
  // A reused slider starts over from its new pose.
  void ResetObject() override;
  std::string GetData() override;
  void LoadData(const std::string& data) override;

  bool IsMoving() const { return seq_.IsActive(); }

 private:
  void BuildSequence();
  void MoveTo(float phase);

  MovingObstacleData authored_;
  engine::Tween seq_;
  bool started_ = false;
};

}  // namespace pruxa
