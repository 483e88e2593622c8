// What the full league board costs on screen: 5,000 rows in the recycling list, flung from top to bottom a
// frame at a time, and the rank-change slide across the board.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/content/GameScene.h"
#include "game/core/RemoteConfig.h"
#include "game/modes/league/LeaderboardScroller.h"
#include "game/modes/league/LeaderboardUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace {

std::vector<pruxa::LeaderboardEntry> Board(int n) {
  std::vector<pruxa::LeaderboardEntry> board(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    board[static_cast<size_t>(i)].Rank = i + 1;
    board[static_cast<size_t>(i)].Info.Name = "Opponent " + std::to_string(i + 1);
    board[static_cast<size_t>(i)].Score = n - i;
  }
  return board;
}

struct BoardScene {
  BoardScene() {
    const std::string v = "_v" + engine::Application::Version();
    nlohmann::json doc = {{"tag", "b"}, {"data", {{"keys", {"fashion_league_enabled" + v}}, {"values", {"true"}}}}};
    pruxa::RemoteConfig::GetInstance().Init(doc.dump());
    pruxa::BuildGameWorld(hw.world());
    hw.Step();
    popup = pruxa::UiLocator::GetUi<pruxa::LeaderboardUiController>();
    popup->ShowInstant();
    scroller = popup->Scroller.Get();
    board = Board(5000);
    scroller->Initialize(false, board[2500], board, {});
    hw.Step();
  }
  ~BoardScene() { pruxa::RemoteConfig::GetInstance().Clear(); }
  engine::test::HeadlessWorld hw;
  pruxa::LeaderboardUiController* popup = nullptr;
  pruxa::LeaderboardScroller* scroller = nullptr;
  std::vector<pruxa::LeaderboardEntry> board;
};

// One frame of a fling: the list moves two screens' worth of rows and reuses its cells.
void BM_FullBoardFling(benchmark::State& state) {
  BoardScene scene;
  engine::RecyclingList& list = *scene.scroller->Scroller;
  const float size = list.ScrollSize();
  float position = 0;
  for (auto _ : state) {
    position += 2400;
    if (position > size) position = 0;
    list.SetScrollPosition(position);
    scene.hw.Step();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullBoardFling);

// A whole rank-change slide from rank 4,000 to rank 10, stepped at 60 frames a second.
void BM_FullBoardRankSlide(benchmark::State& state) {
  BoardScene scene;
  for (auto _ : state) {
    scene.scroller->AnimateInSequence(3999, 9);
    int frames = 0;
    while (scene.scroller->IsSliding() && frames < 600) {
      scene.hw.StepSeconds(1.0f / 60);
      ++frames;
    }
    benchmark::DoNotOptimize(frames);
  }
}
BENCHMARK(BM_FullBoardRankSlide)->Unit(benchmark::kMillisecond);

// Filling the board with 5,000 rows: the data built and the list reloaded.
void BM_FullBoardInitialize(benchmark::State& state) {
  BoardScene scene;
  for (auto _ : state) scene.scroller->Initialize(false, scene.board[10], scene.board, {});
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_FullBoardInitialize)->Unit(benchmark::kMicrosecond);

}  // namespace
