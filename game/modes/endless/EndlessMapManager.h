#pragma once
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/economy/UserActiveGameState.h"
#include "game/modes/endless/Difficulty.h"
#include "game/modes/endless/DifficultySegments.h"
#include "game/modes/endless/EndlessSegment.h"
#include "game/modes/endless/SerializedSegment.h"

namespace engine {
struct Template;
class Transform;
}  // namespace engine

namespace pruxa::endless {

// The endless run's runway: five slots of pooled segments under "EndlessMap"; once she is far enough past the
// first, it goes back to the pools and is laid again at the far end from the current difficulty's list.
class EndlessMapManager : public engine::Component {
  ENGINE_TYPE(EndlessMapManager)
 public:
  static constexpr const char* kMapName = "EndlessMap";
  static constexpr float kRecycleMargin = 5;

  // Editor data.
  const engine::Template* EndlessCheckpoint = nullptr;
  Difficulty _remoteSpawnDifficulty = Difficulty::Hard;
  std::vector<engine::ResRef<SerializedSegment>> _startingSegments;
  std::vector<DifficultySegments> _segments;

  void Update() override;

  void InitializeEndlessMap(int defaultSegmentCount, const UserActiveGameState& state);
  void ResetEndlessMap();
  void LoopLevel();
  void AddNewSegmentWithSlot(engine::Transform& parent, const SerializedSegment* segment);
  void AddSegment(EndlessSegment& segment, const SerializedSegment* newSegment);
  void UpdateLoopDistance();
  const SerializedSegment* GetSegmentByDifficulty();
  void ReadRemoteSpawnDifficulty();

  EndlessSegment* CurrentSegment() { return segmentSlots_.empty() ? nullptr : &segmentSlots_.front(); }
  const std::vector<EndlessSegment>& Slots() const { return segmentSlots_; }
  engine::Transform* MapRoot() const { return grandParent_.Get(); }
  engine::Vector3 PositionOffset() const { return positionOffset_; }
  float RecycleLine() const { return currentSegmentEndPosition_ + kRecycleMargin; }
  bool IsActive() const { return isActive_; }
  bool IsHardSpawned() const { return isHardSpawned_; }

 private:
  std::vector<EndlessSegment> segmentSlots_;
  engine::Vector3 positionOffset_;
  float currentSegmentEndPosition_ = 0;
  bool isActive_ = false;
  bool isHardSpawned_ = false;
  engine::Ref<engine::Transform> grandParent_;
  UserActiveGameState state_;
};

}  // namespace pruxa::endless
