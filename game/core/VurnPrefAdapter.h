#pragma once
#include <string>
#include <string_view>

namespace pruxa {

// The one gate to the player's preferences. With the remote switch on, every key gets the remote prefix, so
// a designer can start every player afresh; the prefix is asked again on every call.
class VurnPrefAdapter {
 public:
  static std::string GetPrefWithPrefix(std::string_view key);
  static int GetInt(std::string_view key, int value = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();  // prefixed or not
  static void Save();
};

}  // namespace pruxa
