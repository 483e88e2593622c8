#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/gameplay/pickups/IInteractable.h"

namespace pruxa {

class CharacterController;

// One step of a split-road bounds change: the width, the centre's distance from the road's centre line, seconds.
class BoundTweenData {
 public:
  BoundTweenData() = default;
  BoundTweenData(float size, float offset, float duration) : size_(size), offset_(offset), duration_(duration) {}
  float Size() const { return size_; }
  float Offset() const { return offset_; }
  float Duration() const { return duration_; }

 private:
  float size_ = 4, offset_ = 0, duration_ = 0.3f;
};

// Where a road splits in two: on entry the bounds close onto the half she is in, on exit they open again.
class SplitRoadBoundsController : public engine::Component, public IInteractable, public IInteractionEndHandler {
  ENGINE_TYPE(SplitRoadBoundsController)
 public:
  BoundTweenData enterData, postEnterData, preExitData, exitData;

  // Segment x plus `offset` towards the character's side (the positive side when she is on the line).
  static float CalculateCenter(engine::Vector3 segmentPosition, engine::Vector3 characterPosition, float offset);
  static engine::Tween SetBoundsCenter(CharacterController& controller, float center, float duration);
  static engine::Tween SetBoundsSize(CharacterController& controller, float size, float duration);

  void OnInteracted(Interactor& interactor) override;
  void OnInteractionEnd(Interactor& interactor) override;
  void OnDisable() override { seq_.Kill(); }
  bool IsRunning() const { return seq_.IsActive(); }

 private:
  void Run(Interactor& interactor, const BoundTweenData& first, const BoundTweenData& second);

  engine::Sequence seq_;
};

}  // namespace pruxa
