// Preference writes and reads, and record reads, against the bare library calls they wrap.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Times storage operations beside plainer counterparts: committed preference writes beside a bare
// SQLite upsert, preference reads beside a hash-map lookup, and typed JSON reads beside a plain
// nlohmann parse. Both halves of a pair use the same generated keys or the same generated text,
// built before the timed loop, so their times can be compared. The preference store is reached
// through static calls and is shared by its benchmarks, so each of them chooses a file or memory
// before its first access.
std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("Level_" + std::to_string(i) + "_stars");
  return keys;
}

void BM_PrefsCommittedWrite(benchmark::State& state) {
  engine::test::TempFolder folder("pruxa-bench");
  PlayerPrefs::Open((folder / "prefs.sqlite").string());
  auto keys = Keys(100);
  int32_t i = 0;
  for (auto _ : state) {
    // The first 100 iterations write new keys and later ones overwrite them: i = 100 puts 100
    // under Level_0_stars again.
    PlayerPrefs::SetInt(keys[static_cast<size_t>(i % 100)], i);
    ++i;
  }
  // Moves the shared store off the file before the temporary folder goes out of scope.
  PlayerPrefs::UseMemory();
}
BENCHMARK(BM_PrefsCommittedWrite);

// The same schema, pragmas and statement, with nothing around it.
void BM_SqliteBareUpsert(benchmark::State& state) {
  engine::test::TempFolder folder("pruxa-bench");
  sqlite3* db = nullptr;
  sqlite3_open(((folder / "bare.sqlite").string()).c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
               "type INTEGER NOT NULL, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v3(db,
                     "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
  auto keys = Keys(100);
  int32_t i = 0;
  for (auto _ : state) {
    const std::string& key = keys[static_cast<size_t>(i % 100)];
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key must stay unchanged
    // until the step is done; keys outlives the loop.
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, 0);
    sqlite3_bind_int(upsert, 3, i);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
    // A stepped statement must be reset before it can take new bindings in the next iteration.
    sqlite3_reset(upsert);
    ++i;
  }
  // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while one is still
  // unfinalized.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_SqliteBareUpsert);

void BM_PrefsRead(benchmark::State& state) {
  PlayerPrefs::UseMemory();
  auto keys = Keys(1000);
  for (int i = 0; i < 1000; ++i) PlayerPrefs::SetInt(keys[static_cast<size_t>(i)], i);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerPrefs::GetInt(keys[i % 1000]));
    ++i;
  }
}
BENCHMARK(BM_PrefsRead);

void BM_UnorderedMapLookup(benchmark::State& state) {
  auto keys = Keys(1000);
  std::unordered_map<std::string, int32_t> map;
  for (int i = 0; i < 1000; ++i) map[keys[static_cast<size_t>(i)]] = i;
  size_t i = 0;
  for (auto _ : state) {
    auto it = map.find(keys[i % 1000]);
    benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
    ++i;
  }
}
BENCHMARK(BM_UnorderedMapLookup);

enum class Rarity { Common, Rare, Epic };

struct ShopItem {
  std::string id;
  int price = 0;
  float weight = 1;
  bool owned = false;
  Rarity rarity = Rarity::Common;
  std::vector<std::string> tags;
  Vector3 offset;
};
ENGINE_JSON(ShopItem, id, price, weight, owned, rarity, tags, offset)

struct ShopList {
  std::vector<ShopItem> Items;
};
ENGINE_JSON(ShopList, Items)

std::string ListText() {
  // Fields vary with the index: item 5 gets price 50, weight 1.25, owned false, rarity Epic, tags
  // hat and season_1, and offset (0.5, 1.5, -2).
  ShopList list;
  for (int i = 0; i < 300; ++i)
    list.Items.push_back(ShopItem{"item_" + std::to_string(i), i * 10, 0.25f * static_cast<float>(i % 7), i % 3 == 0,
                                  static_cast<Rarity>(i % 3), {"hat", "season_" + std::to_string(i % 4)},
                                  {0.1f * static_cast<float>(i), 1.5f, -2}});
  return JsonUtility::ToJson(list);
}

void BM_JsonUtilityRead300(benchmark::State& state) {
  const std::string text = ListText();
  for (auto _ : state) {
    auto list = JsonUtility::FromJson<ShopList>(text);
    // Checks the count too, so a read that drops items is reported as an error instead of as a
    // fast time.
    if (!list || list->Items.size() != 300) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(list);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonUtilityRead300);

void BM_NlohmannParse300(benchmark::State& state) {
  const std::string text = ListText();
  for (auto _ : state) {
    // Builds only the generic document tree; no ShopItem is filled from it.
    auto doc = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParse300);

}  // namespace
