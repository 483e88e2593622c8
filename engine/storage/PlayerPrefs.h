#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Typed key-value preferences in an SQLite file (one row per key, int / float / string). Every write commits
// at once, so a killed process loses nothing already set. Values are cached, so reads never touch the file.
// Opens $DATA/prefs.sqlite on first use unless Open or UseMemory came first. Main thread only.
class PlayerPrefs {
 public:
  // A missing key, or one stored with another type, reads as the default.
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Every write is already committed; kept as the game's explicit commit point.
  static void Save();

  // A store SQLite reports as corrupt is renamed aside (with its -wal and -shm files) and a fresh one starts;
  // any other failure moves no file and the session runs on memory. Both log an error.
  static void Open(const std::string& file);
  static void UseMemory();
  static bool OnMemory();
  // "key (type) = value" lines in key order, for the debug console.
  static std::string Dump();

  // Every write made while one is alive commits together when the outermost ends; nested ones join it. One
  // that ends by an exception unwinding undoes the whole joined unit (deletions too), in the file and in memory,
  // even when an outer caller catches the exception.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    uint64_t session_;
    int exceptions_;  // exceptions already in flight when it began
  };
};

}  // namespace engine
