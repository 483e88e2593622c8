/*
 * Places points along a straight zipline and keeps its drawn line and handle in step with the end
 * transforms. Positions are computed from those transforms on every call, so moving an end takes
 * effect at once for the path, while the drawn line follows only when SetupLine runs. Saving and
 * loading go through PathSaveData.
 */
#include "game/gameplay/motion/Path.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/storage/JsonUtility.h"
#include "game/gameplay/pickups/LevelData.h"

namespace pruxa {

using engine::Vector3;

void PathSaveData::ApplyToTransforms(engine::Transform* cp, engine::Transform* start, engine::Transform* end) const {
  // The connection point goes first: should the start or end be its child, moving it would shift
  // them, and their own world placement afterwards corrects that.
  if (cp) ConnectionPoint.Apply(*cp, Space::World);
  if (start) StartPoint.Apply(*start, Space::World);
  if (end) EndPoint.Apply(*end, Space::World);
}

Vector3 Path::StartPosition() const { return pathStart ? pathStart->Position() : transform()->Position(); }
Vector3 Path::EndPosition() const { return pathEnd ? pathEnd->Position() : transform()->Position(); }
float Path::Length() const { return Vector3::Distance(StartPosition(), EndPosition()); }

Vector3 Path::GetPointByDistance(float dist, bool clamped) const {
  const float length = Length();
  // Guards the division below; written as a negation, it also catches a NaN length.
  if (!(length > 0)) return EndPosition();
  // On a path of length 20, a distance of 25 gives 1.25, a point 5 units past the end, or the end
  // itself when clamped.
  float ratio = dist / length;
  if (clamped) ratio = engine::Mathf::Clamp01(ratio);
  return GetPointByRatio(ratio);
}

Vector3 Path::GetPointByRatio(float ratio) const {
  const Vector3 start = StartPosition();
  return start + (EndPosition() - start) * ratio;
}

void Path::MoveHandleToDistance(float distance) {
  if (ziplineHandle) ziplineHandle->SetPosition(GetPointByDistance(distance, true));
}

void Path::SetupLine() {
  if (zipline && ziplineEnd) {
    // LookAt points the z axis at the end, so the z scale alone stretches the line over the
    // distance.
    zipline->LookAt(*ziplineEnd);
    zipline->SetLocalScale({1, 1, Vector3::Distance(zipline->Position(), ziplineEnd->Position())});
  }
  MoveHandleToDistance(kHandleRestDistance);
}

std::string Path::GetData() {
  PathSaveData d;
  if (connectionPoint) d.ConnectionPoint = TransformSerializable(*connectionPoint);
  if (pathStart) d.StartPoint = TransformSerializable(*pathStart);
  if (pathEnd) d.EndPoint = TransformSerializable(*pathEnd);
  return engine::JsonUtility::ToJson(d);
}

void Path::LoadData(const std::string& data) {
  const auto d = LevelData::Read<PathSaveData>(data, "Path on " + gameObject()->Name());
  d.ApplyToTransforms(connectionPoint.Get(), pathStart.Get(), pathEnd.Get());
  // Has to follow the transforms' update, because the line and handle are laid out from their
  // positions.
  SetupLine();
}

}  // namespace pruxa
