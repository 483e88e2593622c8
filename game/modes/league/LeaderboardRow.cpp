/*
 * Fills one board cell and counts its score up. SetData writes the final score at once;
 * AnimateScore, called after it, takes over the score text and runs it from the stored old score
 * to the new one.
 */
#include "game/modes/league/LeaderboardRow.h"

#include <memory>
#include <string>

#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/league/FashionLeagueDataStore.h"
#include "game/ui/base/RewardCalculator.h"

namespace pruxa {

std::string LeaderboardRow::ScoreString(int score, const std::string& icon) {
  // Scores of 0 or less show a dash, while 120 shows as 120 followed by the icon.
  return score <= 0 ? std::string("-") : engine::Format("{0}{1}", score, icon);
}

void LeaderboardRow::SetData(const LeaderboardData& data) {
  // Kept so that GetRank can hand the row's data back, as the scroller needs to animate its pinned
  // row.
  data_ = data;
  if (engine::Image* background = RankBackground.Get()) {
    background->SetSprite(data.RankBackgroundSprite);
    background->SetColor(data.RankBackgroundColor);
  }
  if (RankText) RankText->SetText(std::to_string(data.Data.Rank));
  if (PlayerName) PlayerName->SetText(data.Data.Info.Name);
  SetRewards(data.Bundle ? &*data.Bundle : nullptr);
  if (ScoreText) ScoreText->SetText(ScoreString(data.Data.Score, data.ScoreIcon));
}

void LeaderboardRow::SetRewards(const Bundle* bundle) {
  if (!RewardText) return;
  RewardText->SetText("");
  if (bundle && !bundle->resources.empty()) RewardText->SetText(RewardCalculator::GetBundleContentAsString(*bundle));
}

void LeaderboardRow::AnimateScore(const LeaderboardData& data) {
  const int from = VurnPrefAdapter::GetInt(FashionLeagueDataStore::OldScorePref, 0);
  const int to = data.Data.Score;
  const std::string icon = data.ScoreIcon;
  const engine::Ref<engine::Text> text = ScoreText;
  if (!text) return;
  // Shared by the getter and the setter, which are still called after this method has returned.
  auto value = std::make_shared<int>(from);
  // Keyed on the score text, so the row's pulse (keyed on the row) runs on beside it.
  engine::Tweens::Kill(*text);
  // OldScore is written only on completion: counting from 100 to 250, it stays 100 until the
  // second is over.
  engine::Tweens::To<int>([value] { return *value; },
                          [value, text, icon](int v) {
                            *value = v;
                            if (text) text->SetText(engine::Format("{0}{1}", v, icon));
                          },
                          to, 1.0f)
      .OnComplete([to] { VurnPrefAdapter::SetInt(FashionLeagueDataStore::OldScorePref, to); })
      .SetTarget(*text);
}

}  // namespace pruxa
