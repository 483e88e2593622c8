#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CellView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/league/LeaderboardData.h"

namespace pruxa {

// One cell of a league board: rank badge, name, reward and score.
class LeaderboardRow : public engine::CellView {
  ENGINE_TYPE(LeaderboardRow)
 public:
  engine::Ref<engine::Image> RankBackground;
  engine::Ref<engine::Text> RankText;
  engine::Ref<engine::Text> PlayerName;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::Text> ScoreText;

  void SetData(const LeaderboardData& data);
  void SetRewards(const Bundle* bundle);
  // Counts the score up from the one last counted ("OldScore") in 1 s, then remembers this one.
  void AnimateScore(const LeaderboardData& data);
  const LeaderboardData& GetRank() const { return data_; }

  static std::string ScoreString(int score, const std::string& icon);

 private:
  LeaderboardData data_;
};

}  // namespace pruxa
