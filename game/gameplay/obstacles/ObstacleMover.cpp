/*
 * Drives the slider with one endless tween whose phase is turned into a position for the physics
 * body. Awake saves the inspector values before Start builds the tween, and ResetObject and
 * LoadData rebuild it only once Start has run. Each rebuild also stretches the rail to match the
 * current offset.
 */
#include "game/gameplay/obstacles/ObstacleMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/pickups/LevelData.h"

namespace pruxa {

using engine::Vector3;

void ObstacleMover::Awake() {
  if (!body) body = GetComponent<engine::Rigidbody>();
  // Saved before BuildSequence moves the rail, so ResetObject restores the rail's original
  // position. LoadData leaves this copy alone, so a later reset drops the loaded values.
  authored_ = {targetOffset, speed, rail ? rail->LocalPosition() : Vector3::Zero()};
}

void ObstacleMover::Start() {
  started_ = true;
  BuildSequence();
}

void ObstacleMover::ResetObject() {
  targetOffset = authored_.Offset;
  speed = authored_.Speed;
  if (engine::Transform* r = rail.Get()) r->SetLocalPosition(authored_.RailPos);
  if (started_) BuildSequence();
}

void ObstacleMover::BuildSequence() {
  seq_.Kill();
  if (engine::Transform* r = rail.Get()) {
    Vector3 p = r->LocalPosition();
    // The rail is centred on the path and is one unit longer than it: an offset of 6 puts it at x
    // 3 with scale 7.
    r->SetLocalPosition({targetOffset * 0.5f, p.y, p.z});
    Vector3 s = r->LocalScale();
    r->SetLocalScale({targetOffset + 1, s.y, s.z});
  }
  // Seconds for one way: offset 6 at speed 3 gives 2, so a loop lasts 4. A zero speed gives
  // infinity or NaN, and opposite signs give a negative time; the check below stops both.
  const float leg = targetOffset / speed;
  if (!std::isfinite(leg) || leg <= 0) {
    // Level data can come from remote settings: a slider that cannot move stays where it is.
    engine::Log::Error("ObstacleMover on " + gameObject()->Name() + " cannot move " + std::to_string(targetOffset) +
                       " at speed " + std::to_string(speed) + "; it stays still");
    return;
  }
  // One loop is both legs; the ends are read from the parent's pose at every update.
  seq_ = engine::Tweens::To<float>([] { return 0.0f; }, [this](float phase) { MoveTo(phase); }, 1.0f, leg * 2)
             .SetEase(engine::Ease::Linear)
             .SetLoops(-1, engine::LoopType::Restart)
             .SetTarget(*this);
}

void ObstacleMover::MoveTo(float phase) {
  engine::Rigidbody* b = body.Get();
  engine::Transform* parent = transform()->Parent();
  if (!b) return;
  const float origin = parent ? parent->Position().x : 0.0f;
  const float target = parent ? parent->TransformPoint({targetOffset, 0, 0}).x : targetOffset;
  // The first half of the phase runs out and the second runs back. With ends 0 and 6, phases 0.25
  // and 0.75 both give x 3.
  const float x = phase <= 0.5f ? engine::Mathf::Lerp(origin, target, phase * 2)
                                : engine::Mathf::Lerp(target, origin, (phase - 0.5f) * 2);
  Vector3 p = b->Position();
  b->MovePosition({x, p.y, p.z});
}

std::string ObstacleMover::GetData() {
  MovingObstacleData data{targetOffset, speed, rail ? rail->LocalPosition() : Vector3::Zero()};
  return engine::JsonUtility::ToJson(data);
}

void ObstacleMover::LoadData(const std::string& data) {
  auto d = LevelData::Read<MovingObstacleData>(data, "ObstacleMover on " + gameObject()->Name());
  targetOffset = d.Offset;
  speed = d.Speed;
  if (engine::Transform* r = rail.Get()) r->SetLocalPosition(d.RailPos);
  if (started_) BuildSequence();
}

}  // namespace pruxa
