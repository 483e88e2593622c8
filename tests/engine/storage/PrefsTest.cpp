#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefixedPrefs.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  test::HeadlessWorld h;
  std::string file = Files::FullPath("prefs.sqlite");

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(Files::PersistentDataPath()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// A second connection, as another process would see the file.
struct RawDb {
  sqlite3* db = nullptr;
  explicit RawDb(const std::string& file) { sqlite3_open(file.c_str(), &db); }
  ~RawDb() { sqlite3_close(db); }
  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  int Count() {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &s, nullptr);
    int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
  }
};

TEST_F(PrefsTest, TypesDefaultsAndKeys) {
  PlayerPrefs::SetString("k", "x");
  EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);         // stored with another type
  EXPECT_EQ(PlayerPrefs::GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "x");
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
  EXPECT_FALSE(PlayerPrefs::HasKey("K"));            // case-sensitive

  PlayerPrefs::SetInt("k", 3);                       // a new type replaces the old
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
  PlayerPrefs::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
}

// Every type and edge value reads back the same from the file after a reopen.
TEST_F(PrefsTest, FileStoreKeepsExactValues) {
  const std::string text("caf\xc3\xa9 \xe4\xb8\xad\0tail", 13);
  PlayerPrefs::Open(file);
  ASSERT_FALSE(PlayerPrefs::OnMemory());
  PlayerPrefs::SetInt("min", INT32_MIN);
  PlayerPrefs::SetInt("max", INT32_MAX);
  PlayerPrefs::SetFloat("f", 0.1f);
  PlayerPrefs::SetFloat("tiny", 1e-45f);
  PlayerPrefs::SetString("s", text);
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::DeleteKey("gone");
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("max"), INT32_MAX);
  EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1e-45f);
  EXPECT_EQ(PlayerPrefs::GetString("s"), text);
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::Dump(),
            "empty (string) = \nf (float) = 0.1\nmax (int) = 2147483647\nmin (int) = -2147483648\ns (string) = " +
                text + "\ntiny (float) = 1e-45\n");
}

TEST_F(PrefsTest, SetWithoutSaveSurvivesAKilledProcess) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("level", 4);
    ::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
}

TEST_F(PrefsTest, PrefixIsAskedOnEveryCall) {
  std::string prefix;
  PrefixedPrefs prefs([&] { return prefix; });
  prefs.SetInt("Gem", 1);
  prefix = "p_";
  EXPECT_EQ(prefs.EffectiveKey("Gem"), "p_Gem");
  EXPECT_FALSE(prefs.HasKey("Gem"));  // the old value is hidden, not lost
  prefs.SetInt("Gem", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Gem"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("p_Gem"), 2);
  prefs.DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("Gem"));
  EXPECT_FALSE(PlayerPrefs::HasKey("p_Gem"));
}

TEST_F(PrefsTest, TransactionLandsWhenTheOutermostEnds) {
  PlayerPrefs::Open(file);
  PlayerPrefs::SetInt("before", 1);
  RawDb other(file);
  {
    PlayerPrefs::Transaction purchase;
    PlayerPrefs::SetInt("gems", 10);
    {
      PlayerPrefs::Transaction inner;
      PlayerPrefs::SetString("owned", "hat");
    }
    EXPECT_EQ(PlayerPrefs::GetString("owned"), "hat");  // readable at once
    EXPECT_EQ(other.Count(), 1);                          // the inner end committed nothing
  }
  EXPECT_EQ(other.Count(), 3);
  PlayerPrefs::SetInt("after", 1);  // without a transaction each write commits alone
  EXPECT_EQ(other.Count(), 4);
}

// A purchase that throws between spending and granting is undone whole, in memory and in the file: an
// exception unwinding any joined transaction rolls back the outermost, deletions included, even when an outer
// caller catches it and carries on.
TEST_F(PrefsTest, ExceptionRollsTheWholeTransactionBack) {
  struct Case {
    const char* name;
    bool onFile;
    bool throwInInner;  // thrown inside the nested transaction and caught inside the outer one
    bool deleteAll;
  };
  const Case cases[] = {
      {"outer, file", true, false, false},
      {"inner caught by the outer, file", true, true, false},
      {"delete all, file", true, false, true},
      {"inner caught by the outer, memory", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(file);
    if (c.onFile)
      PlayerPrefs::Open(file);
    else
      PlayerPrefs::UseMemory();
    PlayerPrefs::SetInt("gems", 100);
    PlayerPrefs::SetString("owned", "hat");
    PlayerPrefs::SetInt("tutorial", 1);
    auto purchase = [&] {
      PlayerPrefs::SetInt("gems", 40);  // spent
      PlayerPrefs::SetInt("gems", 30);  // spent twice: the value from before the transaction comes back
      PlayerPrefs::DeleteKey("tutorial");
      if (c.deleteAll) PlayerPrefs::DeleteAll();
      PlayerPrefs::SetString("new", "x");
      throw std::runtime_error("grant failed");
    };
    try {
      PlayerPrefs::Transaction outer;
      if (c.throwInInner) {
        try {
          PlayerPrefs::Transaction inner;
          purchase();
        } catch (const std::runtime_error&) {
        }
        PlayerPrefs::SetInt("after", 1);  // still part of the unit the exception spoiled
      } else {
        purchase();
      }
    } catch (const std::runtime_error&) {
    }
    h.ExpectLog(LogLevel::Warning, "PlayerPrefs: an exception ended a transaction");
    auto expectBefore = [] {
      EXPECT_EQ(PlayerPrefs::GetInt("gems"), 100);
      EXPECT_EQ(PlayerPrefs::GetString("owned"), "hat");
      EXPECT_EQ(PlayerPrefs::GetInt("tutorial"), 1);
      EXPECT_FALSE(PlayerPrefs::HasKey("new"));
      EXPECT_FALSE(PlayerPrefs::HasKey("after"));
    };
    expectBefore();
    if (!c.onFile) continue;
    PlayerPrefs::Open(file);  // as the next launch reads it
    expectBefore();
    {
      PlayerPrefs::Transaction next;  // the store takes the next transaction normally
      PlayerPrefs::SetInt("gems", 70);
    }
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("gems"), 70);
  }
}

// Another connection holds the write lock: writes fail, are logged, and stay readable for the session;
// a transaction that could not land writes none of its values later.
TEST_F(PrefsTest, FailedWritesStayReadableAndTransactionsStayWhole) {
  PlayerPrefs::Open(file);
  RawDb other(file);
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
  PlayerPrefs::SetInt("level", 5);
  h.ExpectLog(LogLevel::Error, "PlayerPrefs: cannot write \"level\"");
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);
  {
    PlayerPrefs::Transaction t;
    PlayerPrefs::SetInt("gems", 1);
    other.Exec("COMMIT");  // the lock goes mid-transaction
    PlayerPrefs::SetInt("owned", 1);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("owned"), 1);
  EXPECT_EQ(other.Count(), 0);
  PlayerPrefs::Open(file);
  EXPECT_FALSE(PlayerPrefs::HasKey("gems"));
  EXPECT_FALSE(PlayerPrefs::HasKey("owned"));
  PlayerPrefs::SetInt("owned", 2);  // the store works again
  EXPECT_EQ(other.Count(), 1);
}

TEST_F(PrefsTest, CorruptStoreIsMovedAsideWithItsJournal) {
  struct Case {
    const char* name;
    bool validHeader;  // a real store whose pages were overwritten, or a file that is no database at all
  };
  for (Case c : {Case{"garbage", false}, Case{"damaged pages", true}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Files::PersistentDataPath());
    std::filesystem::create_directories(Files::PersistentDataPath());
    if (c.validHeader) {
      PlayerPrefs::Open(file);
      for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
      PlayerPrefs::UseMemory();
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(100);
      std::string junk(20000, '\x5a');
      f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    } else {
      std::ofstream(file) << "this is not a database, just some text that fills the header and more of it";
      std::ofstream(file + "-wal") << "wal";
      std::ofstream(file + "-shm") << "shm";
    }
    test::LogRecorder log;
    PlayerPrefs::Open(file);
    EXPECT_TRUE(log.Has(LogLevel::Error, "is corrupt; moved to"));
    EXPECT_FALSE(PlayerPrefs::OnMemory());
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    PlayerPrefs::UseMemory();
    const std::string aside = "prefs.sqlite.corrupt-" + std::to_string(Clock::Current().UnixTimeMs() / 1000);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"prefs.sqlite", aside, aside + "-shm", aside + "-wal"}));
  }
}

// A store damaged in the middle keeps every row that can still be read: they are copied into the new store
// before the old file is set aside.
TEST_F(PrefsTest, CorruptStoreKeepsItsReadableRows) {
  PlayerPrefs::Open(file);
  {
    PlayerPrefs::Transaction t;
    for (int i = 0; i < 2000; ++i) PlayerPrefs::SetString("key" + std::to_string(1000 + i), std::string(200, 'v'));
    PlayerPrefs::SetInt("Gem", 77);
  }
  PlayerPrefs::UseMemory();
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(0, std::ios::end);
    const std::streamoff size = f.tellg();
    f.seekp(size / 2);  // pages in the middle of the table, far from the schema and the first and last keys
    std::string junk(8192, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  test::LogRecorder log;
  PlayerPrefs::Open(file);
  EXPECT_TRUE(log.Has(LogLevel::Error, "is corrupt; moved to"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "could still be read"));
  EXPECT_EQ(PlayerPrefs::GetInt("Gem"), 77);
  EXPECT_EQ(PlayerPrefs::GetString("key1000"), std::string(200, 'v'));
  EXPECT_EQ(PlayerPrefs::GetString("key2999"), std::string(200, 'v'));
  PlayerPrefs::Open(file);  // the salvage is the store now, on disk
  EXPECT_EQ(PlayerPrefs::GetInt("Gem"), 77);
  EXPECT_FALSE(std::filesystem::exists(file + ".salvage"));
  RawDb check(file);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(check.db, "PRAGMA integrity_check", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok");
  sqlite3_finalize(s);
}

TEST_F(PrefsTest, LockedStoreMovesNoFileAndRunsOnMemory) {
  PlayerPrefs::Open(file);
  PlayerPrefs::SetInt("level", 3);
  PlayerPrefs::UseMemory();
  RawDb other(file);
  ASSERT_EQ(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"), SQLITE_OK);
  const auto entries = FolderEntries();
  PlayerPrefs::Open(file);
  h.ExpectLog(LogLevel::Error, "PlayerPrefs: cannot open");
  EXPECT_TRUE(PlayerPrefs::OnMemory());
  EXPECT_EQ(FolderEntries(), entries);
  PlayerPrefs::SetInt("level", 8);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 8);
  other.Exec("COMMIT");
  sqlite3_close(other.db);
  other.db = nullptr;
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);  // the memory session wrote nothing to the file
}

}  // namespace
}  // namespace engine
