#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/PlayerPrefs.h"

namespace engine {

// PlayerPrefs under a prefix asked for on every call (no cache, no separator): changing the prefix hides the
// values written under the old one. DeleteAll still removes every key.
class PrefixedPrefs {
 public:
  explicit PrefixedPrefs(std::function<std::string()> prefix) : prefix_(std::move(prefix)) {}

  std::string EffectiveKey(std::string_view key) const { return (prefix_ ? prefix_() : std::string()) + std::string(key); }

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const {
    return PlayerPrefs::GetInt(EffectiveKey(key), defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const {
    return PlayerPrefs::GetFloat(EffectiveKey(key), defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
    return PlayerPrefs::GetString(EffectiveKey(key), defaultValue);
  }
  void SetInt(std::string_view key, int32_t value) const { PlayerPrefs::SetInt(EffectiveKey(key), value); }
  void SetFloat(std::string_view key, float value) const { PlayerPrefs::SetFloat(EffectiveKey(key), value); }
  void SetString(std::string_view key, std::string_view value) const {
    PlayerPrefs::SetString(EffectiveKey(key), value);
  }
  bool HasKey(std::string_view key) const { return PlayerPrefs::HasKey(EffectiveKey(key)); }
  void DeleteKey(std::string_view key) const { PlayerPrefs::DeleteKey(EffectiveKey(key)); }
  void DeleteAll() const { PlayerPrefs::DeleteAll(); }
  void Save() const { PlayerPrefs::Save(); }

 private:
  std::function<std::string()> prefix_;
};

}  // namespace engine
