/*
 * Chooses a level order from how the player has done so far. Start-up loads the configuration and
 * creates the matching measure; finished or skipped levels then trigger DecideSegment, which acts
 * once the configured start level is reached. The chosen segment's id is stored in the player
 * preferences, and CheckLiveSegment uses it to restore the same order in a later session. A
 * decision or a restored segment ends the level subscriptions.
 */
#include "game/modes/DdaSystemManager.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/Str.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/LevelDataStore.h"
#include "game/core/Params.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnGameManager.h"
#include "game/modes/dda/DdaFailCount.h"
#include "game/modes/dda/DdaHeelCollectRatio.h"

namespace pruxa {

using engine::Log;
using engine::PlayerPrefs;

namespace {

std::string PackedConfiguration() {
  const auto* text = engine::Resources::Load<engine::TextAsset>(DdaSystemManager::Path);
  return text ? text->Text() : std::string();
}

}  // namespace

void DdaSystemManager::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Destroy(*this);
    Log::Error("This component has been destroyed");
  } else {
    Instance = this;
  }
  Initialize();
}

void DdaSystemManager::OnEnable() {
  // Dropping earlier subscriptions first keeps a repeated enable from running the decision twice
  // per level.
  UnSubscribe();
  completed_ = VurnGameManager::OnLevelComplete.Add([this] { DecideSegment(); });
  skipped_ = GameManager::OnLevelSkipped.Add([this] { DecideSegment(); });
}

void DdaSystemManager::OnDisable() { UnSubscribe(); }

void DdaSystemManager::OnDestroy() { _levelAdjuster.reset(); }

void DdaSystemManager::UnSubscribe() {
  if (completed_) VurnGameManager::OnLevelComplete.Remove(completed_);
  if (skipped_) GameManager::OnLevelSkipped.Remove(skipped_);
  // The cleared handles make a second call do nothing, which matters because several paths end
  // here.
  completed_ = {};
  skipped_ = {};
}

void DdaSystemManager::Initialize() {
  InitializeRemote();
  if (_data.systemEnable) {
    Log::Info("DDA system initialized from remote");
    InitializeAdjuster();
    return;
  }
  Log::Info("DDA system close from remote");
  // With the stored id blank, CheckLiveSegment finds no segment to restore if the system is
  // enabled again later.
  PlayerPrefs::SetString(LiveSegment, "");
  PlayerPrefs::Save();
  UnSubscribe();
}

void DdaSystemManager::InitializeRemote() {
  std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::DDA_DATA, "", true);
  // The configuration has three stages: the remote text, the packaged text if that is blank or
  // does not parse, and a default DdaData if the packaged text fails too.
  if (engine::Str::IsNullOrWhiteSpace(text)) text = PackedConfiguration();
  auto parsed = engine::JsonUtility::FromJson<DdaData>(text);
  if (!parsed) {
    Log::Error(engine::Format("Dda system manager remote initialize Error {0}", parsed.error().message));
    parsed = engine::JsonUtility::FromJson<DdaData>(PackedConfiguration());
  }
  _data = parsed ? *parsed : DdaData{};
}

void DdaSystemManager::InitializeAdjuster() {
  switch (_data.type) {
    case DdaType::FailCount: _levelAdjuster = std::make_unique<DdaFailCount>(); return;
    case DdaType::HeelCollectRatio: _levelAdjuster = std::make_unique<DdaHeelCollectRatio>(); return;
  }
  // Reported, not thrown: the game goes on without a measure.
  Log::Error(engine::Format("Specified argument was out of the range of valid values. Parameter name: type ({0})",
                            static_cast<int>(_data.type)));
}

// Returns false when the system is off, no id is stored, or the id is no longer in the
// configuration; in those cases the level list is left alone.
bool DdaSystemManager::CheckLiveSegment() {
  if (!_data.systemEnable) return false;
  const std::string live = PlayerPrefs::GetString(LiveSegment, "");
  if (engine::Str::IsNullOrWhiteSpace(live)) return false;
  for (DdaSegment& segment : _data.segmentList) {
    if (segment.id != live) continue;
    ChangeLevelList(segment.levelList);
    // A restored segment counts as the decision, so later levels must not trigger another.
    UnSubscribe();
    if (_levelAdjuster) _levelAdjuster->FinishAdjustment();
    return true;
  }
  return false;
}

void DdaSystemManager::AddHeelRatio(float ratio) {
  // Ratios are dropped under the other measure, so callers need not know which one is configured.
  if (_data.type == DdaType::HeelCollectRatio && _levelAdjuster) _levelAdjuster->AddRatio(ratio);
}

void DdaSystemManager::DecideSegment() {
  GameManager* game = GameManager::Instance.Get();
  // These returns come before the unsubscribe on purpose: a non-standard or too early level leaves
  // the decision open for a later one.
  if (!game || game->GetLevelType() != LevelType::Standard || game->GetLevelPlusOne() < _data.startLevel) return;
  UnSubscribe();
  if (!_levelAdjuster) return;
  const float p = _levelAdjuster->GetPercentage();
  Log::Info(engine::Format("DDA system percentage {0}", p));
  DdaSegment none;
  DdaSegment* chosen = nullptr;
  // The first limiter above the measure wins, so limiters should ascend. With limiters 0.3, 0.6
  // and 1, a measure of 0.45 takes the second; exactly 1 matches none, because the comparison is
  // strict.
  for (DdaSegment& segment : _data.segmentList) {
    if (p < segment.segmentLimiter) {
      chosen = &segment;
      break;
    }
  }
  if (chosen) ApplyAdjustment(*chosen);
  // The event is sent without a match too, carrying a default segment, while the level list and
  // the stored id stay as they were.
  SendFinishedEvent(chosen ? *chosen : none, p);
  _levelAdjuster->FinishAdjustment();
}

void DdaSystemManager::ApplyAdjustment(DdaSegment& segment) {
  // The id is saved before the list is swapped, so the choice is already on disk when the levels
  // are rebuilt.
  PlayerPrefs::SetString(LiveSegment, segment.id);
  PlayerPrefs::Save();
  ChangeLevelList(segment.levelList);
}

void DdaSystemManager::ChangeLevelList(std::vector<int>& segmentLevelList) {
  // The caller's list is edited in place, {1, 5} becoming {0, 4}, so a list should pass through
  // here once per loaded configuration.
  for (int& level : segmentLevelList) level -= 1;  // 1-based numbers to shipped indices
  GameManager* game = GameManager::Instance.Get();
  if (!game || !game->levelDataStore) return;
  // The store needs the new order before InitializeLevels builds from it.
  game->levelDataStore->SetupLevelList(segmentLevelList);
  game->InitializeLevels();
}

void DdaSystemManager::SendFinishedEvent(const DdaSegment& segment, float percentage) {
  Log::Info("DDA system segment id " + segment.id);
  const int level = GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 0;
  Params bag = Params::New()
                   .Set("segment", segment.id)
                   .Set("type", engine::EnumName(_data.type))
                   .Set("percentage", static_cast<double>(percentage));
  EventUtility::Event(EventName::DDA_FINISHED, level, bag);
}

void DdaSystemManager::GenerateJson() { Log::Error(engine::JsonUtility::ToJson(DdaData::GenerateData())); }

}  // namespace pruxa
