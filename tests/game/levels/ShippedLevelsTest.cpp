#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/JsonUtility.h"
#include "game/content/GameScene.h"
#include "game/core/CustomEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/game/LevelBot.h"
#include "tests/support/game/LevelRoute.h"

namespace pruxa::test {
namespace {

SerializedLevelList Shipped(const char* path) {
  const auto* text = engine::Resources::Load<engine::TextAsset>(path);
  EXPECT_NE(text, nullptr) << path;
  if (!text) return {};
  auto parsed = engine::JsonUtility::FromJson<SerializedLevelList>(text->Text());
  EXPECT_TRUE(parsed) << path;
  return parsed ? *parsed : SerializedLevelList{};
}

// The assembled game scene, headless, stepped one physics step per frame.
struct Game {
  engine::test::HeadlessWorld hw;
  explicit Game(int savedLevel = -1) {
    hw.SetFrameTime(engine::Time::FixedDeltaTime());
    // Challenges are switched on remotely; this launch has them.
    const std::string enabled = "challenge_enabled_v" + engine::Application::Version();
    const nlohmann::json doc = {{"data", {{"keys", {enabled}}, {"values", {"true"}}}}};
    EXPECT_TRUE(RemoteConfig::GetInstance().Init(doc.dump(), "test"));
    if (savedLevel >= 0) VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, savedLevel);
    BuildGameWorld(hw.world());
    hw.Step();
  }
  GameManager& Manager() { return *GameManager::Instance; }
};

// The sanitizer tree runs some ten times slower: there the content runs play a sample, enough to pass every
// level-end screen; the release tree plays every level.
#ifdef PRUXA_SANITIZED
constexpr bool kSampleLevels = true;
#else
constexpr bool kSampleLevels = false;
#endif

// From a fresh save the bot wins every normal level in order, through the last one and on into the loop, and
// goes from each win to the next level through the level-end screens as a player taps them.
TEST(ShippedLevels, TheNormalListIsWonInOrderFromAFreshSaveAndIntoTheLoop) {
  Game g;
  LevelBot bot(g.hw);
  const int count = static_cast<int>(g.Manager().Levels().Levels.size());
  ASSERT_GE(count, 40);
  const int played = kSampleLevels ? 8 : count + 3;
  for (int n = 0; n < played; ++n) {
    ASSERT_EQ(g.Manager().GetLevel(), n);
    const SerializedLevel& record = g.Manager().Levels().Levels[g.Manager().GetLoopedLevel()];
    SCOPED_TRACE(record.lName);
    const LevelRun run = bot.PlayLevel(record);
    ASSERT_TRUE(run.won) << run.Describe();
    EXPECT_GE(run.heelsAtFinish, 0) << "she crossed the finish line";
    EXPECT_GE(run.multiplier, 1);
    ASSERT_TRUE(bot.ContinueToNextLevel()) << "the level-end screens lead to the next level; shown: "
                                           << LevelBot::ShownScreens();
  }
  const auto& seen = bot.ScreensSeen();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "WinUiController"), seen.end());
  if (!kSampleLevels) {  // the first pet-offer level lies past the sample
    EXPECT_NE(std::find(seen.begin(), seen.end(), "PetOfferUiController"), seen.end())
        << "a pet picked up on a pet-offer level is offered at its end";
  }
}

// Each challenge and fashion-week level, started as its entry screen starts it from a save far enough along
// to have unlocked it, is won.
TEST(ShippedLevels, EveryChallengeAndFashionWeekLevelIsWon) {
  struct Kind {
    const char* name;
    CustomEventManager* (*manager)();
  };
  const Kind kinds[] = {
      {"challenge", [] { return static_cast<CustomEventManager*>(ChallengeManager::Instance.Get()); }},
      {"fashion week", [] { return static_cast<CustomEventManager*>(FashionWeekManager::Instance.Get()); }},
  };
  for (const Kind& kind : kinds) {
    size_t levels = 1;
    for (size_t i = 0; i < levels; ++i) {
      Game g(60);
      CustomEventManager* manager = kind.manager();
      ASSERT_NE(manager, nullptr) << kind.name;
      levels = kSampleLevels ? 1 : manager->CustomEventProgressList.size();
      ASSERT_GT(levels, 0u) << kind.name;
      CustomEventProgress& record = *manager->CustomEventProgressList[i];
      SCOPED_TRACE(std::string(kind.name) + " " + record.LevelData.lName);
      g.Manager().InitializeLevel(&record, false, false);
      const LevelRun run = LevelBot(g.hw).PlayLevel(record.LevelData);
      EXPECT_TRUE(run.won) << run.Describe();
    }
  }
}

// A level no route can pay for (a step of three before the first heel) is reported failed, where it failed,
// and never as a win; the same level without the step is won.
TEST(ShippedLevels, TheBotReportsAFailWhereNoRouteCanPay) {
  for (const bool withStep : {true, false}) {
    SCOPED_TRACE(withStep ? "with the step" : "without it");
    Game g;
    ChallengeProgress record;
    record.Name = "Bot check";
    record.LevelData = g.Manager().Levels().Levels[0];
    if (withStep) {
      ObjectSerializable step;
      step.Type = ObjectType::Obstacle;
      step.Key = 22;
      step.Transform.position = {0, 0, 6};
      record.LevelData.Objects.push_back(step);
    }
    EXPECT_EQ(LevelRoute(record.LevelData).PlannedHeels() < 0, withStep);
    g.Manager().InitializeLevel(&record, false, false);
    const LevelRun run = LevelBot(g.hw).PlayLevel(record.LevelData);
    EXPECT_EQ(run.won, !withStep) << run.Describe();
    EXPECT_EQ(run.failed, withStep) << run.Describe();
    if (withStep) {
      EXPECT_EQ(run.heelsAtFinish, -1) << "she never reached the finish";
      EXPECT_LT(CharacterManager::Instance->Character()->transform()->Position().z, 6.5f) << "stopped at the step";
    }
  }
}

// Level-object kinds by their keys in the obstacle (or collectable) table.
struct ObjectKind {
  const char* name;
  ObjectType type;
  std::vector<int> keys;
};
const ObjectKind kKinds[] = {
    {"beam", ObjectType::Obstacle, {70}},          {"ice", ObjectType::Obstacle, {71}},
    {"rollers", ObjectType::Obstacle, {72}},       {"split rails", ObjectType::Obstacle, {73}},
    {"zipline", ObjectType::Obstacle, {74}},       {"magnet", ObjectType::Collectable, {80}},
    {"slider", ObjectType::Obstacle, {50}},        {"turntable", ObjectType::Obstacle, {51}},
    {"wiper", ObjectType::Obstacle, {52}},         {"swing gate", ObjectType::Obstacle, {53}},
    {"pulse", ObjectType::Obstacle, {54}},         {"double-sided pulse", ObjectType::Obstacle, {55}},
    {"seesaw", ObjectType::Obstacle, {56}},        {"jump ramp", ObjectType::Obstacle, {60}},
    {"ball launcher", ObjectType::Obstacle, {61}}, {"door puzzle", ObjectType::Obstacle, {62}},
    {"fail zone", ObjectType::Obstacle, {81}},     {"grind pad", ObjectType::Obstacle, {82}},
    {"barrier", ObjectType::Obstacle, {83}},       {"pusher", ObjectType::Obstacle, {84}},
    {"corners", ObjectType::Obstacle, {85, 86}},   {"bridge", ObjectType::Obstacle, {87}},
    {"split road", ObjectType::Obstacle, {88}},
    {"state triggers", ObjectType::Obstacle, {70, 71, 72, 73, 74}},
};

bool Has(const SerializedLevel& level, const ObjectKind& kind) {
  for (const ObjectSerializable& o : level.Objects)
    if (o.Type == kind.type && std::find(kind.keys.begin(), kind.keys.end(), o.Key) != kind.keys.end()) return true;
  return false;
}

// Every kind of level object is introduced in a level of its own (no other kind is new there) and comes back in
// at least two later ones; every level of the three lists ends on the finish line and the podium; the
// challenges carry checkpoints; and the bot's route pays for every step of every level.
TEST(ShippedLevels, EveryObjectKindIsIntroducedAloneThenMixedAndEveryLevelEndsOnThePodium) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());  // registers the packaged lists
  const SerializedLevelList normal = Shipped(GameManager::kLevelListPath);
  std::map<int, std::vector<std::string>> introducedAt;
  for (const ObjectKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    std::vector<int> at;
    for (size_t i = 0; i < normal.Levels.size(); ++i)
      if (Has(normal.Levels[i], kind)) at.push_back(static_cast<int>(i));
    ASSERT_GE(at.size(), 3u) << "in at least three levels";
    if (std::string(kind.name) != "state triggers") introducedAt[at.front()].push_back(kind.name);
  }
  for (const auto& [level, names] : introducedAt)
    EXPECT_EQ(names.size(), 1u) << normal.Levels[level].lName << " introduces " << names.front() << " and "
                                << names.back();

  const SerializedLevelList challenges = Shipped(GameManager::kChallengeListPath);
  const ObjectKind checkpoint{"checkpoint", ObjectType::Obstacle, {89}};
  EXPECT_GE(std::count_if(challenges.Levels.begin(), challenges.Levels.end(),
                          [&](const SerializedLevel& l) { return Has(l, checkpoint); }),
            3);

  for (const char* path : {GameManager::kLevelListPath, GameManager::kChallengeListPath,
                           GameManager::kFashionWeekListPath}) {
    for (const SerializedLevel& level : Shipped(path).Levels) {
      SCOPED_TRACE(std::string(path) + " " + level.lName);
      float finish = -1, podium = -1, furthest = 0;
      for (const ObjectSerializable& o : level.Objects) {
        if (o.Type == ObjectType::Obstacle && o.Key == 40) finish = o.Transform.position.z;
        if (o.Type == ObjectType::Obstacle && o.Key == 41) podium = o.Transform.position.z;
        if (o.Type != ObjectType::Environment) furthest = std::max(furthest, o.Transform.position.z);
      }
      EXPECT_GT(finish, 0) << "a finish line";
      EXPECT_GT(podium, finish) << "the podium after it";
      EXPECT_EQ(podium, furthest) << "nothing beyond the podium";
      EXPECT_GE(LevelRoute(level).PlannedHeels(), 0) << "every step and wall can be paid for";
    }
  }
}

}  // namespace
}  // namespace pruxa::test
