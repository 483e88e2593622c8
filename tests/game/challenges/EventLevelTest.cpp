/*
 * Checks how the challenge manager builds its records from authored levels, remote lists and a
 * saved document, and how results get back into the records and the preferences. Remote values,
 * saved text and the authored list are put in place before LoadInitialData, because that call
 * reads them to make the list. Play results then change a record's state, which is saved under
 * ChallengeProgress, while ChallengeIndex keeps the position. The last two tests cover the fee and
 * reward table, first its parser alone and then the pairs given to a loaded list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/ChallengeDataStore.h"
#include "tests/game/challenges/ChallengeFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using Ints = std::vector<int>;
using Strings = std::vector<std::string>;
using engine::LogLevel;

// Used by position and cut to the number of records, so three authored levels get 9, 16 and 24.
const Ints kBuiltInUnlocks = {9, 16, 24, 32, 42, 52, 62};
const Strings kAll = {"C1", "C2", "C3", "C4", "C5", "C6", "C7"};

// A world with one loaded manager in it. The constructor does the whole load, so a test that needs
// saved text in place beforehand has to set up its own manager.
struct Challenges7 {
  engine::test::HeadlessWorld hw;
  ChallengeManager* manager = nullptr;

  explicit Challenges7(const std::string& unlocks = "", const std::string& order = "", int authored = 7) {
    // An empty list stands for no remote choice: the built-in unlock levels and the authored order
    // then apply.
    StoreVersionedRemote({{RemoteKey::CHALLENGE_ENABLED, "true"},
                          {RemoteKey::CHALLENGE_LEVEL_UNLOCK_LIST, unlocks},
                          {RemoteKey::CHALLENGE_LEVEL_ORDER, order}});
    manager = engine::GameObject::Create("Challenges")->AddComponent<ChallengeManager>();
    manager->EventList = Challenges(authored);
    manager->LoadInitialData();
  }
  // Each table row makes a new one of these, so the shared remote values must go before the next
  // row stores its own.
  ~Challenges7() { RemoteConfig::GetInstance().Clear(); }

  Strings Names() const {
    Strings out;
    for (const auto& r : manager->CustomEventProgressList) out.push_back(r->Name);
    return out;
  }
  Ints Unlocks() const {
    Ints out;
    for (const auto& r : manager->CustomEventProgressList) out.push_back(r->UnlockLevel);
    return out;
  }
  // Looks the record up at each call, so it stays right after LoadInitialData has run again; at()
  // throws on an index past the end.
  CustomEventProgress& At(size_t i) { return *manager->CustomEventProgressList.at(i); }
  void Play(size_t i, bool won) {
    // The record must be set first, since UpdateData takes only the result and applies it to the
    // record last set.
    manager->SetChallengeData(&At(i));
    manager->UpdateData(won);
  }
};

// The remote unlock levels and order pick and pair the played special levels; bad lists keep the built-in ones.
TEST(EventLevels, RemoteListsChooseAndPairThePlayedLevels) {
  struct Row {
    const char* unlocks;
    const char* order;
    int authored;
    Ints wantUnlocks;
    Strings wantNames;
    LogLevel level;
    // Null means that no log is checked, not that none is written.
    const char* log;
  };
  // The shorter list decides the count: three unlock levels with five order entries give three
  // records. Order entries count from 1 and wrap, so 9 with seven authored levels gives (9 - 1) %
  // 7 = 1, the second level, C2. An unreadable entry such as x is dropped and the rest kept; only
  // a list with no usable entry falls back with a warning.
  const Row rows[] = {
      {"", "", 7, kBuiltInUnlocks, kAll, LogLevel::Info, nullptr},
      {"12;20;x", "", 7, {12, 20}, {"C1", "C2"}, LogLevel::Info, "Remote Challenge Level Processed Successfully"},
      {"", "2;1", 7, {9, 16}, {"C2", "C1"}, LogLevel::Info, "Remote CustomEvent Level Order Processed Successfully"},
      {"1;2;3", "1;2;3;4;5", 7, {1, 2, 3}, {"C1", "C2", "C3"}, LogLevel::Info, nullptr},
      {";;;", "", 7, kBuiltInUnlocks, kAll, LogLevel::Warning, "Remote Challenge Level Parsing Failed Using Default"},
      {"", "9;3;3", 7, {9, 16, 24}, {"C2", "C3", "C3"}, LogLevel::Info, nullptr},  // wraps, and may repeat
      // Entries below 1 name no special level and are skipped.
      {"", "0;2;-3", 7, {9}, {"C2"}, LogLevel::Info, "Remote CustomEvent Level Order Processed Successfully"},
      {"", "0;-1", 7, kBuiltInUnlocks, kAll, LogLevel::Warning,
       "Remote CustomEvent Level Order Parsing Failed Using Default"},
      {"", "", 0, {}, {}, LogLevel::Info, nullptr},  // nothing authored: nothing to divide by
      {"", "", 3, {9, 16, 24}, {"C1", "C2", "C3"}, LogLevel::Info, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("unlocks '") + row.unlocks + "' order '" + row.order + "'");
    Challenges7 c(row.unlocks, row.order, row.authored);
    EXPECT_EQ(c.Unlocks(), row.wantUnlocks);
    EXPECT_EQ(c.Names(), row.wantNames);
    EXPECT_EQ(c.manager->RemoteCustomEventData.size(), row.wantNames.size());
    if (row.log) c.hw.ExpectLog(row.level, row.log);
  }
}

TEST(EventLevels, AResultIsSavedAndOnlyTheStatesComeBack) {
  Challenges7 c;
  c.Play(1, false);
  EXPECT_EQ(c.At(1).State, CustomEventState::Failed);
  EXPECT_EQ(c.manager->GetLastFailedChallengeLevelIndex(), 1);
  // A later result replaces the earlier one, so a failed challenge can still become completed.
  c.Play(1, true);
  EXPECT_EQ(c.At(1).State, CustomEventState::Completed);
  c.Play(3, false);

  const std::string saved = VurnPrefAdapter::GetString("ChallengeProgress");
  // The ordered type keeps the keys as they were written; the plain one would sort them and the
  // order check below would mean nothing.
  auto doc = nlohmann::ordered_json::parse(saved);
  ASSERT_EQ(doc["List"].size(), 7u);
  Strings keys;
  for (auto it = doc["List"][1].begin(); it != doc["List"][1].end(); ++it) keys.push_back(it.key());
  // Cost and Reward are not in the saved record.
  EXPECT_EQ(keys, (Strings{"UnlockLevel", "State", "LevelData", "Name", "Photo", "_Difficulty"}));
  // In the saved numbers 1 is Completed and 2 is Failed.
  EXPECT_EQ(doc["List"][1]["State"], 1);
  EXPECT_EQ(doc["List"][1]["LevelData"]["lName"], "challenge2");
  EXPECT_EQ(doc["List"][3]["State"], 2);

  // Another start: everything but the state is rebuilt from the current data.
  doc["List"][0] = {{"UnlockLevel", 99}, {"State", 2}, {"Name", "Other"}};
  VurnPrefAdapter::SetString("ChallengeProgress", doc.dump());
  VurnPrefAdapter::SetInt("ChallengeIndex", 7);  // not below the number of special levels
  c.manager->LoadInitialData();
  EXPECT_EQ(c.At(0).State, CustomEventState::Failed);
  EXPECT_EQ(c.At(0).Name, "C1");
  EXPECT_EQ(c.At(0).UnlockLevel, 9);
  EXPECT_EQ(c.At(1).State, CustomEventState::Completed);
  EXPECT_EQ(c.At(2).State, CustomEventState::NotStarted);
  EXPECT_EQ(c.At(3).State, CustomEventState::Failed);
  // Saving writes the index out, so what the load made of 7 can be read from the preferences;
  // valid positions here are 0 to 6.
  c.manager->SaveData();
  EXPECT_EQ(VurnPrefAdapter::GetInt("ChallengeIndex", -1), 0) << "an index past the list starts over";
}

TEST(EventLevels, ASavedDocumentThatDoesNotReadStartsEveryRecordAfresh) {
  // In turn: nothing saved, text that is not JSON, a List that is not an array, and entries whose
  // State is a string or a number outside the known states. The last has two entries for three
  // records, so the third finds none.
  for (const char* text : {"", "not json", "{\"List\":5}", "{\"List\":[{\"State\":\"x\"},{\"State\":9}]}"}) {
    SCOPED_TRACE(text);
    engine::test::HeadlessWorld hw;
    VurnPrefAdapter::SetString("ChallengeProgress", text);
    StoreVersionedRemote({{RemoteKey::CHALLENGE_ENABLED, "true"}});
    auto* manager = engine::GameObject::Create("Challenges")->AddComponent<ChallengeManager>();
    manager->EventList = Challenges(3);
    manager->LoadInitialData();
    // Checked first because the loop below would pass on an empty list without testing anything.
    ASSERT_EQ(manager->CustomEventProgressList.size(), 3u);
    for (const auto& r : manager->CustomEventProgressList) EXPECT_EQ(r->State, CustomEventState::NotStarted);
    RemoteConfig::GetInstance().Clear();
  }
}

// With a repeated unlock level the result goes to the record that was played, not the first with that level.
TEST(EventLevels, ARepeatedUnlockLevelMarksThePlayedRecord) {
  // Two unlock levels make two records, both at level 9, so the level alone cannot tell them
  // apart.
  Challenges7 c("9;9");
  c.Play(1, true);
  EXPECT_EQ(c.At(0).State, CustomEventState::NotStarted);
  EXPECT_EQ(c.At(1).State, CustomEventState::Completed);

  // A record from elsewhere with the same unlock level marks the first match.
  ChallengeProgress outside;
  outside.UnlockLevel = 9;
  c.manager->SetChallengeData(&outside);
  c.manager->UpdateData(false);
  EXPECT_EQ(c.At(0).State, CustomEventState::Failed);

  outside.UnlockLevel = 500;
  // The level was changed after the record was handed over, with no second SetChallengeData. A
  // copy would still hold 9 and mark the first record Completed, so the manager reads through the
  // pointer and the record must outlive its use.
  c.manager->UpdateData(true);
  EXPECT_EQ(c.At(0).State, CustomEventState::Failed) << "no record has that unlock level";
  c.manager->SetChallengeData(nullptr);
  // With no record set, a result changes nothing.
  c.manager->UpdateData(true);
  EXPECT_EQ(c.At(0).State, CustomEventState::Failed);
}

TEST(EventLevels, TheShownPositionIsTheFirstNotPlayedOrTheLast) {
  struct Row {
    const char* name;
    Ints states;  // one per record
    int toShow, lastFailed, lastCompleted;
  };
  // States are 0 not started, 1 completed, 2 failed. A 0 in the last two columns can mean the
  // first record or no match at all: with {2, 1, 1} record 0 did fail, while with {0, 0, 0} none
  // did.
  const Row rows[] = {
      {"none played", {0, 0, 0}, 0, 0, 0},
      {"first two played", {1, 2, 0}, 2, 1, 0},
      {"a gap", {1, 0, 2}, 1, 2, 0},
      {"all played", {2, 1, 1}, 2, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Challenges7 c("", "", 3);
    for (size_t i = 0; i < row.states.size(); ++i) c.At(i).State = static_cast<CustomEventState>(row.states[i]);
    EXPECT_EQ(c.manager->GetLastMatchToShow(), row.toShow);
    EXPECT_EQ(c.manager->GetLastFailedChallengeLevelIndex(), row.lastFailed);
    EXPECT_EQ(c.manager->GetLastMatch(CustomEventState::Completed), row.lastCompleted);
  }
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Keeps the table's own order; the row that wants 30 before 10 would fail if the table were sorted
// by cost.
Pairs PairsOf(const ChallengeDataStore::CostRewardTable& table) {
  Pairs out;
  for (const auto& [cost, reward] : table) out.emplace_back(cost, reward);
  return out;
}

TEST(ChallengeTable, RemotePairsReplaceTheBuiltInTableOnlyWhenAllRead) {
  const Pairs builtIn = {{10, 25}, {20, 50}, {40, 100}, {80, 200}, {160, 400}, {320, 800}, {640, 1600}};
  struct Row {
    const char* text;
    Pairs want;
    LogLevel level;
    const char* log;
  };
  const char* kFailed = "Remote Challenge Cost And Reward Parsing Failed Using Default";
  const char* kRead = "Remote Challenge Cost And Reward Processed Successfully";
  // Blank entries are skipped, but one bad pair rejects the whole text: "10,20;a,b" loses the good
  // 10,20 too, unlike the unlock list, which keeps its readable entries.
  const Row rows[] = {
      {"", builtIn, LogLevel::Info, nullptr},
      {"-1", builtIn, LogLevel::Warning, "No rewarded levels will be shown."},
      {"5,7", {{5, 7}}, LogLevel::Info, kRead},
      {"30,1;;10,2; ", {{30, 1}, {10, 2}}, LogLevel::Info, kRead},
      {"10,20;a,b", builtIn, LogLevel::Error, kFailed},
      {"10", builtIn, LogLevel::Error, kFailed},
      {"10,20;10,30", builtIn, LogLevel::Error, kFailed},  // a repeated cost
      {";;", builtIn, LogLevel::Warning, kFailed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    engine::test::HeadlessWorld hw;
    EXPECT_EQ(PairsOf(ChallengeDataStore::Parse(row.text)), row.want);
    if (row.log) hw.ExpectLog(row.level, row.log);
  }
}

// Fees and rewards follow list positions and cycle through the table; the saved index survives the rebuild.
TEST(ChallengeTable, EachPositionTakesItsPairInTurn) {
  engine::test::HeadlessWorld hw;
  VurnPrefAdapter::SetInt("ChallengeIndex", 2);
  StoreVersionedRemote({{RemoteKey::CHALLENGE_ENABLED, "true"},
                        {RemoteKey::CHALLENGE_LEVEL_UNLOCK_LIST, "1;2;3;4;5;6;7;8"},
                        {RemoteKey::CHALLENGE_LEVEL_ORDER, "1;2;3;4;5;6;7;8"},
                        {RemoteKey::CHALLENGE_COSTS_REWARDS, "1,2;3,4;5,6"}});
  auto* manager = engine::GameObject::Create("Challenges")->AddComponent<ChallengeManager>();
  manager->EventList = Challenges(8);
  manager->LoadInitialData();
  Pairs got;
  for (const auto& r : manager->CustomEventProgressList) {
    // The list holds base pointers and this cast is unchecked, so it relies on the manager filling
    // the list with ChallengeProgress records.
    auto* c = static_cast<ChallengeProgress*>(r.get());
    got.emplace_back(c->Cost, c->Reward);
  }
  // Position modulo 3 picks the pair: position 3 is back at {1, 2}, and position 7 gives 7 % 3 =
  // 1, so {3, 4}.
  EXPECT_EQ(got, (Pairs{{1, 2}, {3, 4}, {5, 6}, {1, 2}, {3, 4}, {5, 6}, {1, 2}, {3, 4}}));
  // SaveData is not called in this test, so the text can only come from the load.
  EXPECT_FALSE(VurnPrefAdapter::GetString("ChallengeProgress").empty()) << "the rebuilt list is saved at once";
  EXPECT_EQ(VurnPrefAdapter::GetInt("ChallengeIndex", -1), 2);
  RemoteConfig::GetInstance().Clear();
}

}  // namespace
}  // namespace pruxa::test
