#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteKey.h"

namespace pruxa {

// Typed reads of remote settings with the caller's default; keys resolve per platform and app version.
// Nothing is cached: every read asks the store as it is now.
class RemoteConfigUtility {
 public:
  static constexpr std::string_view LOG_ORIGIN = "[REMOTE_CONFIG_UTIL]";

  static RemoteConfigUtility& GetInstance();

  std::string GetRemoteWithKey(RemoteKey key, const std::string& defaultValue, bool isVersioned);
  std::string GetRemoteWithKey(RemoteKey key, const char* defaultValue, bool isVersioned) {
    return GetRemoteWithKey(key, std::string(defaultValue), isVersioned);
  }
  bool GetRemoteWithKey(RemoteKey key, bool defaultValue, bool isVersioned);
  float GetRemoteWithKey(RemoteKey key, float defaultValue, bool isVersioned);
  // Integer settings may be written as decimals and are truncated; a value no int holds (NaN, 1e10) is out of
  // range and reads as `defaultValue`, with an error line.
  int GetRemoteIntWithKey(RemoteKey key, int defaultValue, bool isVersioned);
  void GetRemoteWithKey(RemoteKey key, int defaultValue, bool isVersioned) = delete;

  // The stored JSON parsed into a new T; nullopt when the text is absent or empty; `defaultValue` (with an
  // error line) when it does not parse. `parse` turns text into a T or nullopt.
  template <class T, class Parse>
  std::optional<T> GetRemoteJsonWithKey(RemoteKey key, std::optional<T> defaultValue, bool isVersioned, Parse parse) {
    std::string text = GetRemoteWithKey(key, std::string(), isVersioned);
    if (text.empty()) return std::nullopt;
    std::optional<T> parsed;
    try {
      parsed = parse(text);
    } catch (const std::exception&) {
      parsed.reset();
    }
    if (!parsed) {
      LogFailure(GetQuilmKey(key, isVersioned), defaultValue ? "(default record)" : "null");
      return defaultValue;
    }
    return parsed;
  }

  std::string GetQuilmKey(RemoteKey key, bool isVersioned) const;
  std::string GetTag() const { return store_.UserTag(); }
  std::string GetApplicationVersion() const;

 private:
  RemoteConfigUtility();
  void LogFailure(const std::string& resolvedKey, const std::string& defaultText) const;
  // The remote text of the resolved key, else the game's built-in default of the setting.
  std::optional<std::string> Text(RemoteKey key, const std::string& resolved) const;
  RemoteConfig& store_;
};

}  // namespace pruxa
