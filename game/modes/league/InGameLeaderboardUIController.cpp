/*
 * Shows a small window of score lines onto a longer ranked board and animates it as the player's
 * run score climbs. ShowBoard takes the entries, finds hers and lays out the lines;
 * UpdatePlayerScore swaps her with the entry above and queues the moves. Sequences play one at a
 * time: the end of a main tween calls OnCompleteTween, which starts the next one or, with the
 * queue empty, lays the window out again or refills a vacated line. The entries must stay sorted
 * by rank, since the window and the passing both work by index.
 */
#include "game/modes/league/InGameLeaderboardUIController.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/services/PlayerInfoManager.h"
#include "game/ui/popups/ConfettiUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {
bool ByRank(const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.Rank < b.Rank; }
}  // namespace

int InGameLeaderboardUIController::GetWidth(int rank) {
  if (rank <= 1) return kWidths[0];
  if (rank == 2) return kWidths[1];
  if (rank == 3) return kWidths[2];
  return kWidths[3];
}

// Gives a position in the sorted entries, not a rank, and -1 when the board was set up without
// her.
int InGameLeaderboardUIController::UserIndex() const {
  if (!hasUser_) return -1;
  for (size_t i = 0; i < _leaderboardEntries.size(); ++i)
    if (_leaderboardEntries[i].Info.Id == PlayerInfoManager::PlayerId) return static_cast<int>(i);
  return -1;
}

void InGameLeaderboardUIController::SortEntries() {
  std::stable_sort(_leaderboardEntries.begin(), _leaderboardEntries.end(), ByRank);
}

// Without a manager an empty board is shown, which hides the lines.
void InGameLeaderboardUIController::Show() {
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  ShowBoard(league ? league->GetLeaderBoard() : std::vector<LeaderboardEntry>{});
}

void InGameLeaderboardUIController::ShowBoard(std::vector<LeaderboardEntry> board) {
  const bool like = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IS_LEADERBOARD_ICON_LIKE, true, false);
  const std::string icon = like ? "<sprite=\"icon_like\" index=0>" : "<sprite=\"trophy\" index=0>";
  for (const engine::Ref<InGameScoreLine>& ref : ScoreLines)
    if (InGameScoreLine* line = ref.Get()) {
      line->SetIcon(icon);
      line->Clean();
    }
  FashionLeagueManager* league = FashionLeagueManager::Instance.Get();
  const FashionLeagueData* active = league ? league->GetActiveFashionLeague() : nullptr;
  if (engine::Text* name = LeagueNameText.Get(); name && active) {
    // The upper-cased name is the term; a league without a translation shows that name as it stands.
    const std::string term = engine::Culture::ToUpperInvariant(active->RemoteData.name);
    const std::optional<std::string> translated = engine::Localization::GetTranslation(term);
    name->SetText(translated && !translated->empty() ? *translated : term);
  }
  // Sorting comes before the layout, which takes entry 0 as the leader. Her score at this moment
  // becomes the base to which the run's points are added.
  _leaderboardEntries = std::move(board);
  SortEntries();
  hasUser_ = false;
  _initialUserPoint = 0;
  for (const LeaderboardEntry& entry : _leaderboardEntries)
    if (entry.Info.Id == PlayerInfoManager::PlayerId) {
      hasUser_ = true;
      _initialUserPoint = entry.Score;
      break;
    }
  ClearQueue();  // a run set up again starts from a still board
  windowBehind_ = false;
  // Forgets the line she had on the previous board; UpdateList sets it again when it fills hers.
  _userScoreLine = nullptr;
  userRankShown_ = 0;
  UpdateList(false, false, true);
  UiController::Show();
}

void InGameLeaderboardUIController::UpdateList(bool withTween, bool /*updateUser*/, bool isInit) {
  const int u = UserIndex();
  const int count = static_cast<int>(_leaderboardEntries.size());
  // The leader, then her and those directly above, then those below; without her the top of the board.
  std::vector<int> shown;
  // With 5 lines, her index 10 gives entries 0, 10, 9, 8, 7, while index 2 of 6 entries gives 0,
  // 2, 1, 3, 4. Without her, u is -1 and the result is 0 to 4. The order here does not matter, as
  // SetPositionWithOrder places the lines by rank.
  if (count > 0) shown.push_back(0);
  for (int i = u; i > 0 && shown.size() < ScoreLines.size(); --i) shown.push_back(i);
  for (int i = std::max(u, 0) + 1; i < count && shown.size() < ScoreLines.size(); ++i) shown.push_back(i);
  for (size_t k = 0; k < ScoreLines.size(); ++k) {
    InGameScoreLine* line = ScoreLines[k].Get();
    if (!line) continue;
    line->SetHide(false);
    if (k >= shown.size()) {
      // A board shorter than the lines leaves the rest empty and out of sight.
      line->Clean();
      line->gameObject()->SetActive(false);
      continue;
    }
    // Lines must be active before the positions are set, because LinesByRank leaves out inactive
    // ones.
    line->gameObject()->SetActive(true);
    SetScoreLineData(*line, _leaderboardEntries[static_cast<size_t>(shown[k])], isInit);
  }
  SetPositionWithOrder(withTween);
}

void InGameLeaderboardUIController::SetScoreLineData(InGameScoreLine& line, const LeaderboardEntry& entry, bool isInit) {
  engine::Color background = engine::Color::White(), score = engine::Color::White();
  if (hasUser_ && entry.Info.Id == PlayerInfoManager::PlayerId) {
    if (UserBackgroundColor) background = UserBackgroundColor->Value;
    _userScoreLine = &line;
    // Confetti plays when she reaches rank 1, not when the board opens with her there. Remembering
    // the rank last shown keeps a refill of her line from playing it again.
    if (entry.Rank == 1 && !isInit && userRankShown_ != 1)
      if (auto* confetti = UiLocator::GetUi<ConfettiUiController>()) confetti->Play();
    userRankShown_ = entry.Rank;
  } else if (DefaultTextColor) {
    score = DefaultTextColor->Value;
  }
  line.SetData(entry.Info.Name, entry.Score, entry.Rank, background, score, entry.Info.Id);
}

std::vector<InGameScoreLine*> InGameLeaderboardUIController::LinesByRank() const {
  std::vector<InGameScoreLine*> lines;
  for (const engine::Ref<InGameScoreLine>& ref : ScoreLines)
    if (InGameScoreLine* line = ref.Get(); line && line->gameObject()->ActiveSelf()) lines.push_back(line);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const InGameScoreLine* a, const InGameScoreLine* b) { return a->IntRank < b->IntRank; });
  return lines;
}

// Gives null for an entry that is on the board but has no active line in the window.
InGameScoreLine* InGameLeaderboardUIController::LineOf(int id) const {
  for (InGameScoreLine* line : LinesByRank())
    if (line->GetId() == id) return line;
  return nullptr;
}

void InGameLeaderboardUIController::SetPositionWithOrder(bool withTween) {
  const std::vector<InGameScoreLine*> lines = LinesByRank();
  for (size_t k = 0; k < lines.size(); ++k) {
    InGameScoreLine& line = *lines[k];
    const int y = InitialScoreLineYPosition + static_cast<int>(k) * ScoreLineDistance;
    const float current = line.GetAnchoredPosition().y;
    // Far means more than one row: with rows 100 apart, going from -100 to -300 is a change of 200
    // and counts, while -100 to -200 does not. Her own line is left out of the special move below.
    const bool far = std::abs(std::abs(static_cast<float>(y)) - std::abs(current)) > std::abs(ScoreLineDistance);
    line.SetPosition(y, GetWidth(line.IntRank), withTween, withTween && far && line.GetId() != PlayerInfoManager::PlayerId);
  }
}

// The argument is the run's total so far, not a gain: base 500 and run score 120 make 620, however
// often it is called. One call passes at most one entry, so a large jump is worked off over
// several calls.
void InGameLeaderboardUIController::UpdatePlayerScore(int playerScore) {
  const int u = UserIndex();
  if (u < 0) return;
  LeaderboardEntry& user = _leaderboardEntries[static_cast<size_t>(u)];
  user.Score = playerScore + _initialUserPoint;
  if (InGameScoreLine* line = _userScoreLine.Get()) line->UpdatePoint(user.Score);
  if (u < 1) return;
  if (_leaderboardEntries[static_cast<size_t>(u - 1)].Score >= user.Score) return;  // a tie does not pass

  // Swapping the ranks and sorting again exchanges the two neighbours, so she is now at u - 1 and
  // the passed entry at u. Each keeps its own line, which is why the lines have to move.
  std::swap(_leaderboardEntries[static_cast<size_t>(u)].Rank, _leaderboardEntries[static_cast<size_t>(u - 1)].Rank);
  SortEntries();
  const LeaderboardEntry& me = _leaderboardEntries[static_cast<size_t>(u - 1)];
  const LeaderboardEntry& passed = _leaderboardEntries[static_cast<size_t>(u)];
  InGameScoreLine* mine = _userScoreLine.Get();
  if (mine) SetScoreLineData(*mine, me, false);
  InGameScoreLine* theirs = LineOf(passed.Info.Id);
  if (!mine) return;
  if (!theirs) {
    // She passed someone off the window (it fell behind a quick climb): lay it out again once the queue is idle.
    windowBehind_ = true;
    if (_manualSequenceList.empty()) CatchUp();
    return;
  }
  // Where each will stand once the moves queued before this one have played.
  const engine::Vector2 p = theirs->GetTargetPosition(), myPlace = mine->GetTargetPosition();
  SetScoreLineData(*theirs, passed, false);

  ManualSequence move;
  // A passed entry that now has rank 5 or better trades places with her in one sequence. Below
  // that, as when she climbs from 9 to 8, its line slides out first and her move follows as a
  // second sequence; the hide flag marks the line for reuse by CheckAndInsertNewRow.
  if (passed.Rank < 6) {
    move.TweensToJoin.push_back(theirs->Move(_duration, myPlace.x, myPlace.y));
    move.TweensToJoin.push_back(theirs->SetWidth(_duration, GetWidth(passed.Rank)));
  } else {
    theirs->SetHide(true);
    ManualSequence slideOut;
    slideOut.TweenToPlay = theirs->Hide(_duration);
    Append(std::move(slideOut));
  }
  move.TweenToPlay = mine->Move(_duration, p.x, p.y);
  move.TweensToJoin.push_back(mine->SetWidth(_duration, GetWidth(me.Rank)));
  Append(std::move(move));
}

void InGameLeaderboardUIController::Append(ManualSequence sequence) {
  // Without a main tween nothing would report the end and the queue would stall, so the joined
  // tweens play at once, outside it.
  if (!sequence.TweenToPlay) {
    for (engine::Tween& t : sequence.TweensToJoin) t.Play();
    return;
  }
  sequence.TweenToPlay.Pause();
  for (engine::Tween& t : sequence.TweensToJoin) t.Pause();
  // The callback holds a reference that can come up empty instead of a bare pointer, since the
  // tween may finish after the board is gone.
  const engine::Ref<InGameLeaderboardUIController> self = this;
  sequence.TweenToPlay.OnComplete([self] {
    if (InGameLeaderboardUIController* board = self.Get()) board->OnCompleteTween();
  });
  _manualSequenceList.push_back(std::move(sequence));
  // A size of one means the queue was idle. Otherwise the sequence waits until OnCompleteTween
  // reaches it.
  if (_manualSequenceList.size() == 1) CheckPlaying();
}

void InGameLeaderboardUIController::CheckPlaying() {
  if (_manualSequenceList.empty()) return;
  ManualSequence& head = _manualSequenceList.front();
  if (head.Started) return;
  head.Started = true;
  head.TweenToPlay.Play();
  for (engine::Tween& t : head.TweensToJoin) t.Play();
}

// The joined tweens are finished before the pop, which destroys the sequence holding them. A
// pending catch-up takes precedence over inserting a row, because its full layout also clears the
// hide flags.
void InGameLeaderboardUIController::OnCompleteTween() {
  if (!_manualSequenceList.empty()) {
    // Those played with it end with it, so nothing laid out after this is overwritten a frame later.
    for (engine::Tween& t : _manualSequenceList.front().TweensToJoin) t.Complete();
    _manualSequenceList.pop_front();
  }
  if (!_manualSequenceList.empty())
    CheckPlaying();
  else if (windowBehind_)
    CatchUp();
  else
    CheckAndInsertNewRow();
}

void InGameLeaderboardUIController::CatchUp() {
  windowBehind_ = false;
  SortEntries();
  UpdateList(true, false, false);
}

// Kills the tweens before dropping them, so that moves from an earlier board do not run on over
// the new layout.
void InGameLeaderboardUIController::ClearQueue() {
  for (ManualSequence& sequence : _manualSequenceList) {
    sequence.TweenToPlay.Kill();
    for (engine::Tween& t : sequence.TweensToJoin) t.Kill();
  }
  _manualSequenceList.clear();
}

// Refills one hidden line for each call. When its slide-in ends with the queue empty,
// OnCompleteTween comes back here for the next, until none is hidden.
void InGameLeaderboardUIController::CheckAndInsertNewRow() {
  const std::vector<InGameScoreLine*> lines = LinesByRank();
  InGameScoreLine* hiding = nullptr;
  int hidingCount = 0;
  for (InGameScoreLine* line : lines)
    if (line->GetHide()) {
      if (!hiding) hiding = line;
      ++hidingCount;
    }
  if (!hiding) return;
  // The entry just above the lowest of the window's climbing lines.
  const int index = UserIndex() + hidingCount - (static_cast<int>(lines.size()) - 1);
  if (index < 1 || index >= static_cast<int>(_leaderboardEntries.size())) {
    SortEntries();
    UpdateList(false, false, false);
    return;
  }
  engine::Log::Info("Adding new Leaderboard");
  ManualSequence shift;
  // Row 0 belongs to the leader and row 1 is freed for the new entry, so the other visible lines
  // move to rows 2, 3 and on. The lines are in rank order, and the loop ends at the first hidden
  // one.
  int slot = 2;
  for (InGameScoreLine* line : lines) {
    if (line->IntRank < 2) continue;
    if (line->GetHide()) break;
    engine::Tween move = line->Move(_duration, 0, static_cast<float>(InitialScoreLineYPosition + slot * ScoreLineDistance));
    if (!shift.TweenToPlay)
      shift.TweenToPlay = move;
    else
      shift.TweensToJoin.push_back(move);
    ++slot;
  }
  // Queued ahead of the slide-in, so row 1 is clear before the new entry arrives there.
  if (shift.TweenToPlay) Append(std::move(shift));
  const LeaderboardEntry& entry = _leaderboardEntries[static_cast<size_t>(index)];
  // The hidden line is reused for the new entry, and clearing its flag keeps the next call from
  // counting it again.
  SetScoreLineData(*hiding, entry, false);
  hiding->SetHide(false);
  ManualSequence slideIn;
  slideIn.TweenToPlay = hiding->ShowAt(_duration, 0, static_cast<float>(InitialScoreLineYPosition + ScoreLineDistance));
  slideIn.TweensToJoin.push_back(hiding->SetWidth(_duration, GetWidth(entry.Rank)));
  Append(std::move(slideIn));
}

}  // namespace pruxa
