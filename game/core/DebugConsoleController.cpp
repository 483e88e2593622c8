/*
 * Sets the debug console's state at Awake by comparing this device's advertising id with a remote
 * list split at semicolons. The static flag and the engine's console are switched together, so
 * both show the same state.
 */
#include "game/core/DebugConsoleController.h"

#include "engine/platform/AnalyticsNative.h"
#include "engine/platform/DebugConsole.h"
#include "engine/text/Str.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

namespace {
// Prefers the id held by the core and asks the platform only when no core instance exists.
std::string AdvertisingId() {
  if (QuilmCore* core = QuilmCore::Instance.Get()) return core->Idfa();
  return engine::AnalyticsNative::FetchAdId();
}
}  // namespace

void DebugConsoleController::EnableConsole() {
  ConsoleEnabled = true;
  engine::DebugConsole::SetEnabled(true);
}

void DebugConsoleController::Awake() {
  const std::string list =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::DEBUG_CONSOLE_ENABLED, "", true);
  // A blank list skips the id lookup and goes straight to switching off.
  if (!engine::Str::IsNullOrWhiteSpace(list)) {
    const std::string id = AdvertisingId();
    // An empty piece or an unknown id must never open the console to everyone.
    for (const std::string& part : engine::Str::Split(list, ';')) {
      if (!part.empty() && !id.empty() && part == id) {
        EnableConsole();
        return;
      }
    }
  }
  ConsoleEnabled = false;
  engine::DebugConsole::SetEnabled(false);
}

}  // namespace pruxa
