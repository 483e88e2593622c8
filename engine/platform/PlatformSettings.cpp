/*
 * Looks a key up in layers: values given to Set, then an environment variable, then two JSON
 * files. The files are loaded by the first lookup that gets that far and cached as one map, with
 * the override file in the data folder merged last so that it wins over the shipped one. Get
 * returns an empty string for an unknown key; Has tells that apart from an empty value.
 */
#include "engine/platform/PlatformSettings.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {
constexpr const char* kOverrideFile = "platform-settings.json";

struct State {
  // No map means not loaded yet; an empty map means loaded with nothing found, which keeps missing
  // files from being read again at each lookup.
  std::optional<std::map<std::string, std::string, std::less<>>> values;
  std::map<std::string, std::string, std::less<>> set;
  std::string shippedFile;
};
State g;
StaticReset reset([] { g = State(); });

// Only the file name and the kind of fault are logged: a parser's message could quote a secret.
void Merge(const std::string& text, const std::string& source, std::map<std::string, std::string, std::less<>>& into) {
  // Text that fails the nesting check or holds a zero byte is treated like a syntax error. The
  // last argument makes the parser return a discarded value instead of throwing.
  auto json = JsonNestingWithin(text) && text.find('\0') == std::string::npos ? nlohmann::json::parse(text, nullptr, false)
                                                                               : nlohmann::json(nlohmann::json::value_t::discarded);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("PlatformSettings: " + source + " is not a JSON object; it is ignored");
    return;
  }
  for (auto& [key, value] : json.items()) {
    // Entries are judged one by one: a non-string is skipped, and a value merged earlier under
    // that key stays.
    if (value.is_string())
      into[key] = value.get<std::string>();
    else
      Log::Warning("PlatformSettings: " + source + ": \"" + key + "\" is not a string; it is ignored");
  }
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Letters become upper case and anything but letters and digits an underscore: "ads.key-2" reads
// PRUXA_ADS_KEY_2. Keys such as "a.b" and "a_b" therefore share a variable.
std::string EnvName(std::string_view key) {
  std::string name = "PRUXA_";
  for (char c : key) name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_');
  return name;
}

auto& Values() {
  if (!g.values) {
    g.values.emplace();
    std::string shipped = PlatformSettings::ShippedFile();
    if (auto text = ReadFile(shipped))
      Merge(*text, shipped, *g.values);
    else
      Log::Warning("PlatformSettings: no settings file at " + shipped + "; services without settings stay offline");
    if (auto text = Files::ReadText(kOverrideFile)) Merge(*text, Files::FullPath(kOverrideFile), *g.values);
  }
  return *g.values;
}
}  // namespace

std::string PlatformSettings::Get(std::string_view key) {
  if (auto it = g.set.find(key); it != g.set.end()) return it->second;
  // A variable that is set but empty still counts and hides the value from the files.
  if (const char* env = std::getenv(EnvName(key).c_str())) return env;
  auto& values = Values();
  auto it = values.find(key);
  return it == values.end() ? std::string() : it->second;
}

bool PlatformSettings::Has(std::string_view key) {
  // Checks the same layers as Get, so the files are not loaded when an earlier one has the key.
  if (g.set.count(key) || std::getenv(EnvName(key).c_str())) return true;
  auto& values = Values();
  return values.find(key) != values.end();
}

void PlatformSettings::Set(std::string_view key, std::string value) { g.set[std::string(key)] = std::move(value); }

void PlatformSettings::SetShippedFile(std::string path) {
  g.shippedFile = std::move(path);
  // The cached map came from the previous path; the next lookup that needs the files reads the new
  // one.
  g.values.reset();
}

std::string PlatformSettings::ShippedFile() {
  if (!g.shippedFile.empty()) return g.shippedFile;
  return Files::ShippedAssetsPath() + "/settings/platform.json";
}

// Drops the file values alone; those given to Set stay.
void PlatformSettings::Reload() { g.values.reset(); }

}  // namespace engine
