/*
 * Collects tap indexes and compares them with a remote combination of numbers separated by
 * semicolons. A match ends listening, enables the console and sets up its actions if their
 * instance exists.
 */
#include "game/core/DebugConsoleUnlocker.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Str.h"
#include "game/core/DebugConsoleController.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/services/RegisterConsoleActions.h"

namespace pruxa {

namespace {
bool ParseInt(std::string_view text, int& out) {
  text = engine::Str::Trim(text);
  // from_chars accepts no leading plus sign, so it is removed first; " +7 " gives 7.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be used up, so "7a" fails.
  return !text.empty() && ec == std::errc() && ptr == end;
}
}  // namespace

DebugConsoleUnlocker::DebugConsoleUnlocker() {
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  listen_ = remote.GetRemoteWithKey(RemoteKey::DEBUG_COMBINATION_ENABLED, false, true);
  const std::string text = remote.GetRemoteWithKey(RemoteKey::DEBUG_COMBINATION, "", true);
  if (text.empty()) {
    listen_ = false;
    return;
  }
  for (const std::string& part : engine::Str::Split(text, ';')) {
    int value = 0;
    if (!ParseInt(part, value)) {
      engine::Log::Error("Can not parse the key!");
      return;
    }
    correctCombination_.push_back(value);
  }
}

void DebugConsoleUnlocker::Register(int index) {
  if (!listen_) return;
  combination_.push_back(index);
  // The entire tap history must match, not just its end: for 1;2, the taps 3, 1, 2 fail until
  // Reset clears them.
  if (combination_ != correctCombination_) return;
  listen_ = false;
  DebugConsoleController::EnableConsole();
  if (RegisterConsoleActions* actions = RegisterConsoleActions::Instance.Get()) actions->Init();
}

}  // namespace pruxa
