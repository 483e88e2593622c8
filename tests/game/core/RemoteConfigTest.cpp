/*
 * Checks the path from a raw configuration document to a typed setting: storing the pairs,
 * choosing the stored key for a version and platform, reading its text and falling back to the
 * caller's default. The store is a singleton that merges an accepted document into what it already
 * holds, so a test that needs a fresh one clears it first. Version and platform are process-wide
 * as well and steer the key choice. The later tests follow settings into the code that uses them,
 * the gem wallet and the prefix of saved preference keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/GemManager.h"
#include "game/core/RemoteIntList.h"
#include "game/core/VurnPrefAdapter.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogRecorder.h"

using namespace pruxa;
using engine::Application;
using engine::RuntimePlatform;
using engine::test::HeadlessWorld;

namespace {

// Applies a configuration made of key/value pairs.
void Store(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& tag = "t1") {
  // Keys and values travel as two parallel arrays matched by position, so the loop must push one
  // of each per pair.
  nlohmann::json doc = {{"tag", tag}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (auto& [k, v] : pairs) {
    doc["data"]["keys"].push_back(k);
    doc["data"]["values"].push_back(v);
  }
  // A failed ASSERT_TRUE returns from Store only; the calling test records the failure and carries
  // on.
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
}

struct RemoteTest : ::testing::Test {
  HeadlessWorld hw;
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  // Application keeps these values between tests, so a version or platform set by one test would
  // otherwise change which keys the next one resolves.
  void TearDown() override {
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetVersion("2.5.1");
  }
};

// One key lookup: the key names in the store, the running version and platform, and the key name
// that must be chosen. The result is a name, not a value, so the stored values do not matter.
struct KeyCase {
  const char* name;
  std::vector<std::string> stored;
  const char* version;
  RuntimePlatform platform;
  RemoteKey key;
  bool versioned;
  const char* expected;
};

TEST_F(RemoteTest, KeysResolvePerPlatformAndVersion) {
  // For version 2.5 the v2.6 entry is too new, and v2.4 exists for iOS only. Android therefore
  // falls to v2.3 while iPhone stops at v2.4.
  const std::vector<std::string> levelOrder = {"level_order", "level_order_v2.3", "level_order_v2.4_os_ios",
                                               "level_order_v2.6"};
  // When no stored version fits, the lookup still returns a name, the one for the running version,
  // and the read then finds nothing under it. Versions compare as text: "1.10" sorts before "1.9"
  // because '1' is less than '9', so a 1.9 game accepts the v1.10 entry as a lower version.
  const KeyCase cases[] = {
      {"unversioned android override", {"ice_multiplier", "ice_multiplier_os_android"}, "2.5",
       RuntimePlatform::Android, RemoteKey::ICE_MULTIPLIER, false, "ice_multiplier_os_android"},
      {"unversioned iphone ignores the android override", {"ice_multiplier", "ice_multiplier_os_android"}, "2.5",
       RuntimePlatform::IPhone, RemoteKey::ICE_MULTIPLIER, false, "ice_multiplier"},
      {"nearest lower version on android", levelOrder, "2.5", RuntimePlatform::Android, RemoteKey::LEVEL_ORDER, true,
       "level_order_v2.3"},
      {"nearest lower version on iphone", levelOrder, "2.5", RuntimePlatform::IPhone, RemoteKey::LEVEL_ORDER, true,
       "level_order_v2.4_os_ios"},
      {"exact version with platform wins", {"x_v2.5", "level_order_v2.5_os_android"}, "2.5",
       RuntimePlatform::Android, RemoteKey::LEVEL_ORDER, true, "level_order_v2.5_os_android"},
      {"plain key never used by a versioned read", {"level_order"}, "2.5", RuntimePlatform::Android,
       RemoteKey::LEVEL_ORDER, true, "level_order_v2.5"},
      {"text order, not version order", {"level_order_v1.10"}, "1.9", RuntimePlatform::Android,
       RemoteKey::LEVEL_ORDER, true, "level_order_v1.10"},
      {"version below every stored one", {"level_order_v3.0"}, "2.5", RuntimePlatform::Android,
       RemoteKey::LEVEL_ORDER, true, "level_order_v2.5"},
  };
  for (const KeyCase& c : cases) {
    // Store merges, so without this the keys of earlier rows would still be candidates.
    RemoteConfig::GetInstance().Clear();
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto& k : c.stored) pairs.emplace_back(k, "1");
    Store(pairs);
    Application::SetVersion(c.version);
    Application::SetPlatform(c.platform);
    EXPECT_EQ(remote.GetQuilmKey(c.key, c.versioned), c.expected) << c.name;
  }
}

TEST_F(RemoteTest, TypedReadsFallBackToTheCallersDefault) {
  Store({{"beam_tutorial", "True"},
         {"shop_after_skipped_rewarded", "yes"},
         {"ice_multiplier", "1,5"},
         {"second_chance_time", "abc"},
         {"user_name_placeholder", "Ana"},
         {"banner_enabled", " false "}});
  // The defaults here are the opposite of the stored values, so the results can only come from the
  // text: "True" is read despite its capital, and " false " despite the spaces around it.
  EXPECT_TRUE(remote.GetRemoteWithKey(RemoteKey::BEAM_TUTORIAL, false, false));
  EXPECT_TRUE(remote.GetRemoteWithKey(RemoteKey::SHOP_AFTER_SKIPPED_REWARDED, true, false));  // "yes": default
  EXPECT_FALSE(remote.GetRemoteWithKey(RemoteKey::BANNER_ENABLED, true, false));
  // The comma is not a decimal point: "1,5" reads as 15, not 1.5.
  EXPECT_FLOAT_EQ(remote.GetRemoteWithKey(RemoteKey::ICE_MULTIPLIER, 0.2f, false), 15.0f);
  EXPECT_FLOAT_EQ(remote.GetRemoteWithKey(RemoteKey::SECOND_CHANCE_TIME, 7.0f, false), 7.0f);
  EXPECT_EQ(remote.GetRemoteWithKey(RemoteKey::USER_NAME_PLACEHOLDER, "BadGirl", false), "Ana");
  EXPECT_EQ(remote.GetRemoteWithKey(RemoteKey::CHEST_GEM_AMOUNTS, "", false), "");
  EXPECT_EQ(remote.GetTag(), "t1");
  EXPECT_FALSE(hw.log().Has(engine::LogLevel::Error, ""));
}

struct Doc {
  int a = 0;
};

// Parsing runs with exceptions off, so broken text comes back as a discarded value. That and valid
// JSON that is not an object both give nullopt, which is how the remote read learns that parsing
// failed. An object without "a" is accepted and gives 0.
std::optional<Doc> ParseDoc(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return Doc{j.value("a", 0)};
}

TEST_F(RemoteTest, JsonReadsGiveNullForEmptyTextAndTheDefaultWithOneErrorForGarbage) {
  Application::SetVersion("2.5.1");
  Store({{"progression_levels_v2.5.1", ""}, {"fashion_league_data_v2.5.1", "{\"a\":"},
         {"bundle_offer_order_v2.5.1", "{\"a\":4}"}});
  EXPECT_EQ(remote.GetRemoteJsonWithKey<Doc>(RemoteKey::PROGRESSION_LEVELS, Doc{9}, true, ParseDoc), std::nullopt);
  // The stored text stops after the colon, so ParseDoc refuses it and the caller's Doc with a = 9
  // comes back.
  auto bad = remote.GetRemoteJsonWithKey<Doc>(RemoteKey::FASHION_LEAGUE_DATA, Doc{9}, true, ParseDoc);
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->a, 9);
  hw.ExpectLog(engine::LogLevel::Error,
               "[REMOTE_CONFIG_UTIL] [REMOTE_CONFIG_UTIL] Parsing remote key fashion_league_data_v2.5.1 failed");
  // The default is nullopt, so the 4 can come only from the stored text.
  EXPECT_EQ(remote.GetRemoteJsonWithKey<Doc>(RemoteKey::BUNDLE_OFFER_ORDER, std::nullopt, true, ParseDoc)->a, 4);
}

TEST_F(RemoteTest, ALaterConfigurationKeepsKeysItLacksAndABadOneChangesNothing) {
  Store({{"a", "1"}, {"b", "2"}});
  Store({{"b", "3"}}, "t2");
  // The document has a number as a key and no values array. Its tag is well formed, so the tag
  // still being t2 below shows that nothing is applied before the whole document has passed.
  EXPECT_FALSE(RemoteConfig::GetInstance().Init("{\"tag\": \"t3\", \"data\": {\"keys\": [1]}}"));
  EXPECT_FALSE(RemoteConfig::GetInstance().Init("not json"));
  EXPECT_EQ(RemoteConfig::GetInstance().Get("a"), "1");
  EXPECT_EQ(RemoteConfig::GetInstance().Get("b"), "3");
  EXPECT_EQ(RemoteConfig::GetInstance().UserTag(), "t2");
}

// Documents a remote service or a damaged cache may hand over: each is refused whole, the store unchanged.
TEST_F(RemoteTest, HostileDocumentsAreRefusedAndChangeNothing) {
  Store({{"a", "1"}});
  // Taken alone this document would set a to 2 and the tag to t9, so accepting even a part of it
  // would show in the checks below.
  const std::string valid = "{\"tag\": \"t9\", \"data\": {\"keys\": [\"a\"], \"values\": [\"2\"]}}";
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
  };
  // The brackets balance, so depth is the only thing wrong with the first text. The NUL is added
  // as a one-character std::string, because a literal appended as a C string would end at it.
  const Case cases[] = {
      {"a value nested 70,000 deep", "{\"tag\": \"t9\", \"data\": {\"keys\": [\"a\"], \"values\": [" +
                                         std::string(70000, '[') + std::string(70000, ']') + "]}}",
       "nested deeper than"},
      {"a NUL byte after a valid document", valid + std::string(1, '\0') + "garbage", "holds a NUL byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A recorder for each row keeps an error logged by one row from satisfying the next.
    engine::test::LogRecorder log;
    EXPECT_FALSE(RemoteConfig::GetInstance().Init(c.text));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.logged));
    EXPECT_EQ(RemoteConfig::GetInstance().Get("a"), "1");
    EXPECT_EQ(RemoteConfig::GetInstance().UserTag(), "t1");
  }
  // Nesting inside a string is text, not depth.
  EXPECT_TRUE(RemoteConfig::GetInstance().Init("{\"data\": {\"keys\": [\"a\"], \"values\": [\"" +
                                               std::string(1000, '[') + "\"]}}"));
}

// Integer settings: a value no int holds reads as out of range (the default, one error), never as a wrapped number.
TEST_F(RemoteTest, IntegerReadsRefuseValuesOutOfRange) {
  struct Case {
    const char* text;
    int expected;
    bool error;
  };
  // Fractions are cut toward zero: 12.9 gives 12 and -7.5 gives -7. The limits of int are still
  // accepted, and one above the upper limit gives the default 5. Text that is no number gives the
  // default too, but without the range error. The lowest int is written as a subtraction because
  // 2147483648 alone does not fit an int.
  const Case cases[] = {{"12", 12, false},          {"12.9", 12, false},         {"-7.5", -7, false},
                        {"2147483647", 2147483647, false}, {"-2147483648", -2147483647 - 1, false},
                        {"2147483648", 5, true},    {"1e10", 5, true},           {"NaN", 5, true},
                        {"Infinity", 5, true},      {"abc", 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RemoteConfig::GetInstance().Clear();
    Store({{"progress_level_multiplier", c.text}});
    // Created after Store, so it sees only what the read logs.
    engine::test::LogRecorder log;
    EXPECT_EQ(remote.GetRemoteIntWithKey(RemoteKey::PROGRESS_LEVEL_MULTIPLIER, 5, false), c.expected);
    EXPECT_EQ(log.Has(engine::LogLevel::Error, "out of range"), c.error);
  }
  // A list entry that leaves int once shifted by the offset is skipped like an unreadable one.
  EXPECT_EQ(RemoteIntList::Parse("1;-2147483648;3", 1), (std::vector<int>{0, 2}));
  // The offset is subtracted, so the lowest int minus 1 and the highest int minus -1 both leave
  // the range. With no entry left the parse gives nullopt, not an empty list.
  EXPECT_EQ(RemoteIntList::Parse("-2147483648", 1), std::nullopt);
  EXPECT_EQ(RemoteIntList::Parse("2147483647", -1), std::nullopt);
}

// Every wallet stops at the largest int: the saved total plus a remote start gift never wraps negative.
TEST_F(RemoteTest, FirstStartGemsSaturateTheWallet) {
  engine::PlayerPrefs::UseMemory();
  // 1234 plus the gift of 2147483000 would be 2147484234, which is 587 above the largest int, so
  // the sum must stop at the limit.
  VurnPrefAdapter::SetInt(GemManager::GemPrefName, 1234);
  Store({{"initial_gem_amount", "2147483000"}});
  InitialGemAdder::CheckInitialGem();
  EXPECT_EQ(GemManager::GetGemCount(), 2147483647);
  // The first call takes the full wallet to 0 and the second to -2147483647. That still fits an
  // int, so a negative total is kept and not raised to 0.
  GemManager::AddGem(-2147483647, 0);
  GemManager::AddGem(-2147483647, 0);
  EXPECT_EQ(GemManager::GetGemCount(), -2147483647);
  GemManager::ResetGemAmount();
  for (const char* amount : {"NaN", "1e10"}) {
    SCOPED_TRACE(amount);
    // Puts the first-start marker back so that the check runs again for this row; otherwise a
    // count of 0 would prove nothing about the amount.
    VurnPrefAdapter::SetInt(InitialGemAdder::InitialGemPrefName, 0);
    Store({{"initial_gem_amount", amount}});
    InitialGemAdder::CheckInitialGem();
    EXPECT_EQ(GemManager::GetGemCount(), 0);
  }
}

// Versioned keys resolve from an index built once per configuration, so a huge one still resolves as before.
TEST_F(RemoteTest, VersionedLookupsAmongManyKeys) {
  Application::SetVersion("2.5.1");
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 20000; ++i) pairs.push_back({"filler_key_" + std::to_string(i), "x"});
  pairs.push_back({"ice_multiplier_v2.4.0", "3"});
  pairs.push_back({"ice_multiplier_v2.6.0", "9"});
  // This entry is nearer to 2.5.1 than v2.4.0 but is meant for iOS, and v2.6.0 is too new, so
  // Android ends at v2.4.0 with the value 3.
  pairs.push_back({"ice_multiplier_v2.4.9_os_ios", "7"});
  Store(pairs);
  EXPECT_EQ(remote.GetQuilmKey(RemoteKey::ICE_MULTIPLIER, true), "ice_multiplier_v2.4.0");
  EXPECT_FLOAT_EQ(remote.GetRemoteWithKey(RemoteKey::ICE_MULTIPLIER, 0.2f, true), 3.0f);
  Store({{"ice_multiplier_v2.5.0", "4"}}, "t2");  // a later configuration joins the index
  EXPECT_EQ(remote.GetQuilmKey(RemoteKey::ICE_MULTIPLIER, true), "ice_multiplier_v2.5.0");
}

TEST_F(RemoteTest, PrefixRuleMovesAdapterKeysAndDeleteAllRemovesEveryKey) {
  engine::PlayerPrefs::UseMemory();
  Application::SetVersion("2.5.1");
  // Written before a prefix is configured, so it lands under the plain key.
  VurnPrefAdapter::SetInt("Gem", 3);
  Store({{"is_pref_prefix_enabled_v2.5.1", "true"}, {"pref_prefix_v2.5.1", "b2_"}});
  VurnPrefAdapter::SetInt("Gem", 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("b2_Gem"), 5);
  // Turning the prefix on does not carry old values over: the plain key keeps 3 while the adapter
  // now reads and writes b2_Gem.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Gem"), 3);
  EXPECT_EQ(VurnPrefAdapter::GetInt("Gem"), 5);
  // Store merges, so the prefix switch stays on and only the prefix text changes.
  Store({{"pref_prefix_v2.5.1", ""}});
  EXPECT_EQ(VurnPrefAdapter::GetPrefWithPrefix("Gem"), "Gem");
  EXPECT_EQ(VurnPrefAdapter::GetInt("Gem"), 3);
  // Written straight to PlayerPrefs, past the adapter, to show that DeleteAll also removes keys
  // the adapter did not write. The same goes for b2_Gem, which the current prefix no longer leads
  // to.
  engine::PlayerPrefs::SetString("current_version", "2.5.1");
  VurnPrefAdapter::DeleteAll();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("b2_Gem"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Gem"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("current_version"));
}

}  // namespace
