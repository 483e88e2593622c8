/*
 * Feeds start-up good and bad remote level lists, a level order and the built-in defaults, then
 * checks which levels the game plays. Each launch test stores its settings with Remote before
 * Boot, because Boot's first frame runs the start-up chain that loads the lists. The packaged
 * lists, parsed again here, are the yardstick for what start-up fell back to. The last two tests
 * drive the command-line entry point directly and check how a designer's file, the defaults and a
 * remote answer rank against each other.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonUtility.h"
#include "engine/platform/AnalyticsNative.h"
#include "game/content/RemoteDefaults.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/modes/FashionWeekManager.h"
#include "tests/game/flow/FlowFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;

// A missing asset is recorded as a failure, yet the text "{}" is parsed in its place, so the
// caller gets an empty list to go on with instead of a null dereference.
SerializedLevelList Packaged(const char* path) {
  auto* asset = engine::Resources::Load<engine::TextAsset>(path);
  EXPECT_NE(asset, nullptr) << path;
  auto list = engine::JsonUtility::FromJson<SerializedLevelList>(asset ? asset->Text() : "{}");
  return list ? *list : SerializedLevelList{};
}

// One bad setting. The name becomes the suffix of the generated test's name, so it may hold
// letters, digits and underscores, and it must be unique in the suite.
struct BadList {
  const char* name;
  const char* key;
  const char* text;  // nullptr: the packaged fashion-week list cut to two levels
};

// FlowTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BadRemoteListTest : public FlowTest, public ::testing::WithParamInterface<BadList> {};

// Whatever the remote lists hold, start-up ends with a built level.
TEST_P(BadRemoteListTest, FallsBackToThePackagedList) {
  const BadList& c = GetParam();
  SerializedLevelList weeks = Packaged(GameManager::kFashionWeekListPath);
  std::string text;
  if (c.text) {
    text = c.text;
  } else {
    // This text parses and has the right shape; its count alone is wrong. Two entries must still
    // be refused in favour of the full packaged list, which the size check on
    // RemoteCustomEventData shows.
    SerializedLevelList shortWeeks = weeks;
    shortWeeks.Levels.resize(2);
    text = engine::JsonUtility::ToJson(shortWeeks);
  }
  // The bad text travels as a string value inside a valid configuration document, so the store
  // accepts it and the failure comes later, when the list itself is parsed.
  Remote({{c.key, text}});
  Boot();
  GameManager* game = GameManager::Instance.Get();
  ASSERT_NE(game, nullptr);
  // Holds for every case: where another list is the broken one, no remote level list was sent, so
  // the packaged levels are played anyway.
  EXPECT_EQ(game->Levels().Levels.size(), Packaged(GameManager::kLevelListPath).Levels.size());
  ASSERT_NE(MapManager::Instance->CurrentMap(), nullptr);
  EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), game->Levels().Levels[0].lName);
  EXPECT_EQ(FashionWeekManager::Instance->RemoteCustomEventData.size(), weeks.Levels.size());
  EXPECT_TRUE(hw.log().Has(LogLevel::Warning, "the packaged list is used")) << hw.log().Dump();
  // One event means the level was built once; a fallback that built a first level and then built
  // again would leave two.
  EXPECT_EQ(events, std::vector<std::string>{"OnLevelInitialized"});
}

// The level-list cases go from text that is not JSON to JSON whose Levels is missing, empty or a
// number. The other two lists get a case each, to show that a bad side list does not stop the
// level from being built.
INSTANTIATE_TEST_SUITE_P(Lists, BadRemoteListTest,
                         ::testing::Values(BadList{"garbage", "serialized_level_list", "not json at all"},
                                           BadList{"empty_object", "serialized_level_list", "{}"},
                                           BadList{"no_levels", "serialized_level_list", "{\"Levels\": []}"},
                                           BadList{"wrong_shape", "serialized_level_list", "{\"Levels\": 5}"},
                                           BadList{"short_fashion_week_list", "serialized_fashionweek_list", nullptr},
                                           BadList{"garbage_challenge_list", "serialized_challenge_list", "]["}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, AValidRemoteLevelListReplacesThePackagedOne) {
  SerializedLevelList levels = Packaged(GameManager::kLevelListPath);
  ASSERT_GE(levels.Levels.size(), 3u);
  SerializedLevelList remote;
  // Takes the third and first packaged records, so count and order both differ from the packaged
  // list. The new name on the first record then shows on the built map that the remote list was
  // used.
  remote.Levels = {levels.Levels[2], levels.Levels[0]};
  remote.Levels[0].lName = "Remote_A";
  Remote({{"serialized_level_list", engine::JsonUtility::ToJson(remote)}});
  Boot();
  GameManager& game = *GameManager::Instance;
  ASSERT_EQ(game.Levels().Levels.size(), 2u);
  EXPECT_EQ(MapManager::Instance->CurrentMap()->gameObject()->Name(), "Remote_A");
  EXPECT_FALSE(hw.log().Has(LogLevel::Warning, "the packaged list is used"));
}

TEST_F(FlowTest, RemoteLevelOrderShapesThePlayedList) {
  SerializedLevelList levels = Packaged(GameManager::kLevelListPath);
  // The order counts levels from 1. "x" is no number and 999 names no level, so both are dropped
  // and 3;1;2 remains: packaged indices 2, 0 and 1. Each record keeps its number from the packaged
  // list in originalLevelNum.
  Remote({}, {{"level_order", "3;1;x;999;2"}});
  Boot();
  const auto& played = GameManager::Instance->Levels().Levels;
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].lName, levels.Levels[2].lName);
  EXPECT_EQ(played[0].originalLevelNum, 3);
  EXPECT_EQ(played[1].originalLevelNum, 1);
  EXPECT_EQ(played[2].originalLevelNum, 2);
  hw.ExpectLog(LogLevel::Info, "Remote Level Order Processed Successfully");
}

TEST_F(FlowTest, AnOrderNamingNoLevelKeepsTheShippedList) {
  // Both numbers lie past the end of the list, so nothing is left to play. The order is then
  // ignored as a whole, with a warning, rather than leaving an empty list.
  Remote({}, {{"level_order", "900;901"}});
  Boot();
  EXPECT_EQ(GameManager::Instance->Levels().Levels.size(), Packaged(GameManager::kLevelListPath).Levels.size());
  hw.ExpectLog(LogLevel::Warning, "Remote Level Order Parsing Failed Using Default");
  ASSERT_NE(MapManager::Instance->CurrentMap(), nullptr);
}

TEST_F(FlowTest, BuiltInRemoteDefaultsAndACommandLineFile) {
  const std::string file = engine::Files::PersistentDataPath() + "/tuning.json";
  {
    // The inner scope closes the stream, which flushes the file to disk before the arguments are
    // applied and the file is read.
    std::ofstream out(file);
    out << R"({"tag": "TUNING", "data": {"keys": ["initial_gem_amount"], "values": ["250"]}})";
  }
  // argv needs writable characters, so the arguments are std::string objects whose data() is
  // passed; they must outlive the arrays pointing into them.
  std::string a0 = "pruxa", a1 = "--remote-config", a2 = file;
  char* argv[] = {a0.data(), a1.data(), a2.data()};
  ASSERT_TRUE(ApplyRemoteConfigArgs(3, argv));
  RemoteConfig& store = RemoteConfig::GetInstance();
  EXPECT_EQ(store.UserTag(), "TUNING") << "the designer's file stands for a remote answer";
  EXPECT_EQ(store.GetInt("initial_gem_amount", 0), 250);
  // The file does not name this key and the call's own fallback is false, so true can come from
  // the built-in defaults alone.
  EXPECT_TRUE(store.GetBool("destroy_pool", false)) << "a literal read falls back to the built-in default";

  // A path with no file behind it and a flag with no path after it are both reported as false.
  std::string missing = engine::Files::PersistentDataPath() + "/none.json";
  char* bad[] = {a0.data(), a1.data(), missing.data()};
  EXPECT_FALSE(ApplyRemoteConfigArgs(3, bad));
  char* dangling[] = {a0.data(), a1.data()};
  EXPECT_FALSE(ApplyRemoteConfigArgs(2, dangling));
}

// The shipped defaults stay under the remote store: no tag, no key of their own, so no version resolves to
// them and nothing reports them as this launch's configuration; reads still fall back to them.
TEST_F(FlowTest, BuiltInRemoteDefaultsNeverPoseAsARemoteAnswer) {
  std::string a0 = "pruxa";
  // With just the program name there is no file to load, so the defaults stand alone.
  char* argv[] = {a0.data()};
  ASSERT_TRUE(ApplyRemoteConfigArgs(1, argv));
  RemoteConfig& store = RemoteConfig::GetInstance();
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  EXPECT_EQ(store.UserTag(), "NOT_TAGGED");
  EXPECT_EQ(remote.GetTag(), "NOT_TAGGED");
  EXPECT_TRUE(store.GetKeys().empty()) << "no key of the store comes from the defaults";
  EXPECT_EQ(remote.GetQuilmKey(RemoteKey::LEVEL_LOOP_INDEX, true), Versioned("level_loop_index"))
      << "no version floor";
  EXPECT_TRUE(remote.GetRemoteWithKey(RemoteKey::LEVEL_LOOP_INDEX_ENABLED, false, true)) << "the default holds";
  // The caller's fallback is 1, so reading 11 shows that the built-in default ranks above it.
  EXPECT_EQ(remote.GetRemoteWithKey(RemoteKey::LEVEL_LOOP_INDEX, 1.0f, true), 11.0f);

  // A remote answer wins where it speaks, by its own version rules; the defaults fill the rest.
  Remote({}, {{"level_loop_index", "3"}});
  // The three sources now rank in full: remote 3 over default 11 over the caller's 1. The enabled
  // flag was not sent, so it still reads true from the defaults.
  EXPECT_EQ(remote.GetRemoteWithKey(RemoteKey::LEVEL_LOOP_INDEX, 1.0f, true), 3.0f);
  EXPECT_TRUE(remote.GetRemoteWithKey(RemoteKey::LEVEL_LOOP_INDEX_ENABLED, false, true));

  // The launch shows no forced-update notice from the defaults and plays on them.
  Boot();
  EXPECT_FALSE(QuilmCore::Instance && QuilmCore::Instance->ForcedUpdate());
  EXPECT_TRUE(engine::AnalyticsNative::ForceUpdates().empty());
  ASSERT_NE(MapManager::Instance->CurrentMap(), nullptr);
}

}  // namespace
}  // namespace pruxa::test
