/*
 * Writes an error to the log and then, once a GameManager exists and a crash reporter client is
 * there, sends a report of it. The two short overloads fill in the absent part and end in the full
 * one.
 */
#include "game/core/PXLogging.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/CrashReporter.h"
#include "game/core/App.h"
#include "game/core/GameManager.h"

namespace pruxa {

void PXLogging::LogErr(std::string_view message, const std::exception& ex, std::string_view stack) {
  std::string line = std::string(kTag) + std::string(message) + ":" + ex.what() + ":" + std::string(stack);
  engine::Log::Error(line);
  if (!GameManager::Instance) return;
  if (engine::CrashReporter* client = App::GetCrashReporterClient())
    client->SendReport(std::string(message) + ":" + ex.what(), stack);
}

// The text serves as both message and exception, so it appears twice: "x" logs as "[PXLogging]
// x:x:".
void PXLogging::LogErr(std::string_view message) { LogErr(message, std::runtime_error(std::string(message))); }

void PXLogging::LogErr(const std::exception& ex) { LogErr("", ex); }

}  // namespace pruxa
