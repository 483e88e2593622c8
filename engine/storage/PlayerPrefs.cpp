#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <exception>
#include <functional>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Column `type` of a row; the value column holds INTEGER, REAL or TEXT to match.
enum class Kind : int { Int = 0, Float = 1, String = 2 };
using Value = std::variant<int32_t, float, std::string>;

struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

struct Store {
  bool opened = false;
  std::string file;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* clear = nullptr;
  Cache cache;
  int depth = 0;
  bool txOpen = false;
  bool txFailed = false;
  bool txUnwound = false;  // an exception left one of the joined transactions: the whole of it is undone
  // The value each key had before the outermost transaction first touched it (nullopt: it did not exist).
  std::unordered_map<std::string, std::optional<Value>> undo;
  uint64_t session = 1;

  ~Store() { Close(); }

  void Close() {
    if (txOpen) End(true);
    undo.clear();
    txUnwound = false;
    for (sqlite3_stmt* s : {upsert, remove, clear}) sqlite3_finalize(s);
    upsert = remove = clear = nullptr;
    if (db) sqlite3_close(db);
    db = nullptr;
    txFailed = false;
  }

  std::string Message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  // Opens `file` and loads every row; returns the SQLite code of the first failure (SQLITE_OK when open).
  int TryOpen(std::string& error) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto failed = [&] {
      error = Message();
      return rc;
    };
    if (rc != SQLITE_OK) return failed();
    sqlite3_extended_result_codes(db, 0);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema})
      if ((rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) return failed();
    sqlite3_stmt* rows = nullptr;
    if ((rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &rows, nullptr)) != SQLITE_OK)
      return failed();
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) Load(rows);
    sqlite3_finalize(rows);
    if (rc != SQLITE_DONE) return failed();
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    if ((rc = sqlite3_prepare_v3(db, kUpsert, -1, flags, &upsert, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, flags, &remove, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, flags, &clear, nullptr)) != SQLITE_OK)
      return failed();
    return SQLITE_OK;
  }

  void Load(sqlite3_stmt* row) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    if (!key) return;
    std::string k(key, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    switch (static_cast<Kind>(sqlite3_column_int(row, 1))) {
      case Kind::Int: {
        sqlite3_int64 v = sqlite3_column_int64(row, 2);
        if (v >= INT32_MIN && v <= INT32_MAX) cache[std::move(k)] = static_cast<int32_t>(v);
        break;
      }
      case Kind::Float:
        cache[std::move(k)] = static_cast<float>(sqlite3_column_double(row, 2));
        break;
      case Kind::String: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        cache[std::move(k)] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
        break;
      }
    }
  }

  // Every row of `file` through a read-only connection, into the cache; false when it cannot be read.
  bool LoadReadOnly() {
    // A store in a folder that cannot be written has no shared-memory file to lock with: it is read as a
    // file nothing else changes.
    for (const std::string& name : {file, "file:" + file + "?immutable=1"}) {
      sqlite3* ro = nullptr;
      bool ok = sqlite3_open_v2(name.c_str(), &ro, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
      sqlite3_stmt* rows = nullptr;
      ok = ok && sqlite3_prepare_v2(ro, "SELECT key, type, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK;
      int rc = SQLITE_DONE;
      while (ok && (rc = sqlite3_step(rows)) == SQLITE_ROW) Load(rows);
      sqlite3_finalize(rows);
      sqlite3_close(ro);
      if (ok && rc == SQLITE_DONE) return true;
      cache.clear();
    }
    return false;
  }

  // The rows of a corrupt store that can still be read: the table scanned from its first key and from its last,
  // so a damaged page in the middle loses only the rows on it. Joins what the failed open already loaded.
  void Salvage() {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key DESC", -1, &rows, nullptr) == SQLITE_OK)
      while (sqlite3_step(rows) == SQLITE_ROW) Load(rows);
    sqlite3_finalize(rows);
  }

  // Writes the salvaged rows to a store of their own beside `file`; false when that fails.
  bool WriteSalvage(const std::string& path) const {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path + "-journal", ec);
    sqlite3* out = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_exec(out, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(out, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* put = nullptr;
    ok = ok && sqlite3_prepare_v2(out, kUpsert, -1, &put, nullptr) == SQLITE_OK;
    for (auto it = cache.begin(); ok && it != cache.end(); ++it) {
      sqlite3_bind_text(put, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
      sqlite3_bind_int(put, 2, static_cast<int>(it->second.index()));
      if (auto* i = std::get_if<int32_t>(&it->second)) sqlite3_bind_int(put, 3, *i);
      else if (auto* f = std::get_if<float>(&it->second)) sqlite3_bind_double(put, 3, static_cast<double>(*f));
      else {
        const std::string& s = std::get<std::string>(it->second);
        sqlite3_bind_text(put, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
      ok = sqlite3_step(put) == SQLITE_DONE;
      sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    ok = ok && sqlite3_exec(out, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(out);
    if (!ok) std::filesystem::remove(path, ec);
    return ok;
  }

  // A corrupt store is kept for inspection under a dated name, with the journal files that belong to it.
  void MoveAside() {
    const int64_t now = Clock::Current().UnixTimeMs() / 1000;
    std::string aside = file + ".corrupt-" + std::to_string(now);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n)
      aside = file + ".corrupt-" + std::to_string(now) + "-" + std::to_string(n);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::string from = file + suffix;
      if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, aside + suffix, ec);
      if (ec) Log::Error("PlayerPrefs: cannot move " + from + " aside: " + ec.message());
    }
    Log::Error("PlayerPrefs: " + file + " is corrupt; moved to " + aside + ", starting a new store");
  }

  void Open(std::string path) {
    Close();
    ++session;
    depth = 0;
    cache.clear();
    opened = true;
    file = std::move(path);
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // A kill between setting a corrupt store aside and putting its salvage in place leaves only the salvage.
    const std::string salvage = file + ".salvage";
    if (!std::filesystem::exists(file, ec) && std::filesystem::exists(salvage, ec)) std::filesystem::rename(salvage, file, ec);
    std::string error;
    int rc = TryOpen(error);
    if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) {
      // The readable rows are in a store of their own before the old file moves, so no kill loses them.
      Salvage();
      const bool salvaged = !cache.empty() && WriteSalvage(salvage);
      if (salvaged) Log::Error("PlayerPrefs: " + std::to_string(cache.size()) + " rows of " + file + " could still be read");
      MoveAside();  // before closing: a closing connection deletes the journal files it does not trust
      Close();
      cache.clear();
      if (salvaged) std::filesystem::rename(salvage, file, ec);
      rc = TryOpen(error);
    }
    if (rc != SQLITE_OK) {
      Close();
      // A store that can only be read still gives this session its saved values.
      cache.clear();
      const bool readable = LoadReadOnly();
      if (Files::FolderWritable() || !readable)
        Log::Error("PlayerPrefs: cannot open " + file + " (" + error + "); this session keeps preferences in memory");
      else
        Log::Info("PlayerPrefs: " + file + " is read only; its values are kept in memory for this session");
    }
  }

  void Ensure() {
    if (!opened) Open(Files::FullPath("prefs.sqlite"));
  }

  // Runs a prepared write; a failure is logged and, inside a transaction, rolls the whole of it back.
  void Run(sqlite3_stmt* s, std::string_view key) {
    if (!s) return;
    if (depth > 0 && txFailed) {  // the transaction will not land, so neither does this part of it
      sqlite3_clear_bindings(s);
      return;
    }
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_DONE) return;
    Log::Error("PlayerPrefs: cannot write \"" + std::string(key) + "\" (" + Message() +
               "); the value is kept for this session only");
    if (depth > 0) txFailed = true;
  }

  // Keeps the value `key` had when the transaction began, the first time the transaction changes it.
  void Remember(std::string_view key) {
    if (depth == 0) return;
    std::string k(key);
    if (undo.count(k)) return;
    auto it = cache.find(key);
    undo.emplace(std::move(k), it == cache.end() ? std::nullopt : std::optional<Value>(it->second));
  }

  void Write(std::string_view key, Value v) {
    Ensure();
    Remember(key);
    auto it = cache.find(key);
    if (it == cache.end())
      it = cache.emplace(std::string(key), std::move(v)).first;
    else
      it->second = std::move(v);
    if (!upsert) return;
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, static_cast<int>(it->second.index()));
    if (auto* i = std::get_if<int32_t>(&it->second))
      sqlite3_bind_int(upsert, 3, *i);
    else if (auto* f = std::get_if<float>(&it->second))
      sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
    else {
      const std::string& s = std::get<std::string>(it->second);
      sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    Run(upsert, key);
  }

  void Begin() {
    Ensure();
    if (depth++ > 0) return;
    undo.clear();
    txUnwound = false;
    if (!db) return;
    txFailed = false;
    txOpen = Exec("BEGIN IMMEDIATE");
    if (txOpen) return;
    txFailed = true;
    Log::Error("PlayerPrefs: cannot start a transaction (" + Message() + "); its values are kept for this session only");
  }

  // Ends the outermost transaction: commits it, or on an exception puts every value it changed back as it was.
  void Finish() {
    if (txUnwound) {
      for (auto& [key, before] : undo) {
        if (before)
          cache.insert_or_assign(key, std::move(*before));
        else
          cache.erase(key);
      }
      if (txOpen) {
        txOpen = false;
        Exec("ROLLBACK");
      }
      Log::Warning("PlayerPrefs: an exception ended a transaction; none of its values were kept");
    } else if (txOpen) {
      End(true);
    }
    undo.clear();
    txUnwound = false;
    txFailed = false;
  }

  void End(bool commit) {
    txOpen = false;
    if (commit && !txFailed && Exec("COMMIT")) return;
    Log::Error("PlayerPrefs: transaction not saved (" + Message() + "); its values are kept for this session only");
    Exec("ROLLBACK");
  }

  template <class T>
  const T* Find(std::string_view key) {
    Ensure();
    auto it = cache.find(key);
    return it == cache.end() ? nullptr : std::get_if<T>(&it->second);
  }
};

Store g_store;
StaticReset reset([] {
  g_store.Close();
  g_store.cache.clear();
  g_store.opened = false;
  g_store.depth = 0;
  ++g_store.session;
});

template <class T>
std::string Text(const T& v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  const int32_t* v = g_store.Find<int32_t>(key);
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = g_store.Find<float>(key);
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = g_store.Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { g_store.Write(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { g_store.Write(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  g_store.Write(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  g_store.Ensure();
  return g_store.cache.find(key) != g_store.cache.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  g_store.Ensure();
  auto it = g_store.cache.find(key);
  if (it == g_store.cache.end()) return;
  g_store.Remember(key);
  g_store.cache.erase(it);
  if (!g_store.remove) return;
  sqlite3_bind_text(g_store.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  g_store.Run(g_store.remove, key);
}

void PlayerPrefs::DeleteAll() {
  g_store.Ensure();
  if (g_store.depth > 0)
    for (auto& row : g_store.cache) g_store.Remember(row.first);
  g_store.cache.clear();
  g_store.Run(g_store.clear, "*");
}

void PlayerPrefs::Save() { g_store.Ensure(); }

void PlayerPrefs::Open(const std::string& file) { g_store.Open(file); }

void PlayerPrefs::UseMemory() {
  g_store.Close();
  ++g_store.session;
  g_store.depth = 0;
  g_store.cache.clear();
  g_store.opened = true;
  g_store.file.clear();
}

bool PlayerPrefs::OnMemory() {
  g_store.Ensure();
  return g_store.db == nullptr;
}

std::string PlayerPrefs::Dump() {
  g_store.Ensure();
  std::vector<const Cache::value_type*> rows;
  for (auto& row : g_store.cache) rows.push_back(&row);
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->first < b->first; });
  std::string out;
  for (auto* row : rows) {
    out += row->first;
    if (auto* i = std::get_if<int32_t>(&row->second))
      out += " (int) = " + Text(*i);
    else if (auto* f = std::get_if<float>(&row->second))
      out += " (float) = " + Text(*f);
    else
      out += " (string) = " + std::get<std::string>(row->second);
    out += "\n";
  }
  return out;
}

PlayerPrefs::Transaction::Transaction() : exceptions_(std::uncaught_exceptions()) {
  g_store.Begin();
  session_ = g_store.session;
}

PlayerPrefs::Transaction::~Transaction() {
  if (session_ != g_store.session || g_store.depth == 0) return;
  // More exceptions in flight than at the start: this one ends by unwinding, so nothing it joined may land.
  if (std::uncaught_exceptions() > exceptions_) g_store.txUnwound = true;
  if (--g_store.depth > 0) return;
  g_store.Finish();
}

}  // namespace engine
