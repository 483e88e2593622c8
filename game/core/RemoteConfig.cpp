/*
 * Keeps two tables of optional text, the received variables and the built-in defaults, and reads
 * them through typed getters. Both tables are filled by the same parser, which writes nothing
 * until the document has passed its checks. Each lookup tries the received value, then the
 * built-in default, then the caller's argument, so the two tables may be loaded in either order.
 */
#include "game/core/RemoteConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"

namespace pruxa {

using engine::Culture;
using engine::Log;

RemoteConfig& RemoteConfig::GetInstance() {
  static RemoteConfig instance;
  // The static initialiser registers the reset once, on the first call. The reset empties the
  // object but does not destroy it, so references handed out earlier stay valid.
  static bool registered = [] {
    engine::Statics::Register([] { instance.Clear(); });
    return true;
  }();
  (void)registered;
  return instance;
}

void RemoteConfig::Clear() {
  variables_ = {};
  sortedKeys_.clear();
  defaults_ = {};
  userTag_ = "NOT_TAGGED";
}

bool RemoteConfig::Parse(std::string_view jsonText, std::string_view origin, Variables& into, std::string* tag) {
  // A NUL byte would end the parse early and hide what follows it; a deep nesting would overflow the stack.
  if (jsonText.find('\0') != std::string_view::npos) {
    Log::Error(engine::Format("RemoteConfig: {0} holds a NUL byte; it is refused", origin));
    return false;
  }
  if (!engine::JsonNestingWithin(jsonText)) {
    Log::Error(engine::Format("RemoteConfig: {0} is nested deeper than {1} levels; it is refused", origin,
                              engine::kMaxJsonNesting));
    return false;
  }
  // The false argument turns parse exceptions off; malformed text comes back as a discarded value,
  // tested next.
  nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error(engine::Format("RemoteConfig: {0} is not a configuration object", origin));
    return false;
  }
  // Each contains() test comes before its [] because [] on a non-const object would insert a
  // missing key.
  const nlohmann::json* data = doc.contains("data") ? &doc["data"] : nullptr;
  const nlohmann::json* keys = data && data->is_object() && data->contains("keys") ? &(*data)["keys"] : nullptr;
  const nlohmann::json* values = data && data->is_object() && data->contains("values") ? &(*data)["values"] : nullptr;
  // A missing values list is accepted and leaves every listed key without a value.
  if (!keys || !keys->is_array() || (values && !values->is_array())) {
    Log::Error(engine::Format("RemoteConfig: {0} has no data.keys list", origin));
    return false;
  }
  // Check everything first, so a half-bad document changes nothing.
  for (const auto& k : *keys)
    if (!k.is_string()) {
      Log::Error(engine::Format("RemoteConfig: {0} has a key that is not text", origin));
      return false;
    }
  if (tag && doc.contains("tag") && doc["tag"].is_string()) *tag = doc["tag"].get<std::string>();
  // Keys and values pair up by index: keys a, b, c with values "1", 2 give a = "1", b = "2" and c
  // no value. Surplus values are ignored, and a repeated key keeps its last entry.
  for (size_t i = 0; i < keys->size(); ++i) {
    std::optional<std::string> value;
    if (values && i < values->size()) {
      const auto& v = (*values)[i];
      if (v.is_string()) value = v.get<std::string>();
      else if (!v.is_null()) value = v.dump();  // numbers and flags written bare still read as their text
    }
    into[(*keys)[i].get<std::string>()] = std::move(value);
  }
  return true;
}

// Only a file that cannot be opened gives nullopt here; an empty one gives empty text, which Parse
// then refuses.
std::optional<std::string> RemoteConfig::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error(engine::Format("RemoteConfig: cannot read {0}", path));
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool RemoteConfig::Init(std::string_view jsonText, std::string_view origin) {
  if (!Parse(jsonText, origin, variables_, &userTag_)) return false;
  // Parse adds to variables_ without clearing it, so keys from an earlier Init remain. The end()
  // hint affects only insertion speed, not the order.
  for (const auto& [k, v] : variables_) sortedKeys_.insert(sortedKeys_.end(), k);
  return true;
}

bool RemoteConfig::InitFromFile(const std::string& path) {
  std::optional<std::string> text = ReadFile(path);
  return text && Init(*text, path);
}

bool RemoteConfig::SetDefaults(std::string_view jsonText, std::string_view origin) {
  // With no tag pointer, a tag in the defaults document leaves userTag_ alone.
  return Parse(jsonText, origin, defaults_, nullptr);
}

bool RemoteConfig::SetDefaultsFromFile(const std::string& path) {
  std::optional<std::string> text = ReadFile(path);
  return text && SetDefaults(*text, path);
}

std::optional<std::string> RemoteConfig::GetDefault(std::string_view key) const {
  const auto* v = defaults_.Find(std::string(key));
  // A key without a value and an unknown key both give nullopt.
  return v ? *v : std::nullopt;
}

std::optional<std::string> RemoteConfig::Get(std::string_view key, std::optional<std::string> defaultValue) const {
  const auto* v = variables_.Find(std::string(key));
  // A key received without a value counts as absent, so the search goes on to the defaults.
  if (v && *v) return **v;
  if (std::optional<std::string> builtIn = GetDefault(key)) return builtIn;
  return defaultValue;
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue) const {
  auto text = Get(key);
  if (!text) return defaultValue;
  // Text that does not parse yields the caller's default, not the built-in one: received "abc",
  // built-in "5" and argument 1 give 1. GetBool and GetFloat work the same way.
  return Culture::ParseInt(*text).value_or(defaultValue);
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
  auto text = Get(key);
  if (!text) return defaultValue;
  return Culture::ParseBool(*text).value_or(defaultValue);
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
  auto text = Get(key);
  if (!text) return defaultValue;
  return Culture::ParseFloat(*text).value_or(defaultValue);
}

std::vector<std::string> RemoteConfig::KeysStartingWith(std::string_view stem) const {
  std::vector<std::string> keys;
  // Sorted keys sharing a stem lie side by side, so the scan starts at the first key not below the
  // stem and stops at the first mismatch.
  for (auto it = sortedKeys_.lower_bound(stem); it != sortedKeys_.end() && it->starts_with(stem); ++it) keys.push_back(*it);
  return keys;
}

std::vector<std::string> RemoteConfig::GetKeys() const {
  std::vector<std::string> keys;
  // Lists received keys only, including those without a value; keys found only in the defaults are
  // left out.
  for (const auto& [k, v] : variables_) keys.push_back(k);
  return keys;
}

}  // namespace pruxa
