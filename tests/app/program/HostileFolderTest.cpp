// The built program started on data folders a phone could leave it: each case says what is wrong in one clear
// line and the game still starts (and plays, where a recording is given).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What one run left behind: the raw wait status, to be read with the WIFEXITED macros, and stdout
// and stderr in one text. A status still at -1 does not count as a normal exit, so a run that
// never started fails the test.
struct ProgramRun {
  int status = -1;
  std::string out;
};

// Conditions applied in the child between fork and exec, so the test process keeps its own rights,
// limits and environment.
struct Limits {
  bool unprivileged = false;  // run as "nobody" when the test runs as root, so permissions hold
  rlim_t fileSize = RLIM_INFINITY;
  std::string assets;         // PRUXA_ASSETS_DIR, when set
};

// Starts args[0], which must be a path because execv does not search PATH, and blocks until the
// program has ended.
ProgramRun RunProgram(const std::vector<std::string>& args, const Limits& limits) {
  ProgramRun run;
  int fds[2];
  if (::pipe(fds) != 0) return run;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::dup2(fds[1], 2);
    ::close(fds[0]);
    ::close(fds[1]);
    if (!limits.assets.empty()) ::setenv("PRUXA_ASSETS_DIR", limits.assets.c_str(), 1);
    // An ignored signal stays ignored across exec, which is why setting it here reaches the
    // program.
    if (limits.fileSize != RLIM_INFINITY) {
      ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG, as on a full disk
      // A limit of 0 stops regular files from being written but not the pipe, so the program's
      // messages still arrive.
      const rlimit limit{limits.fileSize, limits.fileSize};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (limits.unprivileged && ::geteuid() == 0)
      if (const passwd* nobody = ::getpwnam("nobody")) {
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group. Exit code 126 means this failed, 127 that the exec did.
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(126);
      }
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  char buffer[4096];
  // Read to the end before waitpid: a child that fills the pipe blocks until someone reads, so
  // waiting first could hang both. The end comes only when the last write end closes, hence the
  // parent closes its own copy beforehand.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  ::waitpid(pid, &run.status, 0);
  return run;
}

// The rows of a store, read as another process reads it; "integrity" holds the check's answer.
std::map<std::string, std::string> Store(const std::string& file) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  // Read-only, so looking at the store can neither create nor change it. A failed open gives an
  // empty map, and the at() calls in the checks then throw.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    // The first row is "ok" for a sound file and otherwise describes the first problem.
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
      rows["integrity"] = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
    // SQLite hands integers over as text here, so a level stored as 3 compares equal to "3".
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &q, nullptr) == SQLITE_OK)
      while (sqlite3_step(q) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(q, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
    sqlite3_finalize(q);
  }
  // A failed open can still leave a handle, so it is closed either way.
  sqlite3_close(db);
  return rows;
}

// A store a previous session left: the saved level index and the gems.
void SeedStore(const std::string& folder, int level, int gems) {
  fs::create_directories(folder);
  sqlite3* db = nullptr;
  sqlite3_open((folder + "/prefs.sqlite").c_str(), &db);
  const std::string sql =
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
      "INSERT OR REPLACE INTO prefs VALUES('level', 0, " + std::to_string(level) + ");"
      "INSERT OR REPLACE INTO prefs VALUES('Gem', 0, " + std::to_string(gems) + ");";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Whether "nobody" can reach the program and the shipped data: not when the checkout lies under a private folder.
bool NobodyCanRunTheProgram() {
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) return false;
  // Tried out in a child, because a process that has given up root cannot take it back.
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(1);
    // The access call goes by the real user id, which setuid called as root changes as well.
    const std::string assets = std::string(PRUXA_SOURCE_DIR) + "/assets";
    ::_exit(::access(PRUXA_PROGRAM, X_OK) == 0 && ::access(assets.c_str(), R_OK | X_OK) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Write(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search goes on one character after each hit, so overlapping matches count: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(HostileDataFolder, EachSaysWhatIsWrongAndTheGameStillStarts) {
  const engine::test::TempFolder temp("pruxa-hostile");
  // The unprivileged program has to pass through this folder to reach its data.
  fs::permissions(temp.String(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  const std::string recording = std::string(PRUXA_SOURCE_DIR) + "/tests/data/level1-to-win.jsonl";
  // One damaged start: prepare shapes the data folder before the run, and check, which may be
  // null, looks at what the run left.
  struct Case {
    const char* name;
    std::function<void(const std::string& data)> prepare;
    Limits limits;
    // An empty message asks for nothing, since an empty string is found in any output.
    const char* message;   // the one line that says what is wrong
    const char* level;     // the level event that shows the game started
    std::function<void(const std::string& data, const ProgramRun& run)> check;
  };
  const std::string assets = temp.String() + "/assets";
  const Case cases[] = {
      {"a read-only data folder: one error, the saved game plays on in memory",
       [](const std::string& data) {
         // Seeded while the folder is still writable. The stored level is an index from 0, so 3
         // starts as level 4.
         SeedStore(data, 3, 40);
         fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
       },
       Limits{true, RLIM_INFINITY, ""}, "cannot be written", "OnLevelStart (level 4",
       [](const std::string& data, const ProgramRun& run) {
         // The one error about the folder; the other is the placeholder analytics settings every run reports.
         EXPECT_EQ(Count("\n" + run.out, "\nE "), 2u) << run.out;
         EXPECT_EQ(Count(run.out, "cannot be written"), 1u);
         // The session plays on, yet the file must still hold the seeded level.
         EXPECT_EQ(Store(data + "/prefs.sqlite").at("level"), "3");
         // Write access comes back so that the folder's contents can be removed afterwards.
         fs::permissions(data, fs::perms::owner_all);
       }},
      {"a missing data folder is created",
       [](const std::string&) {}, Limits{}, "", "OnLevelStart (level 1",
       [](const std::string& data, const ProgramRun&) { EXPECT_TRUE(fs::exists(data + "/prefs.sqlite")); }},
      {"a full disk during the saves: the values on disk stay, the session goes on",
       [](const std::string& data) { SeedStore(data, 2, 50); }, Limits{false, 0, ""}, "", "OnLevelEnded (level 3",
       [](const std::string& data, const ProgramRun& run) {
         // The failure may show up when a value is written or already when the store is opened, so
         // either message will do.
         EXPECT_TRUE(run.out.find("cannot write") != std::string::npos ||
                     run.out.find("PlayerPrefs: cannot open") != std::string::npos)
             << "a failed save is reported";
         const auto rows = Store(data + "/prefs.sqlite");
         // The run gets to the end of level 3, but the store must keep the seeded 2 and 50 and
         // stay readable, not half-written.
         EXPECT_EQ(rows.at("integrity"), "ok");
         EXPECT_EQ(rows.at("level"), "2");
         EXPECT_EQ(rows.at("Gem"), "50");
       }},
      {"a corrupt preferences store is set aside",
       [](const std::string& data) {
         fs::create_directories(data);
         // These bytes lack the header every SQLite file starts with, so the game has no saved
         // level and begins at level 1.
         Write(data + "/prefs.sqlite", std::string(5000, 'z'));
       },
       Limits{}, "is corrupt; moved to", "OnLevelStart (level 1", nullptr},
      {"a truncated analytics queue file",
       [](const std::string& data) {
         fs::create_directories(data);
         // Cut off inside a nested string, with its brackets still open.
         Write(data + "/QUILM_DATA_QUEUE_", "{\"queue\": [{\"url\": \"/v2/event\", \"data\": \"{\\\"ty");
       },
       Limits{}, "the saved request queue does not parse", "OnLevelStart (level 1", nullptr},
      {"a garbage analytics queue file",
       [](const std::string& data) {
         fs::create_directories(data);
         // The explicit length keeps the zero byte and what follows it: 4 bytes and the 7 letters
         // make 11.
         Write(data + "/QUILM_DATA_QUEUE_", std::string("\xff\xfe\0\x01garbage", 11));
       },
       Limits{}, "the saved request queue does not parse", "OnLevelStart (level 1", nullptr},
      {"a settings file that is not JSON",
       [](const std::string& data) {
         fs::create_directories(data);
         Write(data + "/platform-settings.json", "endpoint = http://example.invalid\n");
       },
       Limits{}, "is not a JSON object; it is ignored", "OnLevelStart (level 1", nullptr},
      {"an address table naming a missing file",
       [&assets](const std::string&) {
         // Builds a second assets folder out of links to the shipped entries, all but the address
         // table, so a broken table can be put in without touching the source tree.
         fs::create_directories(assets);
         for (const auto& entry : fs::directory_iterator(std::string(PRUXA_SOURCE_DIR) + "/assets"))
           if (entry.path().filename() != "addresses.json")
             fs::create_directory_symlink(entry.path(), assets + "/" + entry.path().filename().string());
         Write(assets + "/addresses.json",
               "{\"Sprites/Models/Medusa\": {\"path\": \"Sprites/Models/Gone\", \"type\": \"Sprite\"}}");
       },
       Limits{false, RLIM_INFINITY, assets}, "names Sprites/Models/Gone, and no such file is there", "OnLevelStart (level 1",
       nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only a run as root switches user; any other user is already bound by the folder's
    // permissions, so the case runs as it is.
    if (c.limits.unprivileged && ::geteuid() == 0 && !NobodyCanRunTheProgram()) {
      std::printf("skipped \"%s\": the unprivileged user cannot reach this checkout\n", c.name);
      // Counted even when skipped, so a folder's number stays the position of its case.
      ++n;
      continue;
    }
    // Only the path is made here; prepare creates the folder where a case needs one, so the
    // missing-folder case really starts without it.
    const std::string data = temp.String() + "/case" + std::to_string(++n) + "/data";
    c.prepare(data);
    const ProgramRun run = RunProgram({PRUXA_PROGRAM, "--headless", "--data-dir", data, "--input", recording, "--seconds", "25"},
                               c.limits);
    // EXPECT rather than ASSERT, so a failed run still reaches its check, which for the read-only
    // case restores the permissions, and the remaining cases still run.
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(std::string("level event: ") + c.level), std::string::npos) << run.out;
    if (c.check) c.check(data, run);
  }
}

}  // namespace
