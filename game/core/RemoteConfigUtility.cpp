/*
 * Turns a setting into the stored key that fits this platform and app version, reads its text and
 * converts it to the caller's type. A read runs GetQuilmKey, then Text, then the conversion, and
 * gives the caller's default when there is no text or it does not convert. The store is shared and
 * held by reference, so a configuration applied between two reads can change the second.
 */
#include "game/core/RemoteConfigUtility.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Enum.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"

namespace pruxa {

using engine::Application;
using engine::Culture;

RemoteConfigUtility& RemoteConfigUtility::GetInstance() {
  static RemoteConfigUtility instance;
  return instance;
}

RemoteConfigUtility::RemoteConfigUtility() : store_(RemoteConfig::GetInstance()) {}

std::string RemoteConfigUtility::GetApplicationVersion() const { return Application::Version(); }

// Unversioned, the platform key wins if stored, else the base key is returned. Versioned, the
// exact version is tried with the platform suffix, then without it, then the nearest lower
// version; the unversioned base key is not tried.
std::string RemoteConfigUtility::GetQuilmKey(RemoteKey key, bool isVersioned) const {
  const std::string base = Culture::ToLowerInvariant(engine::EnumName(key));
  const bool iphone = Application::Platform() == engine::RuntimePlatform::IPhone;
  // Any platform other than iPhone reads the Android keys.
  const std::string suffix = iphone ? "_os_ios" : "_os_android";
  const std::string other = iphone ? "_os_android" : "_os_ios";
  if (!isVersioned) return store_.HasKey(base + suffix) ? base + suffix : base;

  const std::string v = base + "_v" + GetApplicationVersion();
  if (store_.HasKey(v + suffix)) return v + suffix;
  if (store_.HasKey(v)) return v;
  const std::string stem = base + "_v";
  std::vector<std::string> candidates;
  for (std::string& k : store_.KeysStartingWith(stem))
    if (k.find(other) == std::string::npos) candidates.push_back(std::move(k));
  if (candidates.empty()) return v;
  // The exact key is known to be absent here and joins the list only to mark its place: with
  // 1.3.0, 1.4.0 and 1.6.0 stored and app version 1.5.0, the entry before it is 1.4.0. If it sorts
  // first it is returned although absent, and Text goes on to the defaults.
  candidates.push_back(v);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const std::string& a, const std::string& b) { return Culture::Compare(a, b) < 0; });
  auto at = std::find(candidates.begin(), candidates.end(), v);
  // The nearest version below this one, in text order.
  return at == candidates.begin() ? v : *std::prev(at);
}

void RemoteConfigUtility::LogFailure(const std::string& resolvedKey, const std::string& defaultText) const {
  std::string message =
      engine::Format("{0} Parsing remote key {1} failed using default value {2}.", LOG_ORIGIN, resolvedKey, defaultText);
  engine::Log::Error(std::string(LOG_ORIGIN) + " " + message);
}

std::optional<std::string> RemoteConfigUtility::Text(RemoteKey key, const std::string& resolved) const {
  if (std::optional<std::string> text = store_.Get(resolved)) return text;
  // The defaults are filed under base keys, so a suffixed or versioned `resolved` would not find
  // them.
  return store_.GetDefault(Culture::ToLowerInvariant(engine::EnumName(key)));
}

std::string RemoteConfigUtility::GetRemoteWithKey(RemoteKey key, const std::string& defaultValue, bool isVersioned) {
  std::string resolved = GetQuilmKey(key, isVersioned);
  try {
    return Text(key, resolved).value_or(defaultValue);
  } catch (const std::exception&) {
    LogFailure(resolved, defaultValue);
    return defaultValue;
  }
}

bool RemoteConfigUtility::GetRemoteWithKey(RemoteKey key, bool defaultValue, bool isVersioned) {
  std::string resolved = GetQuilmKey(key, isVersioned);
  try {
    std::optional<std::string> text = Text(key, resolved);
    // Text that does not parse gives the default without a log line; only an exception is logged.
    return text ? Culture::ParseBool(*text).value_or(defaultValue) : defaultValue;
  } catch (const std::exception&) {
    LogFailure(resolved, defaultValue ? "True" : "False");
    return defaultValue;
  }
}

float RemoteConfigUtility::GetRemoteWithKey(RemoteKey key, float defaultValue, bool isVersioned) {
  std::string resolved = GetQuilmKey(key, isVersioned);
  try {
    std::optional<std::string> text = Text(key, resolved);
    return text ? Culture::ParseFloat(*text).value_or(defaultValue) : defaultValue;
  } catch (const std::exception&) {
    LogFailure(resolved, Culture::ToString(defaultValue));
    return defaultValue;
  }
}

int RemoteConfigUtility::GetRemoteIntWithKey(RemoteKey key, int defaultValue, bool isVersioned) {
  std::string resolved = GetQuilmKey(key, isVersioned);
  std::optional<std::string> text = Text(key, resolved);
  if (!text) return defaultValue;
  std::optional<double> value = Culture::ParseDouble(*text);
  if (!value) return defaultValue;  // not a number at all: the same quiet default as the float reads
  // Truncation goes toward zero, 2.9 to 2 and -2.9 to -2, and comes before the range check, so
  // 2147483647.5 still fits.
  const double whole = std::trunc(*value);
  // NaN would pass both comparisons, hence isfinite; casting a double outside int's range is
  // undefined behaviour.
  if (!std::isfinite(whole) || whole < -2147483648.0 || whole > 2147483647.0) {
    LogFailure(resolved, std::to_string(defaultValue) + " (out of range)");
    return defaultValue;
  }
  return static_cast<int>(whole);
}

}  // namespace pruxa
