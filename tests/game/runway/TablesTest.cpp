/*
 * Checks how numbers become runway behaviour: which forward speed a level gets from a remote text,
 * and what a step or a wall costs the heel stack. The speed rows call the parser and the lookup
 * directly. The other tests build a RunwayScene, store remote values and place obstacles before
 * the spawn, and read the results from the heel controller, the body, the log and a fail counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/RunwayLayers.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/runner/WalkBehavior.h"
#include "tests/game/runway/RunwayFixture.h"

using namespace pruxa;
using namespace pruxa::test;
using engine::LogLevel;

namespace {

// The speed table of CHARACTER_SPEED: first pair in written order whose key reaches the 1-based level.
TEST(SpeedTable, ChoosesTheFirstPairReachingTheLevel) {
  struct Case {
    const char* text;
    bool parses;
    // Pairs of a level and its expected speed. The levels sit on both sides of a key: 5 and 6
    // around key 5 show that a key includes its own level.
    std::vector<std::pair<int, float>> levelSpeeds;
  };
  // In the second row level 6 passes key 5 and stops at 15, giving 7, while 41 is beyond every key
  // and takes the last pair's 8. The third row is not sorted first: level 3 stops at 15,7 although
  // key 5 would reach it too.
  const Case cases[] = {
      {"6", false, {{1, 6}, {50, 6}}},  // the default has no second part: warned, 6 everywhere
      {"5,6;15,7;40,8", true, {{1, 6}, {5, 6}, {6, 7}, {15, 7}, {16, 8}, {40, 8}, {41, 8}}},
      {"15,7;5,6", true, {{3, 7}, {10, 7}, {20, 6}}},
      {"5,6;5,7", false, {{1, 6}, {9, 6}}},  // a repeated key ends the read; the pair before it is kept
      {"5,6;x,7", false, {{2, 6}, {30, 6}}},
      {"2.5,9.5", true, {{2, 9.5f}, {3, 9.5f}}},
      {"", false, {{1, 6}}},
  };
  for (const Case& c : cases) {
    WalkBehavior::SpeedTable table;
    // The lookups run for rejected texts as well, with 6 as the fallback. A kept pair and the
    // fallback both give 6 in those rows; the next test tells them apart with a 9.
    EXPECT_EQ(WalkBehavior::ParseSpeedTable(c.text, table), c.parses) << c.text;
    for (auto [level, speed] : c.levelSpeeds)
      EXPECT_FLOAT_EQ(WalkBehavior::SpeedForLevel(table, level, 6), speed) << c.text << " level " << level;
  }
}

TEST(SpeedTable, ThePartialTableIsUsedAfterTheWarning) {
  RunwayScene s;
  StoreRemote({{RemoteKey::CHARACTER_SPEED, "30,9;30,4"}});
  s.SetLevel(0);
  s.Spawn();
  s.StartLevel();
  s.hw.StepSeconds(2);
  s.hw.ExpectLog(LogLevel::Warning, "Remote Forward Speed Parsing Failed Using Default");
  EXPECT_FLOAT_EQ(s.body->ForwardSpeed, 9);
}

// Heel stack operations and their events.
TEST(HeelStack, AddsRemovesAndFailsBelowZero) {
  RunwayScene s;
  FailCounter fails;
  s.Spawn();
  HeelController* heels = s.Heels();
  std::vector<std::string> events;
  // The handlers share one list, so the order of the events is checked along with their numbers.
  heels->OnHeightAdded.Add([&](int n) { events.push_back("added " + std::to_string(n)); });
  heels->OnCheckpointHeightAdded.Add([&](int n) { events.push_back("checkpoint " + std::to_string(n)); });
  heels->OnHeightRemoved.Add([&](int n) { events.push_back("removed " + std::to_string(n)); });
  heels->OnHeightChanged.Add([&](int n) { events.push_back("changed " + std::to_string(n)); });
  // Checkpoint height raises the stack without counting as collected: 5 and then 2 make a height
  // of 7 with 2 collected.
  heels->AddCheckpointHeight(5);
  EXPECT_EQ(heels->CollectCounter, 0);
  heels->AddHeight(2);
  EXPECT_EQ(heels->CollectCounter, 2);
  heels->RemoveHeight(3);
  EXPECT_EQ(heels->Height, 4);
  EXPECT_EQ(heels->LoseCounter, 3);
  EXPECT_FLOAT_EQ(s.body->MaxStepHeight, 4);
  // Each operation raises its own event first and then the signed change, so a loss of 3 arrives
  // as removed 3 and changed -3.
  EXPECT_EQ(events, (std::vector<std::string>{"checkpoint 5", "changed 5", "added 2", "changed 2", "removed 3",
                                              "changed -3"}));
  s.StartLevel();
  events.clear();
  heels->RemoveHeight(5);  // a wall of 5 against a stack of 4
  // 4 - 5 = -1 is kept as the height, while the lose counter and the step height stay as the
  // earlier loss left them.
  EXPECT_EQ(heels->Height, -1);
  EXPECT_EQ(heels->LoseCounter, 3);
  EXPECT_TRUE(events.empty()) << "a fatal loss shows nothing";
  EXPECT_EQ(fails.fails, 1);
  EXPECT_FLOAT_EQ(s.body->MaxStepHeight, 4);
}

// A step against a stack: what the step costs and whether the level fails.
TEST(HeelStack, StepHeightsAgainstTheStack) {
  struct Case {
    int stack, step;
    bool fails;
    int left;
  };
  // A stack equal to the step is enough and ends at 0. A failing step takes nothing, so 2 against
  // 3 leaves 2.
  const Case cases[] = {{3, 2, false, 1}, {3, 3, false, 0}, {2, 3, true, 2}, {0, 1, true, 0}, {1, 1, false, 0}};
  // Index 0 is null because the steps start at 1, which lets the height serve as the index.
  const char* paths[] = {nullptr, "Level/Step/Step1", "Level/Step/Step2", "Level/Step/Step3"};
  for (const Case& c : cases) {
    RunwayScene s;
    FailCounter fails;
    s.Place(paths[c.step], 10);
    s.Spawn();
    if (c.stack) s.Heels()->AddHeight(c.stack);
    s.StartLevel();
    s.hw.StepUntil([&] { return s.Position().z > 11 || !s.game->IsPlaying; }, 400);
    s.hw.Step(5);
    EXPECT_EQ(fails.fails, c.fails ? 1 : 0) << c.stack << " against " << c.step;
    EXPECT_EQ(s.Heels()->Height, c.left) << c.stack << " against " << c.step;
    if (c.fails) {
      s.hw.ExpectLog(LogLevel::Info, "failed due to step " + std::to_string(c.step) + ", " + std::to_string(c.stack));
      EXPECT_LT(s.Position().z, 10.2f) << "she never gets onto the step";
    } else {
      EXPECT_NEAR(s.Position().y, 0.5f + c.step, 0.05f);
    }
  }
}

// Surfaces between whole heights: the step is rounded half to even, and the optional exact lift.
TEST(HeelStack, FractionalStepsRoundHalfToEven) {
  struct Case {
    float top;
    bool exactLift;
    int cost;  // the first step's whole units
  };
  // Ties go to the even neighbour: 1.5 and 2.5 both cost 2, and 0.5 costs 0 and raises no step
  // event.
  for (const Case& c : {Case{1.4f, false, 1}, Case{1.4f, true, 1}, Case{1.5f, false, 2}, Case{0.5f, false, 0},
                        Case{2.5f, false, 2}}) {
    RunwayScene s;
    if (c.exactLift) StoreRemote({{RemoteKey::ENABLE_NEW_HEIGHT_CALCULATION, "true"}});
    auto* block = engine::GameObject::Create("Ledge");
    block->SetLayer(RunwayLayers::kStep);
    // Half the height puts the base at y 0 and the top at c.top; a length of 6 around z 13 starts
    // the ledge at z 10.
    block->transform()->SetPosition({0, c.top / 2, 13});
    block->AddComponent<engine::BoxCollider>()->SetSize({4, c.top, 6});
    s.Spawn();
    s.Heels()->AddHeight(3);
    std::vector<float> lifts;
    s.body->OnStepped.Add([&](int y, float) { lifts.push_back(static_cast<float>(y)); });
    float before = 0, after = 0;
    bool seen = false;
    // This runs inside the step event, ahead of the lift, while the other height is read after the
    // frame, so their difference is the lift itself.
    s.body->OnStepped.Add([&](int, float) {
      if (!seen) before = s.Position().y;
    });
    s.StartLevel();
    for (int i = 0; i < 400 && s.Position().z < 11; ++i) {
      const size_t n = lifts.size();
      s.hw.Step();
      if (!seen && lifts.size() > n) {
        seen = true;
        after = s.Position().y;
      }
    }
    // What happens after the first lift is the physics resolving the rest of the ledge.
    ASSERT_EQ(lifts.empty(), c.cost == 0) << c.top;
    if (!lifts.empty()) {
      EXPECT_EQ(lifts.front(), static_cast<float>(c.cost)) << c.top;
    }
    if (c.exactLift) {
      EXPECT_NEAR(after - before, 1.4f, 0.02f) << "the exact difference when it is larger";
    }
  }
}

}  // namespace
