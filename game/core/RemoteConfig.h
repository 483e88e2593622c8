#pragma once
#include <optional>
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

  // The stored text; `defaultValue` when the key is absent or its value is null.
  std::optional<std::string> Get(std::string_view key, std::optional<std::string> defaultValue = std::nullopt) const;
  int GetInt(std::string_view key, int defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  bool HasKey(std::string_view key) const { return variables_.Contains(std::string(key)); }
  std::vector<std::string> GetKeys() const;
  const std::string& UserTag() const { return userTag_; }

  // Empties the store (tests; a fresh launch).
  void Clear();

 private:
  engine::OrderedMap<std::string, std::optional<std::string>> variables_;
  std::string userTag_ = "NOT_TAGGED";
};

}  // namespace pruxa
