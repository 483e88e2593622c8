/*
 * Pins down how an ever-growing saved level index is mapped onto a finite list of levels. The
 * tests set the list length on a game manager subclass, write the index through VurnPrefAdapter
 * and, for the table, load looping settings into RemoteConfig before asking for the looped level.
 * Preferences and remote settings are shared state, so they have to be in place before the call
 * under test. Two more tests cover the largest int index and an empty list.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/core/GameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "tests/game/flow/FlowFixture.h"

namespace pruxa::test {
namespace {

// A game manager holding a played list of `count` levels, without the start-up chain.
class ListedGame : public GameManager {
 public:
  void SetLevelCount(int count) {
    // Clearing first lets one game serve lists of different lengths. The level numbers start at 1,
    // while the looped indices start at 0.
    levels_.Levels.clear();
    for (int i = 0; i < count; ++i) levels_.Levels.push_back(SerializedLevel{i + 1, "L" + std::to_string(i + 1), {}});
  }
};

struct LoopCase {
  const char* name;
  int count;
  const char* enabled;  // nullptr: setting absent
  const char* loopIndex;
  int saved;
  int expected;
};

TEST_F(FlowTest, LoopedLevelOverLoopIndexSettings) {
  // From the second pass on, the rows follow (n - l) % (c - l) + l, where n is the saved index, c
  // the count and l the loop index less one, held within 0 and c - 1; with looping off or unset l
  // is 0. With c = 100, loop index 21 and n = 180 this is (180 - 20) % 80 + 20 = 20.
  const LoopCase cases[] = {
      {"example: first pass done", 100, "true", "21", 100, 20},
      {"example: later pass", 100, "true", "21", 180, 20},
      {"first pass is not looped", 100, "true", "21", 99, 99},
      {"looping off wraps to the start", 10, "false", "5", 10, 0},
      {"settings absent wrap to the start", 10, nullptr, nullptr, 23, 3},
      {"loop from level 1 is n mod c", 10, "true", "1", 23, 3},
      {"fractional loop index is truncated", 10, "true", "5.9", 10, 4},
      {"loop index 0 counts as 1", 10, "true", "0", 15, 5},
      {"negative loop index counts as 1", 10, "true", "-3", 15, 5},
      {"loop index c repeats the last level", 10, "true", "10", 25, 9},
      {"loop index c + 1 is clamped to c", 10, "true", "11", 25, 9},
      {"loop index c + 5 is clamped to c", 10, "true", "15", 13, 9},
      {"a list of one level", 1, "true", "1", 7, 0},
      {"a list of one level, loop index beyond it", 1, "true", "5", 7, 0},
      {"a negative saved index plays the first level", 10, "true", "3", -1, 0},
      {"unparsable loop index keeps the default 1", 10, "true", "x", 13, 3},
      {"the largest int loop index is clamped to c", 10, "true", "2147483647", 25, 9},
      {"NaN loop index is out of range: the default 1", 10, "true", "NaN", 13, 3},
      {"loop index 1e10 is out of range: the default 1", 10, "true", "1e10", 13, 3},
      {"saved index at the largest int", 10, "true", "3", 2147483647, (2147483647 - 2) % 8 + 2},
  };
  auto* game = engine::GameObject::Create("Game")->AddComponent<ListedGame>();
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The config is a singleton, so a row with null settings would otherwise still see the values
    // of the row before.
    RemoteConfig::GetInstance().Clear();
    Settings versioned;
    if (c.enabled) versioned.push_back({"level_loop_index_enabled", c.enabled});
    if (c.loopIndex) versioned.push_back({"level_loop_index", c.loopIndex});
    Remote({}, versioned);
    game->SetLevelCount(c.count);
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, c.saved);
    const int looped = game->GetLoopedLevel();
    EXPECT_EQ(looped, c.expected);
    EXPECT_GE(looped, 0);
    EXPECT_LT(looped, c.count);
  }
}

// The next level after the largest saved index stays there instead of wrapping to a negative one.
TEST_F(FlowTest, NextLevelAtTheLargestSavedIndexSaturates) {
  auto* game = engine::GameObject::Create("Game")->AddComponent<ListedGame>();
  game->SetLevelCount(10);
  VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 2147483647);
  EXPECT_EQ(game->GetLevelPlusOne(), 2147483647);
  game->OnCompleteLevel();
  EXPECT_EQ(game->GetLevel(), 2147483647);
  EXPECT_EQ(game->GetLoopedLevelPlusOne(), 2147483647 % 10 + 1);
}

// With no levels a remainder by the count would divide by zero, so 0 is expected for the index and
// -1 for the level number.
TEST_F(FlowTest, EmptyPlayedListNeverIndexes) {
  auto* game = engine::GameObject::Create("Game")->AddComponent<ListedGame>();
  game->SetLevelCount(0);
  VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 4);
  EXPECT_EQ(game->GetLoopedLevel(), 0);
  EXPECT_FALSE(game->IsLooped());
  EXPECT_EQ(game->GetOriginalLevelNum(0), -1);
}

}  // namespace
}  // namespace pruxa::test
