#include "tests/app/program/KillRounds.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/InputRecording.h"
#include "engine/core/Time.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfig.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/FailUiController.h"
#include "game/ui/levelend/SecondChanceUiController.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/game/LevelBot.h"

namespace pruxa::test {
namespace {

// The configuration every launch applies: the played list is level 1 over and over, and every log line is
// written, so the analytics posts and the claims show in the output.
constexpr double kWinScreenSeconds = 19;  // the recorded player reaches the win screen in about 18 s

std::string KillConfig() {
  const nlohmann::json doc = {{"tag", "kill"}, {"data", {{"keys", {"level_order_v0", "debug_level"}}, {"values", {"1", "0"}}}}};
  return doc.dump();
}

// The recorded player of level 1 (it wins it from the launch), then the plain exits of every level-end screen
// tapped in turn for the rest of the run, so a launch from any saved state finds its way through the screens
// and starts the next level. The exits are where the level bot tapped them, playing a few levels in-process.
std::vector<engine::RecordedPointer> KillRecording(int levels, double tailSeconds) {
  std::ifstream in(std::string(PRUXA_SOURCE_DIR) + "/tests/data/level1-to-win.jsonl", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<engine::RecordedPointer> events = engine::InputRecording::Read(text.str(), nullptr);
  std::vector<engine::Vector2> exits;
  {
    engine::test::HeadlessWorld hw;
    RemoteConfig::GetInstance().Init(KillConfig(), "kill rounds");
    bool inLevelEnd = false;
    engine::Input::SetRecorder([&](const engine::PointerEvent& e, double) {
      if (inLevelEnd && e.type == engine::PointerType::Down) exits.push_back(e.position);
    });
    BuildGameWorld(hw.world());
    hw.Step();
    LevelBot bot(hw);
    for (int i = 0; i < levels; ++i) {
      GameManager& game = *GameManager::Instance;
      bot.PlayLevel(game.Levels().Levels[game.GetLoopedLevel()]);
      inLevelEnd = true;
      bot.ContinueToNextLevel();
      inLevelEnd = false;
    }
    engine::Input::SetRecorder(nullptr);
    // The bot wins every level; a launch that fails one leaves through its fail screens' plain exits.
    if (UiLocator* locator = UiLocator::Instance.Get()) {
      for (auto* fail : locator->gameObject()->GetComponentsInChildren<FailUiController>(true))
        if (engine::Button* b = fail->TryAgainButton.Get()) exits.push_back({b->transform()->Position().x, b->transform()->Position().y});
      for (auto* chance : locator->gameObject()->GetComponentsInChildren<SecondChanceUiController>(true))
        if (engine::Button* b = chance->LoseButton.Get()) exits.push_back({b->transform()->Position().x, b->transform()->Position().y});
    }
  }
  std::sort(exits.begin(), exits.end(), [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  exits.erase(std::unique(exits.begin(), exits.end(), [](auto a, auto b) { return a.x == b.x && a.y == b.y; }),
              exits.end());
  double t = kWinScreenSeconds;
  const double end = t + tailSeconds;
  while (!exits.empty() && t < end)
    for (const engine::Vector2 p : exits) {
      t += 0.1;
      events.push_back({t, engine::PointerType::Down, p.x, p.y});
      events.push_back({t + 0.04, engine::PointerType::Up, p.x, p.y});
    }
  return events;
}

// The saved values a round compares, read as another process reads the store.
struct Saved {
  bool opened = false;
  std::string integrity;
  std::map<std::string, std::string> values;
  int Int(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? 0 : std::atoi(it->second.c_str());
  }
  std::set<std::string> Owned() const {
    std::set<std::string> owned;
    for (const auto& [k, v] : values)
      if (k.rfind("item_", 0) == 0 && v.find("\"isLocked\":false") != std::string::npos) owned.insert(k);
    return owned;
  }
};

Saved ReadStore(const std::string& file) {
  Saved s;
  if (!std::filesystem::exists(file)) return s;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return s;
  }
  s.opened = true;
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
    s.integrity = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
  sqlite3_finalize(q);
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &q, nullptr) == SQLITE_OK)
    while (sqlite3_step(q) == SQLITE_ROW) {
      const char* v = reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
      s.values[reinterpret_cast<const char*>(sqlite3_column_text(q, 0))] = v ? v : "";
    }
  sqlite3_finalize(q);
  sqlite3_close(db);
  return s;
}

// Where a round is killed: after the `count`-th output line that contains `text` (any line when empty).
struct KillPoint {
  const char* text;
  int count;
};

KillPoint PickPoint(std::mt19937& rng) {
  // Across the level, the completion chain, the claim on the win screen, the chest room and the analytics posts.
  static const char* const kinds[] = {"",
                                      "level event: OnLevelStart",
                                      "level event: OnLevelEnded",
                                      "level event: OnLevelComplete",
                                      "level event: OnLevelFail",
                                      "level event: OnLevelInitialized",
                                      "[Quilm] Post try",
                                      "transaction",
                                      "Chest",
                                      "Gem"};
  const char* text = kinds[std::uniform_int_distribution<size_t>(0, std::size(kinds) - 1)(rng)];
  const int count = *text ? std::uniform_int_distribution<int>(1, 3)(rng) : std::uniform_int_distribution<int>(1, 300)(rng);
  return {text, count};
}

struct Launched {
  bool killed = false;
  std::string out;
};

// Starts the program, reads its output line by line and SIGKILLs it at the point; a run that ends first ends.
Launched LaunchAndKill(const std::vector<std::string>& args, KillPoint point) {
  Launched run;
  int fds[2];
  if (::pipe(fds) != 0) return run;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::dup2(fds[1], 2);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  int seen = 0;
  std::string pending;
  char buffer[4096];
  for (ssize_t n; !run.killed && (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t nl; !run.killed && (nl = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, nl);
      pending.erase(0, nl + 1);
      run.out += line + "\n";
      if ((!*point.text || line.find(point.text) != std::string::npos) && ++seen == point.count) {
        ::kill(pid, SIGKILL);
        run.killed = true;
      }
    }
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.killed = run.killed && WIFSIGNALED(status);
  return run;
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

KillLaunch WriteKillLaunch(const std::string& folder) {
  KillLaunch launch{folder + "/kill-config.json", folder + "/kill-input.jsonl"};
  std::ofstream(launch.remoteConfig, std::ios::binary) << KillConfig();
  // Made once a process: the bot's levels are the slow part, the more so in the sanitizer tree.
#ifdef PRUXA_SANITIZED
  constexpr int kBotLevels = 1;  // the sanitizer tree plays several times slower
#else
  constexpr int kBotLevels = 3;
#endif
  static const std::string recording = engine::InputRecording::Write(KillRecording(kBotLevels, 45));
  std::ofstream(launch.recording, std::ios::binary) << recording;
  return launch;
}

KillFigures RunKillRounds(const std::string& program, const std::string& dataDir, const KillLaunch& launch,
                          int rounds, uint32_t seed, std::ostream* progress) {
  KillFigures f;
  std::mt19937 rng(seed);
  const std::string store = dataDir + "/prefs.sqlite";
  const std::vector<std::string> args = {program,  "--headless", "--data-dir",    dataDir,   "--remote-config",
                                         launch.remoteConfig, "--input", launch.recording, "--seconds", "75"};
  Saved before = ReadStore(store);
  for (int round = 1; round <= rounds; ++round) {
    const KillPoint point = PickPoint(rng);
    const Launched run = LaunchAndKill(args, point);
    ++f.rounds;
    (run.killed ? f.killed : f.finished) += 1;
    auto fail = [&](const std::string& what) {
      f.failures.push_back("round " + std::to_string(round) + " (killed after \"" + point.text + "\" #" +
                           std::to_string(point.count) + "): " + what);
    };
    if (run.out.find("PlayerPrefs:") != std::string::npos) fail("the store did not open cleanly:\n" + run.out);
    const Saved after = ReadStore(store);
    if (round > 1 && (!after.opened || after.integrity != "ok")) fail("the store does not open whole: " + after.integrity);
    for (const char* key : {"level", "completed_level_count"})
      if (after.Int(key) < before.Int(key))
        fail(std::string(key) + " went back from " + std::to_string(before.Int(key)) + " to " + std::to_string(after.Int(key)));
    const std::set<std::string> owned = after.Owned(), ownedBefore = before.Owned();
    const bool bought = !std::includes(ownedBefore.begin(), ownedBefore.end(), owned.begin(), owned.end());
    for (const std::string& item : ownedBefore)
      if (!owned.count(item)) fail(item + " was owned and is not any more");
    // Gems only ever go down to pay for an item; tickets and crowns only for what the bot never taps.
    if (after.Int("Gem") < before.Int("Gem") && !bought)
      fail("gems went from " + std::to_string(before.Int("Gem")) + " to " + std::to_string(after.Int("Gem")) +
           " with nothing bought");
    for (const char* wallet : {"Ticket", "Crown"})
      if (after.Int(wallet) < before.Int(wallet)) fail(std::string(wallet) + " went back");
    // Every analytics line is a whole post, written once; nothing still queued was also delivered.
    std::set<std::string> written;
    for (const char* file : {QuilmCore::kOfflineOldFile, QuilmCore::kOfflineFile})
      for (const std::string& line : Lines(dataDir + "/" + file)) {
        const auto doc = nlohmann::json::parse(line, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("data")) fail("a torn analytics line: " + line.substr(0, 80));
        else if (!written.insert(line).second) fail("an analytics line written twice: " + line.substr(0, 120));
      }
    if (auto queued = Lines(dataDir + "/" + QuilmCore::kQueueFile); !queued.empty()) {
      const auto doc = nlohmann::json::parse(queued.front(), nullptr, false);
      if (doc.is_discarded()) fail("the analytics queue file is not whole");
    }
    f.linesWritten = written.size();
    before = after;
    if (progress && round % 50 == 0)
      *progress << "round " << round << ": level " << after.Int("level") << ", completed "
                << after.Int("completed_level_count") << ", gems " << after.Int("Gem") << ", lines "
                << written.size() << "\n";
    if (f.failures.size() > 20) break;
  }
  f.levelsCompleted = before.Int("completed_level_count");
  f.savedLevel = before.Int("level");
  return f;
}

}  // namespace pruxa::test
