/*
 * Sets up the ground for league tests: a headless world with a manual clock, remote values fed in
 * as JSON text, and a league manager that can be destroyed and made again. Remote values go in
 * before the manager is made, and the config singleton is cleared after each test because it
 * outlives the fixture. The league definitions travel as a JSON string inside the remote document,
 * so a test can change timing or refresh count without touching the shipped data.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/content/LeagueContent.h"
#include "game/core/RemoteConfig.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/FashionLeagueManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// Remote values under their versioned keys, the league switched on unless told, and a league manager made as
// the game scene makes it.
class LeagueTest : public ::testing::Test {
 protected:
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }

  static std::string Versioned(const std::string& key) { return key + "_v" + engine::Application::Version(); }
  static void StoreRemote(std::vector<std::pair<std::string, std::string>> pairs, bool leagueOn = true) {
    // The two arrays are parallel: a key and its value share an index, so both are pushed in the
    // same pass below.
    nlohmann::json doc = {{"tag", "t1"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
    if (leagueOn) pairs.emplace_back(Versioned("fashion_league_enabled"), "true");
    for (auto& [k, v] : pairs) {
      doc["data"]["keys"].push_back(k);
      doc["data"]["values"].push_back(v);
    }
    // A fatal assertion in a helper leaves only the helper; the calling test goes on, already
    // marked as failed.
    ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
  }
  // Three leagues of the given timing; ids as written.
  static std::string Definitions(int64_t onDays, int64_t offDays, std::vector<std::string> ids = {"paris", "milan", "london"},
                                 int refreshCount = 6) {
    nlohmann::json leagues = nlohmann::json::array();
    for (const std::string& id : ids) {
      nlohmann::json league = nlohmann::json::parse(R"({"leagueSize": 20, "entryTicketCount": 1,
          "rewardList": [{"id": "r1", "resources": [{"resourceType": 0, "amount": 100}, {"resourceType": 1, "amount": 2}]}],
          "generatorData": {"maxPoint": 1000, "startPoint": 0.1, "userPointCoefficient": 10, "rankDownCount": 3}})");
      league["id"] = id;
      league["name"] = id + " league";
      league["generatorData"]["refreshCount"] = refreshCount;
      leagues.push_back(league);
    }
    return nlohmann::json({{"onDays", onDays}, {"offDays", offDays}, {"leagues", leagues}}).dump();
  }
  static void UseDefinitions(const std::string& json) { StoreRemote({{Versioned("fashion_league_data"), json}}); }

  FashionLeagueManager* MakeLeague() {
    hw.world().BeginBuild();
    auto* league = engine::GameObject::Create("FashionLeagueManager")->AddComponent<FashionLeagueManager>();
    ConfigureFashionLeague(*league);
    hw.world().EndBuild();
    return league;
  }
  // A second start of the game: the scene's league is made again over the same preferences.
  FashionLeagueManager* Restart(FashionLeagueManager* old) {
    // The old manager goes first, so the two never stand in the world together; the preferences
    // are left alone, which is what makes this a restart.
    engine::DestroyImmediate(*old->gameObject());
    return MakeLeague();
  }
  void Advance(double seconds) { hw.clock().Advance(seconds); }

  engine::test::HeadlessWorld hw;
};

}  // namespace pruxa::test
