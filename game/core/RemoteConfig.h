#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace pruxa {

// The remote-configuration store: setting texts by key, as the last applied configuration left them.
// A configuration is {"tag": "...", "data": {"keys": [...], "values": [...]}} with parallel lists; keys it
// lacks keep their earlier values.
class RemoteConfig {
 public:
  static RemoteConfig& GetInstance();

  // Applies a configuration; a parse error is logged (naming `origin`) and changes nothing.
  bool Init(std::string_view jsonText, std::string_view origin = "remote configuration");
  // Applies the configuration in a file; a missing or unreadable file is logged and changes nothing.
  bool InitFromFile(const std::string& path);
  // The game's own defaults, kept under the remote values and never taken for an answer: they set no tag and
  // no key of the store. Keys are base keys (no version or platform suffix).
  bool SetDefaults(std::string_view jsonText, std::string_view origin = "remote defaults");
  bool SetDefaultsFromFile(const std::string& path);
  // The built-in default of a key, when the defaults hold one.
  std::optional<std::string> GetDefault(std::string_view key) const;

  // The stored text, else the built-in default of that key; `defaultValue` when neither holds a value.
  std::optional<std::string> Get(std::string_view key, std::optional<std::string> defaultValue = std::nullopt) const;
  int GetInt(std::string_view key, int defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  // Remote keys only: the defaults never take part in key resolution.
  bool HasKey(std::string_view key) const { return variables_.Contains(std::string(key)); }
  std::vector<std::string> GetKeys() const;
  // The remote keys that begin with `stem`, in byte order; read from an index built once per configuration.
  std::vector<std::string> KeysStartingWith(std::string_view stem) const;
  const std::string& UserTag() const { return userTag_; }

  // Empties the store (tests; a fresh launch).
  void Clear();

 private:
  using Variables = engine::OrderedMap<std::string, std::optional<std::string>>;
  // Parses a configuration's data lists into `into`; the tag, when asked for, into `tag`.
  static bool Parse(std::string_view jsonText, std::string_view origin, Variables& into, std::string* tag);
  static std::optional<std::string> ReadFile(const std::string& path);

  Variables variables_;
  Variables defaults_;
  std::set<std::string, std::less<>> sortedKeys_;  // the keys of variables_, for prefix lookups
  std::string userTag_ = "NOT_TAGGED";
};

}  // namespace pruxa
