/*
 * Declares a league board that feeds a recycling list: the list asks it for a row count, a size
 * per row and a view per row, while the row data itself stays in a vector here. Initialize takes
 * the player's entry, the board and the rewards for either the mini or the full form. Scrolling
 * and the rank-change slide are separate calls, and the row spawned for a slide is held apart from
 * the list's data.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/Bundle.h"
#include "game/modes/league/LeaderboardData.h"
#include "game/modes/league/LeaderboardRow.h"

namespace pruxa {

// A league board on a recycling list: the mini board of the top four (tap for the full board) or the whole board,
// with the player's row highlighted, pinned when out of sight, counting its score up, and a rank-change slide.
class LeaderboardScroller : public engine::Component, public engine::IRecyclingListSource {
  ENGINE_TYPE(LeaderboardScroller)
 public:
  static constexpr int MiniLeaderboardSize = 4;
  static constexpr float kRowHeight = 89;
  // Channels are fractions of 255: 0.9921 is 253, 0.7372 is 188 and 0.2196 is 56, so this is RGB
  // 253, 188, 56 at full opacity.
  static engine::Color GetPlayerColor() { return {0.99215686f, 0.7372549f, 0.21960784f, 1}; }
  static engine::Color GetAIColor() { return {0.85882354f, 0.80784315f, 1, 1}; }

  engine::Ref<engine::RecyclingList> Scroller;
  engine::Color RankBackgroundDefaultColor = engine::Color::White();
  engine::Color RankBackgroundUserColor = engine::Color::White();
  engine::Ref<engine::Button> SelfButton;
  engine::Ref<LeaderboardRow> UserRow;
  engine::Ref<LeaderboardRow> LeaderboardRowTemplate;
  engine::Ref<engine::Text> ScoreTitleText;
  std::vector<engine::AssetHandle<engine::Sprite>> RankBackgroundList;

  void Awake() override;
  void OnDestroy() override;
  void Initialize(bool miniBoard, const LeaderboardEntry& user, const std::vector<LeaderboardEntry>& board,
                  const std::vector<Bundle>& rewards);

  void AnimateInSequence(int fromIndex, int targetIndex);
  // The callback is taken by value, so it can be kept for after the call returns.
  void ScrollListToIndex(int index, std::function<void()> onComplete);
  void AnimateSpawnedRowToIndex(int index, float delay);
  void SpawnAnimationRow(int fromIndex, int targetIndex);

  int CellCount(engine::RecyclingList& list) override;
  float CellSize(engine::RecyclingList& list, int dataIndex) override;
  engine::CellView* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

  // Refers to the live vector; copy it if the rows must outlast a change to the board.
  const std::vector<LeaderboardData>& Rows() const { return _dataLeaderboard; }
  bool IsMiniBoard() const { return _isMiniBoard; }
  bool IsSliding() const { return static_cast<bool>(_spawnedRow); }
  void SetAnimate(bool animate) { _animate = animate; }

 private:
  struct RankClass {
    engine::AssetHandle<engine::Sprite> RankBackgroundSprite;
    engine::Color RankBackgroundColor;
  };
  RankClass RankBackground(int index) const;
  void AnimateRow(LeaderboardRow& row);
  void SetListInteractable(bool interactable);
  static bool IsPlayersRow(const LeaderboardRow& row);
  void OnCellVisibility(engine::CellView& view);

  std::vector<LeaderboardData> _dataLeaderboard;
  std::string _iconData;
  bool _animate = false;
  bool _isMiniBoard = false;
  int _playerRank = 0;
  bool _isInitialized = false;
  // Doubles as the slide's state, since IsSliding tests nothing else: a row left here after a
  // slide would still report one.
  engine::Ref<LeaderboardRow> _spawnedRow;
  // Held by value, like the two vectors below, so the stored data does not depend on the caller's
  // objects staying alive.
  LeaderboardEntry user_;
  std::vector<LeaderboardEntry> board_;
  std::vector<Bundle> rewards_;
};

}  // namespace pruxa
