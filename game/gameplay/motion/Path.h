#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/TransformSerializable.h"
#include "game/gameplay/pickups/ISaver.h"

namespace pruxa {

// Level data of a zipline: its connection point, start and end, in world space.
struct PathSaveData {
  TransformSerializable ConnectionPoint;
  TransformSerializable StartPoint;
  TransformSerializable EndPoint;

  void ApplyToTransforms(engine::Transform* connectionPoint, engine::Transform* start, engine::Transform* end) const;
};
ENGINE_JSON_NAMED(PathSaveData, (ConnectionPoint, "_cp"), (StartPoint, "_sp"), (EndPoint, "_ep"))

// A zipline: the straight path the character is carried along, the drawn line and its handle.
class Path : public engine::Component, public ISaver {
  ENGINE_TYPE(Path)
 public:
  static constexpr float kHandleRestDistance = 0.3f;

  engine::Ref<engine::Transform> connectionPoint;
  engine::Ref<engine::Transform> pathStart;
  engine::Ref<engine::Transform> pathEnd;
  engine::Ref<engine::Transform> zipline;
  engine::Ref<engine::Transform> ziplineEnd;
  engine::Ref<engine::Transform> ziplineHandle;

  engine::Vector3 StartPosition() const;
  engine::Vector3 EndPosition() const;
  float Length() const;
  // Along the line from the start; past either end unless clamped. A path of length 0 answers its end point.
  engine::Vector3 GetPointByDistance(float dist, bool clamped) const;
  engine::Vector3 GetPointByRatio(float ratio) const;
  void MoveHandleToDistance(float distance);
  void SetupLine();

  std::string GetData() override;
  void LoadData(const std::string& data) override;
};

}  // namespace pruxa
