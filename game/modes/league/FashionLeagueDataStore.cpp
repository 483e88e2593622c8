/*
 * Merges the league definitions, the assets and the saved progress into one list of records, and
 * moves a saved index through that list as events end. Initialize must run first; SyncLeagueState
 * then compares the finish date with the local clock and keeps the event, reports a break or
 * enters the next league. Records are merged copies, so a join or a claim is written twice: to the
 * record and, through SaveLeagueProgress, to progress_ and the prefs. With no league defined, the
 * sync and the claims do nothing.
 */
#include "game/modes/league/FashionLeagueDataStore.h"

#include <climits>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

using engine::DateTime;
using engine::Log;

namespace {

// Invariant lower case keeps the device's language from changing which ids match.
bool SameId(std::string_view a, std::string_view b) {
  return engine::Culture::ToLowerInvariant(a) == engine::Culture::ToLowerInvariant(b);
}

// The device's local clock, in whole seconds, as the league's dates are kept.
DateTime Now() { return engine::Clock::Current().LocalNow(); }
int64_t ToTimestamp(DateTime date) { return date.SecondsSinceEpoch(); }
DateTime ToDateTime(int64_t seconds) { return DateTime::FromUnixSeconds(seconds, engine::DateTimeKind::Local); }

}  // namespace

// The remote text and the packed default both pass through here, so the same limits hold for each.
// An empty league list is accepted and leaves HasData false.
std::optional<FashionLeagueRemoteDataList> FashionLeagueDataStore::ParseDefinitions(std::string_view json,
                                                                                  std::string& error) {
  auto parsed = engine::JsonUtility::FromJson<FashionLeagueRemoteDataList>(json);
  if (!parsed) {
    error = parsed.error().message;
    return std::nullopt;
  }
  // An event of no length or a board that never refreshes would divide by zero when the board is built.
  if (parsed->onDays <= 0) {
    error = "onDays must be positive";
    return std::nullopt;
  }
  for (const FashionLeagueRemoteData& league : parsed->leagues)
    if (league.generatorData.refreshCount <= 0) {
      error = "refreshCount of " + league.id + " must be positive";
      return std::nullopt;
    }
  return std::move(*parsed);
}

// The order matters: the definitions must be there before the progress is read, FillData uses the
// progress without a check, and LoadProgressIndex needs the final number of leagues to bring the
// saved index into range.
void FashionLeagueDataStore::Initialize(const FashionLeagueAssetList* assets) {
  firstUnlockLevel_ =
      RemoteConfigUtility::GetInstance().GetRemoteIntWithKey(RemoteKey::FASHION_LEAGUE_UNLOCK_LEVEL, 24, true);
  assets_ = assets;
  LoadScore();
  SetRemoteConfig();
  GetFashionLeagueFromPrefs();
  FillData();
  LoadProgressIndex();
}

void FashionLeagueDataStore::LoadScore() { score_ = VurnPrefAdapter::GetInt(ScorePref, 0); }

// Remote text wins if it parses and passes the checks; an empty or rejected one falls through to
// the packed resource. If that fails too, remote_ stays empty and the league is off.
void FashionLeagueDataStore::SetRemoteConfig() {
  remote_.reset();
  std::string error;
  const std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::FASHION_LEAGUE_DATA, "", true);
  if (!text.empty()) {
    remote_ = ParseDefinitions(text, error);
    if (!remote_) Log::Warning("FashionLeagueOrder remote definitions rejected: " + error);
  }
  Log::Info(engine::Format("FashionLeagueOrder {0}", remote_ ? engine::JsonUtility::ToJson(*remote_) : "null"));
  if (remote_) return;
  const auto* packed = engine::Resources::Load<engine::TextAsset>(DefaultPath);
  if (!packed) {
    Log::Warning("FashionLeagueOrder Parsing Failed Using Default resource missing");
    return;
  }
  remote_ = ParseDefinitions(packed->Text(), error);
  if (!remote_) Log::Warning("FashionLeagueOrder Parsing Failed Using Default " + error);
}

// Without definitions the saved progress is left untouched, so it can still be used once they are
// readable again. With them, progress that cannot be parsed counts as none and is overwritten by a
// blank list.
void FashionLeagueDataStore::GetFashionLeagueFromPrefs() {
  progress_.reset();
  if (!remote_) return;
  const std::string text = VurnPrefAdapter::GetString(ProgressPref);
  if (!text.empty()) {
    if (auto parsed = engine::JsonUtility::FromJson<FashionLeaguePrefList>(text)) progress_ = std::move(*parsed);
  }
  if (!progress_) SetPrefForFirstTime();
}

void FashionLeagueDataStore::SetPrefForFirstTime() {
  progress_ = FashionLeaguePrefList{};
  if (remote_)
    for (const FashionLeagueRemoteData& league : remote_->leagues)
      progress_->FashionLeaguePrefs.push_back({league.id, false, false});
  SaveProgressList();
}

// Joins three sources by id: the definitions decide which leagues exist and in what order, the
// progress gives the flags, the asset gives the looks. progress_ holds a value whenever remote_
// does, because GetFashionLeagueFromPrefs makes a list if it could not read one.
void FashionLeagueDataStore::FillData() {
  leagues_.clear();
  if (!remote_) return;
  for (const FashionLeagueRemoteData& remote : remote_->leagues) {
    FashionLeagueData record;
    record.RemoteData = remote;
    const FashionLeagueAsset* asset = GetFashionLeagueSo(remote.id);
    const FashionLeaguePref* pref = nullptr;
    for (const FashionLeaguePref& p : progress_->FashionLeaguePrefs)
      if (SameId(p.id, remote.id)) {
        pref = &p;
        break;
      }
    if (pref && asset) {
      record.Unlocked = pref->unlocked;
      record.Collected = pref->collected;
      record.Photo = asset->Photo.Get();
      record.SpriteColorCode = asset->SpriteColorCode;
      record.PhotoMaskOffset = asset->PhotoMaskOffset;
      record.CityTemplate = asset->CityTemplate;
      record.EnvKey = asset->EnvKey;
      record.EnvSeed = asset->EnvRandomSeed;
    } else {
      // A league the progress does not know yet, or one without its asset: grey and unplaced.
      if (pref) {
        record.Unlocked = pref->unlocked;
        record.Collected = pref->collected;
        record.EnvKey = kMissingEnvKey;
        Log::Warning("FashionLeague asset missing for " + remote.id);
      }
      if (asset) record.Photo = asset->Photo.Get();
      record.SpriteColorCode = engine::Color(0.5f, 0.5f, 0.5f, 1);
    }
    leagues_.push_back(std::move(record));
  }
}

void FashionLeagueDataStore::LoadProgressIndex() {
  const int stored = VurnPrefAdapter::GetInt(IndexPref, 0);
  const int count = static_cast<int>(leagues_.size());
  // A list that became shorter since the save must still give a valid index: 5 with 4 leagues
  // gives 1, and -1 gives (-1 + 4) % 4 = 3. With no leagues the saved number is kept as it is.
  index_ = count > 0 ? ((stored % count) + count) % count : stored;
}

DateTime FashionLeagueDataStore::FinishFrom(DateTime now) const { return ToDateTime(ToTimestamp(now) + GetOnDays()); }

// May be called repeatedly: a running event or a break keeps its finish date, which is only saved
// again. The break flag is cleared first and set anew by CheckDate alone.
void FashionLeagueDataStore::SyncLeagueState() {
  if (!HasData()) return;
  isOnBreak_ = false;
  const DateTime now = Now();
  const std::string stored = VurnPrefAdapter::GetString(FinishDatePref);
  std::optional<DateTime> parsed = stored.empty() ? std::nullopt : DateTime::ParseInvariant(stored);
  if (!stored.empty() && !parsed) Log::Warning("FashionLeague finish date unreadable, a new event starts: " + stored);
  if (!parsed) {
    finishDate_ = FinishFrom(now);
  } else {
    // The parsed date is marked as local, the same kind that Now gives, before the two are
    // compared.
    finishDate_ = parsed->WithKind(engine::DateTimeKind::Local);
    CheckDate(now);
  }
  SaveFinishDate();
}

// An event whose reward is not collected stays current however long ago it finished. Once
// collected, take finish 1000 and offDays 60: at 1030 the break is on and nextEventDate_ is 1060;
// at 1060 or later the next league starts. Its finish date counts from now, so time spent away
// does not use up the new event.
void FashionLeagueDataStore::CheckDate(DateTime now) {
  Log::Info(">> CheckDate called");
  if (!(finishDate_ <= now && IsCollected())) return;
  Log::Info(">> IsPreviousEventCompleted");
  const DateTime breakEnd = ToDateTime(ToTimestamp(finishDate_) + GetOffDays());
  if (breakEnd <= now) {
    Log::Info(">> index updated");
    finishDate_ = FinishFrom(now);
    OnEnterNewFashionLeague();
  } else {
    Log::Info(">> break time");
    nextEventDate_ = breakEnd;
    isOnBreak_ = true;
  }
}

void FashionLeagueDataStore::SaveFinishDate() {
  VurnPrefAdapter::SetString(FinishDatePref, finishDate_.ToInvariantString());
  VurnPrefAdapter::Save();
}

// Each new event starts with a score of zero, but the progress is wiped only after the last
// league: with 3 leagues, index 2 becomes 3, then 0, and the flags are cleared for another pass.
void FashionLeagueDataStore::OnEnterNewFashionLeague() {
  ++index_;
  if (index_ >= static_cast<int>(leagues_.size())) {
    index_ = 0;
    SetPrefForFirstTime();
    // The records follow the new progress at once, so the next pass through the list is joined and paid again.
    for (FashionLeagueData& league : leagues_) league.Unlocked = league.Collected = false;
  }
  VurnPrefAdapter::SetInt(IndexPref, index_);
  VurnPrefAdapter::Save();
  score_ = 0;
  VurnPrefAdapter::SetInt(ScorePref, score_);
  VurnPrefAdapter::Save();
}

// The pointer leads into leagues_, so it holds only until Initialize fills the list again. A
// change made through it reaches the record but not the prefs.
FashionLeagueData* FashionLeagueDataStore::GetActiveFashionLeague() {
  if (!HasData()) return nullptr;
  return &leagues_[static_cast<size_t>(index_)];
}

FashionLeagueData* FashionLeagueDataStore::GetNextFashionLeague() {
  if (!HasData()) return nullptr;
  const size_t next = static_cast<size_t>(index_) + 1;
  return &leagues_[next < leagues_.size() ? next : 0];
}

// Marks the league at index_ as joined; the index itself moves on only in OnEnterNewFashionLeague.
void FashionLeagueDataStore::UnlockNextLeague() {
  FashionLeagueData* league = GetActiveFashionLeague();
  if (!league) return;
  if (league->Unlocked) {
    Log::Warning("league is already unlocked.");
    return;
  }
  league->Unlocked = true;
  SaveLeagueProgress(*league, false);
}

// A second claim in the same event returns early. The flag set here is also what lets CheckDate
// close the event once its finish date has passed.
void FashionLeagueDataStore::CollectLeagueRewards() {
  FashionLeagueData* league = GetActiveFashionLeague();
  if (!league || league->Collected) return;
  league->Collected = true;
  SaveLeagueProgress(*league, true);
}

// The claim flag comes from the argument, the joined flag from the record. The record lives in
// leagues_, so growing the progress list does not move it, and entry is taken afresh from the new
// element.
void FashionLeagueDataStore::SaveLeagueProgress(const FashionLeagueData& league, bool isCollected) {
  if (!progress_) return;
  FashionLeaguePref* entry = nullptr;
  for (FashionLeaguePref& p : progress_->FashionLeaguePrefs)
    if (SameId(p.id, league.GetId())) {
      entry = &p;
      break;
    }
  // A league added to the remote list after the progress was made gets its entry now, so its claim is kept.
  if (!entry) entry = &progress_->FashionLeaguePrefs.emplace_back(FashionLeaguePref{league.GetId(), false, false});
  entry->collected = isCollected;
  entry->unlocked = league.Unlocked;
  SaveProgressList();
}

// progress_ must hold a value here: SetPrefForFirstTime has just assigned it, and
// SaveLeagueProgress returns early without one.
void FashionLeagueDataStore::SaveProgressList() {
  VurnPrefAdapter::SetString(ProgressPref, engine::JsonUtility::ToJson(*progress_));
  VurnPrefAdapter::Save();
}

// Reads the clock at the call, so it can turn true between two syncs, before CheckDate has acted
// on it.
bool FashionLeagueDataStore::IsPreviousEventCompleted() const { return finishDate_ <= Now(); }

bool FashionLeagueDataStore::IsCollected() const {
  return HasData() && leagues_[static_cast<size_t>(index_)].Collected;
}

bool FashionLeagueDataStore::IsFirstSession() const { return VurnPrefAdapter::GetInt(FirstSessionPref, 0) != 1; }

void FashionLeagueDataStore::FirstSessionCompleted() {
  VurnPrefAdapter::SetInt(FirstSessionPref, 1);
  VurnPrefAdapter::Save();
}

// Ends the event now and sets a break of 60 seconds. The break length changes in memory only, and
// the next event still waits for the reward to be collected.
void FashionLeagueDataStore::GoToFuture() {
  if (!HasData()) return;
  finishDate_ = Now();
  remote_->offDays = 60;
  SaveFinishDate();
}

void FashionLeagueDataStore::SetScore(int runScore) {
  score_ += runScore;
  VurnPrefAdapter::SetInt(ScorePref, score_);
  VurnPrefAdapter::Save();
}

// Without a saved rank the result is the largest int, which compares as worse than any real rank.
int FashionLeagueDataStore::GetPlayerRank() const { return VurnPrefAdapter::GetInt(PlayerRankPref, INT_MAX); }

void FashionLeagueDataStore::SetPlayerRank(int rank) {
  VurnPrefAdapter::SetInt(PlayerRankPref, rank);
  VurnPrefAdapter::Save();
}

int FashionLeagueDataStore::GetPlayerPassedCount() const { return VurnPrefAdapter::GetInt(PlayerPassedCountPref, 1); }

void FashionLeagueDataStore::SetPlayerPassedCount() {
  VurnPrefAdapter::SetInt(PlayerPassedCountPref, VurnPrefAdapter::GetInt(PlayerPassedCountPref, 0) + 1);
}

int FashionLeagueDataStore::GetOldScore() const { return VurnPrefAdapter::GetInt(OldScorePref, 0); }

const FashionLeagueAsset* FashionLeagueDataStore::GetFashionLeagueSo(std::string_view id) const {
  if (!assets_) return nullptr;
  for (const auto& ref : assets_->List)
    if (const FashionLeagueAsset* asset = ref.Get(); asset && SameId(asset->Id, id)) return asset;
  return nullptr;
}

engine::Sprite* FashionLeagueDataStore::GetSprite(std::string_view id) const {
  const FashionLeagueAsset* asset = GetFashionLeagueSo(id);
  return asset ? asset->Photo.Get() : nullptr;
}

int FashionLeagueDataStore::GetEnvKey(std::string_view id) const {
  const FashionLeagueAsset* asset = GetFashionLeagueSo(id);
  return asset ? asset->EnvKey : kMissingEnvKey;
}

// The pointer leads into the asset itself, so it must not be used after that asset is gone.
const engine::AssetRef<engine::Template>* FashionLeagueDataStore::GetCityTemplate(std::string_view id) const {
  const FashionLeagueAsset* asset = GetFashionLeagueSo(id);
  return asset ? &asset->CityTemplate : nullptr;
}

}  // namespace pruxa
