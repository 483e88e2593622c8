/*
 * Lays the endless runway and keeps it ahead of the runner by reusing its slots.
 * InitializeEndlessMap lays the first slots from the starting segments; Update then watches her z,
 * and LoopLevel empties the front slot and lays it again at positionOffset_, the running end of
 * the runway. What is laid depends on DifficultyManager's value at that moment, so a raised
 * difficulty shows first at the far end. ResetEndlessMap must run before the next initialization,
 * as it takes the runway end back to zero.
 */
#include "game/modes/endless/EndlessMapManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/endless/DifficultyManager.h"

namespace pruxa::endless {

namespace {

engine::SubtractiveRandom Generator() {
  if (EndlessManager* manager = EndlessManager::Instance.Get()) return manager->GetRandomGenerator();
  return engine::SubtractiveRandom::Fresh();
}

}  // namespace

SerializedSegment* DifficultySegments::GetRandomSegment() const {
  // The generator is taken before the empty check, so a draw from an empty list uses up a seed
  // too.
  engine::SubtractiveRandom random = Generator();
  if (_segments.empty()) return nullptr;
  return _segments[static_cast<size_t>(random.Next(0, static_cast<int32_t>(_segments.size())))].Get();
}

void EndlessMapManager::ReadRemoteSpawnDifficulty() {
  const std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(
      RemoteKey::FASHION_LEAGUE_SPAWN_DIFFICULTY, engine::EnumName(_remoteSpawnDifficulty), true);
  // A text that names no difficulty leaves the current value, which was also the default passed
  // above.
  if (auto parsed = engine::EnumParse<Difficulty>(text, true)) _remoteSpawnDifficulty = *parsed;
}

void EndlessMapManager::InitializeEndlessMap(int defaultSegmentCount, const UserActiveGameState& state) {
  // The state is stored before any slot is laid because AddSegment hands it on to dress the pooled
  // objects.
  state_ = state;
  ReadRemoteSpawnDifficulty();
  grandParent_ = engine::GameObject::Create(kMapName)->transform();
  if (MapManager* map = MapManager::Instance.Get()) map->UpdateCurrentMap(grandParent_.Get());
  segmentSlots_.reserve(static_cast<size_t>(std::max(defaultSegmentCount, 0)));
  for (int i = 0; i < defaultSegmentCount; ++i) {
    engine::SubtractiveRandom random = Generator();
    const SerializedSegment* segment = nullptr;
    if (!_startingSegments.empty()) {
      // The first slot takes the first starting segment, so the opening stretch is the same in
      // each run; the later slots are drawn at random.
      const size_t index =
          i == 0 ? 0 : static_cast<size_t>(random.Next(0, static_cast<int32_t>(_startingSegments.size())));
      segment = _startingSegments[index].Get();
    }
    engine::GameObject* slot = engine::GameObject::Create(engine::Format("Segment_{0}", i), grandParent_.Get());
    AddNewSegmentWithSlot(*slot->transform(), segment);
  }
  UpdateLoopDistance();
  isActive_ = true;
  MapManager::InitializeMapHeels(*grandParent_, state_);
  isHardSpawned_ = false;
}

void EndlessMapManager::AddNewSegmentWithSlot(engine::Transform& parent, const SerializedSegment* segment) {
  EndlessSegment slot(parent);
  AddSegment(slot, segment);
}

void EndlessMapManager::AddSegment(EndlessSegment& segment, const SerializedSegment* newSegment) {
  // The objects are placed relative to the slot, so they move with it when its position is set
  // next. A null segment leaves the slot empty and the runway end where it was.
  if (newSegment) segment.SetSegment(newSegment->Objects, state_);
  if (engine::Transform* parent = segment.Parent()) parent->SetPosition(positionOffset_);
  // The gate stands at the start of the first segment laid at the remote difficulty, so this must
  // come before the offset moves on. The flag then holds back further gates until
  // InitializeEndlessMap clears it.
  if (!isHardSpawned_ && _remoteSpawnDifficulty == DifficultyManager::CurrentDifficulty) {
    if (EndlessCheckpoint && grandParent_)
      engine::Instantiate(*EndlessCheckpoint, positionOffset_, engine::Quaternion::Identity(), grandParent_.Get());
    isHardSpawned_ = true;
  }
  // With the end at z 60 and an EndOffset of z 30, this slot starts at 60 and the next one at 90.
  if (newSegment) positionOffset_ += newSegment->EndOffset;
  segmentSlots_.push_back(std::move(segment));
}

void EndlessMapManager::UpdateLoopDistance() {
  // The second slot's start plus the margin: the first goes once she is twice the margin past that start.
  if (segmentSlots_.size() < 2 || !segmentSlots_[1].Parent()) return;
  // Update adds the margin once more: a second slot starting at z 30 gives 35 here, and the first
  // slot is recycled once she is past 40.
  currentSegmentEndPosition_ = segmentSlots_[1].Parent()->Position().z + kRecycleMargin;
}

void EndlessMapManager::Update() {
  if (!isActive_) return;
  CharacterManager* characters = CharacterManager::Instance.Get();
  CharacterController* character = characters ? characters->CurrentCharacter() : nullptr;
  if (character && character->Position().z > currentSegmentEndPosition_ + kRecycleMargin) LoopLevel();
}

void EndlessMapManager::LoopLevel() {
  if (segmentSlots_.empty()) return;
  EndlessSegment freed = std::move(segmentSlots_.front());
  segmentSlots_.erase(segmentSlots_.begin());
  freed.FreeSegment();
  // With the front slot gone, index 1 is the former third slot. For slots starting at 0, 30 and
  // 60, the line now follows the one at 60 instead of 30.
  UpdateLoopDistance();
  AddSegment(freed, GetSegmentByDifficulty());
}

const SerializedSegment* EndlessMapManager::GetSegmentByDifficulty() {
  const Difficulty current = DifficultyManager::CurrentDifficulty;
  for (const DifficultySegments& list : _segments)
    if (list.GetDifficulty() == current) return list.GetRandomSegment();
  engine::Log::Info(engine::Format("Segments with {0} Difficulty does not exist!", engine::EnumName(current)));
  // A difficulty without a list falls back to the last list in the table; null comes back if there
  // are no lists or the chosen one is empty.
  return _segments.empty() ? nullptr : _segments.back().GetRandomSegment();
}

void EndlessMapManager::ResetEndlessMap() {
  if (!isActive_) return;
  isActive_ = false;
  // The slots are dropped without FreeSegment: the pools are destroyed here, so their objects are
  // not handed back one by one.
  if (SerializedObjectPoolManager* pools = SerializedObjectPoolManager::Instance.Get()) pools->DestroyPool();
  for (EndlessSegment& slot : segmentSlots_)
    if (engine::Transform* parent = slot.Parent()) engine::Destroy(*parent->gameObject());
  segmentSlots_.clear();
  if (engine::Transform* root = grandParent_.Get()) engine::Destroy(*root->gameObject());
  grandParent_ = nullptr;
  positionOffset_ = engine::Vector3::Zero();
}

}  // namespace pruxa::endless
