/*
 * Builds a board of opponents from a seed and a point in the event. GetLeaderboardEntries steps
 * the time, reads each curve once at that time, then takes four draws per opponent and turns them
 * into a score with OpponentScore. It also counts the opponents ahead of the player, to tell the
 * store when she has lost places, and saves the list as JSON. The new list is in draw order,
 * unsorted and with Rank still 0.
 */
#include "game/modes/league/LeaderboardEntryGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/JsonHelper.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/league/FashionLeagueDataStore.h"
#include "game/modes/league/LeaderboardNameParser.h"

namespace pruxa {

namespace {

class Subtractive final : public LeaderboardEntryGenerator::Draws {
 public:
  explicit Subtractive(int32_t seed) : random_(seed) {}
  int32_t Next() override { return random_.Next(); }
  double NextDouble() override { return random_.NextDouble(); }

 private:
  engine::SubtractiveRandom random_;
};

// Each curve's value at the board's time, worked out once per board: every opponent reads the same few.
std::vector<float> ValuesAt(const std::vector<engine::ResRef<AnimationCurveAsset>>& curves, float t) {
  std::vector<float> values;
  values.reserve(curves.size());
  for (const auto& ref : curves) {
    const AnimationCurveAsset* curve = ref.Get();
    // A null curve counts as 0 but keeps its slot, so the drawn indices still pick the same
    // curves.
    values.push_back(curve ? curve->Curve.Evaluate(t) : 0.0f);
  }
  return values;
}

}  // namespace

std::unique_ptr<LeaderboardEntryGenerator::Draws> LeaderboardEntryGenerator::SubtractiveDraws(int32_t seed) {
  return std::make_unique<Subtractive>(seed);
}

float LeaderboardEntryGenerator::QuantizedTime(float elapsedTimeRatio, const GeneratorData& data) {
  const float ratio = std::max(elapsedTimeRatio, data.startPoint);
  const float steps = static_cast<float>(data.refreshCount);
  // Cuts down to a whole step: ratio 0.37 with 10 refreshes gives 3.7, then 3, so 0.3.
  return static_cast<float>(static_cast<int>(ratio * steps)) / steps;
}

int LeaderboardEntryGenerator::OpponentScore(double r, float f, float h, float max, float k, int user,
                                             float passCounter) {
  // With r 1, f 0.5, h 0.4, max 1000 and k 0 the score is 200. For a user at 300 and a passCounter
  // of 2 it is worked out again as (0.2 + 0.4) * 500 = 300.
  const float fMax = f * max;
  const float inner = fMax * h;
  int score = static_cast<int>(r * static_cast<double>(inner) + static_cast<double>(k));
  if (passCounter > 0 && score < user) {
    // Lifts opponents below the player, once per rank-down period that has not been spent yet.
    const float boost = passCounter * 0.1f;
    score = static_cast<int>((r * static_cast<double>(boost) + static_cast<double>(h)) * static_cast<double>(fMax) +
                             static_cast<double>(k));
  }
  return score;
}

std::vector<LeaderboardEntry> LeaderboardEntryGenerator::GetLeaderboardEntries(
    float elapsedTimeRatio, int userScore, int randomSeed, int entryCount, const GeneratorData& generatorData,
    bool useCache, float passCounter, FashionLeagueDataStore& store, bool saveCache) {
  engine::Log::Info(std::string(">> UseCache; ") + (useCache ? "True" : "False"));
  // A cached board returns before any draw, so this path neither reports a lost place nor saves
  // anything. An empty cache falls through and generates.
  if (useCache && !cachedEntryList_.empty()) {
    engine::Log::Info(">> CacheReturned");
    return cachedEntryList_;
  }
  const std::vector<std::string>& names = LeaderboardNameParser::GetNameList();
  std::unique_ptr<Draws> random = MakeDraws(randomSeed);

  const float t = QuantizedTime(elapsedTimeRatio, generatorData);
  // Opponents are scored against at least a fifth of maxPoint: with maxPoint 1000, a player at 50
  // counts as 200.
  const int user = std::max(userScore, generatorData.maxPoint / 5);
  const float max = static_cast<float>(generatorData.maxPoint);
  const float k = static_cast<float>(user) / max * generatorData.userPointCoefficient;
  const auto nameCount = static_cast<int32_t>(names.size());
  const std::vector<float> initial = ValuesAt(InitialPointCurves, t);
  const std::vector<float> increase = ValuesAt(PointIncreaseCurves, t);
  const auto initialCount = static_cast<int32_t>(initial.size());
  const auto increaseCount = static_cast<int32_t>(increase.size());

  std::vector<LeaderboardEntry> list;
  list.reserve(static_cast<size_t>(std::max(entryCount, 0)));
  int passed = 1;
  for (int i = 0; i < entryCount; ++i) {
    LeaderboardEntry entry;
    entry.Info.Id = i;
    // The draw order is fixed: a saved board is only reproduced by drawing in this order.
    entry.Info.Name = names[static_cast<size_t>(random->Next() % nameCount)];
    const float f = initial[static_cast<size_t>(random->Next() % initialCount)];
    const auto j = static_cast<size_t>(random->Next() % increaseCount);
    // Jitter around 1: a draw of 0 gives 0.9, 0.5 gives 1.0, and one just under 1 gives almost
    // 1.1.
    const double r = random->NextDouble() / 5 + static_cast<double>(0.9f);
    const float h = increase[j];
    const int score = OpponentScore(r, f, h, max, k, user, passCounter);
    // The count starts from 1, so it ends as the player's rank. It compares her real score, not
    // the raised one, with the opponent's score before clamping.
    if (score > userScore) ++passed;
    entry.Score = score < 0 ? 0 : (score > generatorData.maxPoint ? generatorData.maxPoint : score);
    entry.Info.CountryCode.clear();
    list.push_back(std::move(entry));
  }
  if (saveCache) {
    cachedEntryList_ = list;
    SavePreviousElapsedTime(t);
  }
  // A larger number is a worse rank: with 3 stored and four opponents now ahead, passed is 5 and
  // the store is told.
  if (passed > store.GetPlayerRank()) {
    engine::Log::Warning(">> PlayerPassed");
    store.SetPlayerPassedCount();
  }
  SaveLeaderBoardEntries(list);
  return list;
}

void LeaderboardEntryGenerator::SavePreviousElapsedTime(float t) { VurnPrefAdapter::SetFloat(PreviousGeneratorTimePref, t); }

void LeaderboardEntryGenerator::SaveLeaderBoardEntries(const std::vector<LeaderboardEntry>& list) {
  VurnPrefAdapter::SetString(LeaderBoardListPref, JsonHelper::ToJson(list));
}

}  // namespace pruxa
