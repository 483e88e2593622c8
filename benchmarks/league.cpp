// What a league board costs when the league screen opens: opponents generated from the seed, and the board
// rebuilt from the cache (the generator's list after a run, the stored board in the event's last quarter).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/content/LeagueContent.h"
#include "game/core/RemoteConfig.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/services/PlayerInfoManager.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using pruxa::FashionLeagueManager;

// The shipped leagues with every board of `size` opponents.
FashionLeagueManager* MakeLeague(engine::test::HeadlessWorld& hw, int size) {
  auto defs = nlohmann::json::parse(engine::Resources::Load<engine::TextAsset>("FashionLeague/Default")->Text());
  // Every league gets the same size, so the board has the requested number of opponents whichever
  // league is current.
  for (auto& l : defs["leagues"]) l["leagueSize"] = size;
  const std::string v = "_v" + engine::Application::Version();
  // The two arrays are parallel: the first key takes "true", the second takes the edited leagues,
  // dumped to a string because each value here is text.
  nlohmann::json doc = {{"tag", "b"},
                        {"data", {{"keys", {"fashion_league_enabled" + v, "fashion_league_data" + v}},
                                  {"values", {"true", defs.dump()}}}}};
  pruxa::RemoteConfig::GetInstance().Init(doc.dump());
  engine::GameObject::Create("Info")->AddComponent<pruxa::PlayerInfoManager>()->SetData("Me", "");
  // The component is added and configured inside one build bracket, so its configuration is
  // complete when EndBuild runs.
  hw.world().BeginBuild();
  auto* league = engine::GameObject::Create("League")->AddComponent<FashionLeagueManager>();
  pruxa::ConfigureFashionLeague(*league);
  hw.world().EndBuild();
  league->Store()->SyncLeagueState();
  league->SetScore(300);
  return league;
}

// Times SetRanks(false) on a fresh league with the clock unmoved. Items are opponents, not calls:
// 1,000 iterations at size 50 count as 50,000, which makes the rates of the three sizes
// comparable.
void BM_BoardGenerated(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  FashionLeagueManager* league = MakeLeague(hw, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(league->SetRanks(false));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // The config is a singleton that outlives the local world, so the overridden leagues must be
  // cleared or they would carry over into the next benchmark.
  pruxa::RemoteConfig::GetInstance().Clear();
}
BENCHMARK(BM_BoardGenerated)->Arg(50)->Arg(500)->Arg(5000);

void BM_BoardFromGeneratorCache(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  FashionLeagueManager* league = MakeLeague(hw, static_cast<int>(state.range(0)));
  // This untimed run fills the generator's list, which the timed calls then rebuild from by
  // passing true.
  league->SetRanks(false);
  for (auto _ : state) benchmark::DoNotOptimize(league->SetRanks(true));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  pruxa::RemoteConfig::GetInstance().Clear();
}
BENCHMARK(BM_BoardFromGeneratorCache)->Arg(50)->Arg(500)->Arg(5000);

void BM_BoardFromStoredBoard(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  FashionLeagueManager* league = MakeLeague(hw, static_cast<int>(state.range(0)));
  league->SetRanks(false);
  // The timed call is the same SetRanks(false) as in BM_BoardGenerated; only the clock, moved here
  // after one board was made, selects the other path.
  hw.clock().Advance(static_cast<double>(league->Store()->GetOnDays()));  // the event's end: the stored board
  for (auto _ : state) benchmark::DoNotOptimize(league->SetRanks(false));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  pruxa::RemoteConfig::GetInstance().Clear();
}
BENCHMARK(BM_BoardFromStoredBoard)->Arg(50)->Arg(500)->Arg(5000);

}  // namespace
