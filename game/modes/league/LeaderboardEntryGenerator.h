#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/SubtractiveRandom.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/modes/league/FashionLeagueRemoteData.h"
#include "game/modes/league/LeaderboardEntry.h"

namespace pruxa {

class FashionLeagueDataStore;

// Generates a league's opponents from the league's seed: the same seed gives the same names, curves and jitter
// at every regeneration, so opponents only climb along their curves as the event goes on.
class LeaderboardEntryGenerator : public engine::Component {
  ENGINE_TYPE(LeaderboardEntryGenerator)
 public:
  static constexpr const char* PreviousGeneratorTimePref = "PreviousGeneratorTime";
  static constexpr const char* LeaderBoardListPref = "LeaderBoardList";

  // The draws a board is made of; the subtractive generator unless a test forces the values.
  class Draws {
   public:
    virtual ~Draws() = default;
    virtual int32_t Next() = 0;
    virtual double NextDouble() = 0;
  };
  using DrawsFactory = std::function<std::unique_ptr<Draws>(int32_t seed)>;
  static std::unique_ptr<Draws> SubtractiveDraws(int32_t seed);

  std::vector<engine::ResRef<AnimationCurveAsset>> InitialPointCurves;
  std::vector<engine::ResRef<AnimationCurveAsset>> PointIncreaseCurves;
  DrawsFactory MakeDraws = &SubtractiveDraws;

  std::vector<LeaderboardEntry> GetLeaderboardEntries(float elapsedTimeRatio, int userScore, int randomSeed,
                                                      int entryCount, const GeneratorData& generatorData,
                                                      bool useCache, float passCounter, FashionLeagueDataStore& store,
                                                      bool saveCache);
  void SavePreviousElapsedTime(float t);
  void SaveLeaderBoardEntries(const std::vector<LeaderboardEntry>& list);

  // One opponent's score from its draws, as the formula is written: the products inside the inner brackets in
  // single precision, the rest in double.
  static int OpponentScore(double r, float f, float h, float max, float k, int user, float passCounter);
  // The board's quantized time: it changes only refreshCount times over an event.
  static float QuantizedTime(float elapsedTimeRatio, const GeneratorData& data);

 private:
  std::vector<LeaderboardEntry> cachedEntryList_;
};

}  // namespace pruxa
