/*
 * Feeds a recycling list with board rows, as a mini board or in full, and marks the player's own
 * row. Initialize stores the board, builds the row data and reloads the list, which gets its rows
 * through CellCount, CellSize and GetCellView. With the remote animation flag on, GetCellView also
 * colours and pulses rows and shows or hides the pinned user row. AnimateInSequence works on data
 * that Initialize has filled: it slides a copy of a row from one index to another, scrolling first
 * when the target has no cell.
 */
#include "game/modes/league/LeaderboardScroller.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/league/FashionLeagueDataStore.h"
#include "game/modes/league/LeaderboardUiController.h"
#include "game/services/Audio.h"
#include "game/services/PlayerInfoManager.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void LeaderboardScroller::Awake() {
  // Read once here; with the flag off, GetCellView returns rows as SetData left them and does not
  // touch the pinned row.
  _animate = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::LEAGUE_LEADERBOARD_ANIMATION, false, true);
}

void LeaderboardScroller::OnDestroy() {
  // The list holds this object as its source, so it must let go before the object is gone. The
  // sliding copy is parented to the list, not to this object, and is destroyed by hand.
  if (engine::RecyclingList* list = Scroller.Get()) list->ClearSource();
  if (_spawnedRow) engine::Destroy(*_spawnedRow->gameObject());
}

// With four sprites, indices 0 to 2 get their own sprite on white, and index 3 and beyond share
// the last one in the default colour. The index is 0-based and must not be negative.
LeaderboardScroller::RankClass LeaderboardScroller::RankBackground(int index) const {
  const int count = static_cast<int>(RankBackgroundList.size());
  if (count == 0) return {{}, RankBackgroundDefaultColor};
  if (index < count - 1) return {RankBackgroundList[static_cast<size_t>(index)], engine::Color::White()};
  return {RankBackgroundList.back(), RankBackgroundDefaultColor};
}

void LeaderboardScroller::Initialize(bool miniBoard, const LeaderboardEntry& user,
                                     const std::vector<LeaderboardEntry>& board, const std::vector<Bundle>& rewards) {
  engine::RecyclingList* list = Scroller.Get();
  // Initialize may run again for a new board, but the source, the visibility handler, the title
  // and the icon are set up only the first time.
  if (!_isInitialized) {
    _isInitialized = true;
    if (list) {
      list->SetSource(this);
      list->CellViewVisibilityChanged.Add(this, &LeaderboardScroller::OnCellVisibility);
    }
    if (engine::Text* title = ScoreTitleText.Get()) {
      if (auto* term = title->gameObject()->GetComponent<engine::Localize>())
        term->SetTerm("FANS");
      else
        title->SetText(engine::Localization::GetTranslation("FANS").value_or("FANS"));
    }
    const bool like = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IS_LEADERBOARD_ICON_LIKE, true, false);
    _iconData = like ? "<sprite=\"icon_like\" index=0>" : "<sprite=\"trophy\" index=0>";
  }
  // The rank that decides about the pinned row comes from the stored preference, not from the user
  // entry passed in, so it has to be saved before this call.
  _playerRank = VurnPrefAdapter::GetInt(FashionLeagueDataStore::PlayerRankPref, 0);
  _isMiniBoard = miniBoard;
  _dataLeaderboard.clear();
  user_ = user;
  board_ = board;
  rewards_ = rewards;
  if (list && list->scrollRect()) list->scrollRect()->SetEnabled(!miniBoard);

  if (engine::Button* button = SelfButton.Get()) {
    // Without clearing, each further Initialize would add another handler and one tap would open
    // the full board several times.
    button->onClick.Clear();
    button->SetInteractable(miniBoard);
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(miniBoard);
    // The handler may outlive the scroller, so it holds a Ref and tests it. It reads the members
    // at the tap and so passes on the latest board.
    const engine::Ref<LeaderboardScroller> self = this;
    button->onClick.Add([self] {
      if (!self) return;
      Audio::Play(AudioType::Button);
      if (auto* full = UiLocator::GetUi<LeaderboardUiController>()) full->Show(self->user_, self->board_, self->rewards_);
    });
  }

  if (LeaderboardRow* pinned = UserRow.Get()) {
    LeaderboardData data;
    data.Data = user;
    // Ranks start at 1 and rewards at index 0. An unranked user (rank 0) gives -1 and gets no
    // bundle.
    const int reward = user.Rank - 1;
    if (reward >= 0 && reward < static_cast<int>(rewards.size())) data.Bundle = rewards[static_cast<size_t>(reward)];
    if (!RankBackgroundList.empty()) data.RankBackgroundSprite = RankBackgroundList.back();
    data.RankBackgroundColor = RankBackgroundUserColor;
    data.ScoreIcon = _iconData;
    pinned->SetData(data);
  }

  // Only a mini board of more than three entries is cut, to MiniLeaderboardSize at most; shorter
  // ones are shown whole.
  const size_t shown = miniBoard && board.size() > 3 ? std::min<size_t>(MiniLeaderboardSize, board.size()) : board.size();
  for (size_t i = 0; i < shown; ++i) {
    LeaderboardData data;
    data.Data = board[i];
    if (i < rewards.size()) data.Bundle = rewards[i];
    const RankClass rank = RankBackground(static_cast<int>(i));
    data.RankBackgroundSprite = rank.RankBackgroundSprite;
    data.RankBackgroundColor = rank.RankBackgroundColor;
    data.ScoreIcon = _iconData;
    _dataLeaderboard.push_back(std::move(data));
  }
  // Comes last because the list reads _dataLeaderboard again through the source methods.
  if (list) list->ReloadData(0);
}

void LeaderboardScroller::OnCellVisibility(engine::CellView& view) {
  // A reused cell starts from its own size, whatever a pulse or a slide left it at.
  if (!view.Active) view.transform()->SetLocalScale({1, 1, 1});
}

int LeaderboardScroller::CellCount(engine::RecyclingList&) { return static_cast<int>(_dataLeaderboard.size()); }

float LeaderboardScroller::CellSize(engine::RecyclingList&, int) { return kRowHeight; }

// Compares the name on display with the profile's, not the ids, so the row must have been through
// SetData first.
bool LeaderboardScroller::IsPlayersRow(const LeaderboardRow& row) {
  const PlayerInfoManager* info = PlayerInfoManager::Instance.Get();
  return info && row.PlayerName && row.PlayerName->text() == info->GetPlayerInfo().Name;
}

engine::CellView* LeaderboardScroller::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  LeaderboardRow* templ = LeaderboardRowTemplate.Get();
  if (!templ || dataIndex < 0 || dataIndex >= static_cast<int>(_dataLeaderboard.size())) return nullptr;
  auto* row = static_cast<LeaderboardRow*>(list.GetCellView(*templ));
  // The name carries the data index, and AnimateRow uses it to notice that a cell has been reused.
  // It must be set before any pulse starts.
  row->gameObject()->SetName("LeaderboardRow " + std::to_string(dataIndex));
  row->SetData(_dataLeaderboard[static_cast<size_t>(dataIndex)]);
  if (!_animate) return row;
  engine::Image* background = row->RankBackground.Get();
  LeaderboardRow* pinned = UserRow.Get();
  if (_isMiniBoard) {
    // Her rank lies below the mini board's last line, so the pinned row stands in for her and the
    // listed rows all take the opponents' colour.
    if (_playerRank >= MiniLeaderboardSize + 1) {
      if (pinned) {
        pinned->gameObject()->SetActive(true);
        AnimateRow(*pinned);
        pinned->AnimateScore(pinned->GetRank());
      }
      if (background) background->SetColor(GetAIColor());
    } else {
      if (pinned) pinned->gameObject()->SetActive(false);
      if (background) background->SetColor(GetAIColor());
      if (IsPlayersRow(*row)) {
        AnimateRow(*row);
        row->AnimateScore(_dataLeaderboard[static_cast<size_t>(dataIndex)]);
        if (background) {
          background->SetColor(GetPlayerColor());
          // Takes the badge, and below it the image on the fourth child, out of masking so that
          // the mask does not clip them while the row pulses.
          background->SetMaskable(false);
        }
        if (row->transform()->ChildCount() > 3)
          if (auto* fourth = row->transform()->GetChild(3)->gameObject()->GetComponent<engine::Image>())
            fourth->SetMaskable(false);
      }
    }
    return row;
  }
  if (IsPlayersRow(*row)) {
    if (background) background->SetColor(GetPlayerColor());
    AnimateRow(*row);
  } else if (background) {
    background->SetColor(GetAIColor());
  }
  if (pinned) {
    // The rank is 1-based, so this asks whether index rank - 1 lies from StartDataIndex to
    // EndDataIndex inclusive: with 2 and 6, ranks 3 to 7 are in sight. The pinned row shows only
    // when her own row is not.
    const bool inSight = list.StartDataIndex() < _playerRank && _playerRank < list.EndDataIndex() + 2;
    pinned->gameObject()->SetActive(!inSight);
  }
  return row;
}

// Swells the row by 3 percent twice, 1.8 s in all with the pauses. Sizes are relative to the scale
// at the call, so the row returns to whatever it started from.
void LeaderboardScroller::AnimateRow(LeaderboardRow& row) {
  const std::string name = row.gameObject()->Name();
  engine::Transform& t = *row.transform();
  const engine::Vector3 unit = t.LocalScale();
  const engine::Ref<LeaderboardRow> self = &row;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.AppendInterval(0.3f)
      .Append(engine::Tweens::Scale(t, unit * 1.03f, 0.3f))
      .Append(engine::Tweens::Scale(t, unit, 0.2f))
      .AppendInterval(0.5f)
      .Append(engine::Tweens::Scale(t, unit * 1.03f, 0.3f))
      .Append(engine::Tweens::Scale(t, unit, 0.2f));
  sequence.SetTarget(row);
  // The cell was reused for another row: its pulse is over.
  sequence.OnUpdate([self, name, sequence]() mutable {
    if (!self || self->gameObject()->Name() != name) sequence.Kill();
  });
}

void LeaderboardScroller::SetListInteractable(bool interactable) {
  // A mini board stays fixed even when asked to become interactable.
  if (engine::RecyclingList* list = Scroller.Get())
    if (engine::ScrollRect* scroll = list->scrollRect()) scroll->SetEnabled(interactable && !_isMiniBoard);
}

void LeaderboardScroller::AnimateInSequence(int fromIndex, int targetIndex) {
  const int count = static_cast<int>(_dataLeaderboard.size());
  engine::RecyclingList* list = Scroller.Get();
  if (!list || fromIndex < 0 || targetIndex < 0 || fromIndex >= count || targetIndex >= count) return;
  SetListInteractable(false);
  // The slide starts from the place of the fromIndex cell, so that cell has to exist before the
  // copy is spawned.
  if (!list->GetCellViewAtDataIndex(fromIndex)) list->JumpToDataIndex(fromIndex);
  SpawnAnimationRow(fromIndex, targetIndex);
  if (list->GetCellViewAtDataIndex(targetIndex)) {
    AnimateSpawnedRowToIndex(targetIndex, 0);
    SetListInteractable(true);
    return;
  }
  const engine::Ref<LeaderboardScroller> self = this;
  // With the target out of sight, the slide waits for the scroll, and the list stays locked until
  // AnimateSpawnedRowToIndex unlocks it.
  ScrollListToIndex(targetIndex, [self, targetIndex] {
    if (self) self->AnimateSpawnedRowToIndex(targetIndex, 0);
  });
}

void LeaderboardScroller::SpawnAnimationRow(int fromIndex, int targetIndex) {
  engine::RecyclingList* list = Scroller.Get();
  LeaderboardRow* templ = LeaderboardRowTemplate.Get();
  if (!list || !templ) return;
  // One copy exists at a time; a new slide discards the one before it.
  if (_spawnedRow) engine::Destroy(*_spawnedRow->gameObject());
  engine::GameObject* copy = engine::Instantiate(*templ->gameObject(), list->transform());
  copy->SetName("LeaderboardRow Slide");
  copy->SetActive(true);
  auto* row = copy->GetComponent<LeaderboardRow>();
  // The copy shows the target's data, such as the new rank, although it starts at the old row's
  // place.
  row->SetData(_dataLeaderboard[static_cast<size_t>(targetIndex)]);
  if (engine::CellView* from = list->GetCellViewAtDataIndex(fromIndex)) copy->transform()->SetPosition(from->transform()->Position());
  _spawnedRow = row;
}

void LeaderboardScroller::AnimateSpawnedRowToIndex(int index, float delay) {
  engine::RecyclingList* list = Scroller.Get();
  LeaderboardRow* spawned = _spawnedRow.Get();
  engine::CellView* target = list ? list->GetCellViewAtDataIndex(index) : nullptr;
  // The target cell may be gone by now. The copy is dropped and the list unlocked, since no
  // completion callback will follow to do it.
  if (!spawned || !target) {
    if (spawned) engine::Destroy(*spawned->gameObject());
    _spawnedRow = nullptr;
    SetListInteractable(true);
    return;
  }
  // Shrinks the real row to nothing so that its slot looks empty until the copy lands there.
  target->transform()->SetLocalScale({0, 0, 0});
  const engine::Ref<LeaderboardScroller> self = this;
  engine::Tweens::Move(*spawned->transform(), target->transform()->Position(), 2.0f)
      .SetDelay(delay)
      .OnComplete([self] {
        if (!self) return;
        if (self->_spawnedRow) engine::Destroy(*self->_spawnedRow->gameObject());
        self->_spawnedRow = nullptr;
        // Reloads at the present scroll position, so the list does not jump when the real rows
        // take over from the copy.
        if (engine::RecyclingList* l = self->Scroller.Get()) l->ReloadData(l->NormalizedScrollPosition());
        self->SetListInteractable(true);
      })
      .SetTarget(*spawned);
}

void LeaderboardScroller::ScrollListToIndex(int index, std::function<void()> onComplete) {
  engine::RecyclingList* list = Scroller.Get();
  if (!list) return;
  const engine::Ref<LeaderboardScroller> self = this;
  list->JumpToDataIndex(index, 0.5f, 0, true, engine::ListTween::InSine, 2.0f, [self, index, onComplete] {
    if (!self || !self->Scroller) return;
    // Hides the target as soon as the scroll ends; otherwise it would show during the half second
    // before the slide begins.
    if (engine::CellView* cell = self->Scroller->GetCellViewAtDataIndex(index)) cell->transform()->SetLocalScale({0, 0, 0});
    engine::Tweens::DelayedCall(0.5f, [onComplete] {
      if (onComplete) onComplete();
    }, true).SetTarget(*self);
  });
}

}  // namespace pruxa
