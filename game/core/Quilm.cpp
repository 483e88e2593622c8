/*
 * Forwards the game's analytics calls to the QuilmCore in the scene and builds the support mail.
 * Each analytics call looks the core up anew, so calls made before it wakes or after it is
 * destroyed are dropped, not queued. The support link is built even without a core, only with an
 * empty user id.
 */
#include "game/core/Quilm.h"

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/Url.h"
#include "game/core/QuilmCore.h"

namespace pruxa {
namespace {
QuilmCore* Core(std::string_view what) {
  QuilmCore* core = QuilmCore::Instance.Get();
  if (!core) engine::Log::Warning(std::string("[Quilm] no client core in the scene; dropped ") + std::string(what));
  return core;
}

// Spaces as %20, as mail programs expect; every reserved character escaped.
std::string Escape(std::string_view text) {
  // libcurl allocates the result, which has to go back through curl_free(); on null that part of
  // the link is left empty. A newline comes out as %0A.
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out(escaped);
  curl_free(escaped);
  return out;
}
}  // namespace

void Quilm::Init(bool isOldUser, bool gdprSupported) {
  if (QuilmCore* core = Core("Init")) core->Init(isOldUser, gdprSupported);
}

void Quilm::Event(std::string_view type, int level, const Params* parameters) {
  if (QuilmCore* core = Core(type)) core->QueueEvent(type, level, parameters);
}

void Quilm::LevelStarted(int level, const Params* parameters) {
  if (QuilmCore* core = Core("level_started")) {
    // Also kept in the level log that the core sends with its monitoring record when focus is
    // lost; the other level calls do not do this.
    core->SetCurrentLevel(level);
    core->QueueEvent("level_started", level, parameters);
  }
}

void Quilm::LevelCompleted(int level, const Params* parameters) { Event("level_completed", level, parameters); }
void Quilm::LevelFailed(int level, const Params* parameters) { Event("level_failed", level, parameters); }

void Quilm::Transaction(std::string_view type, int level, int64_t amount, int64_t finalAmount, std::string_view source) {
  if (QuilmCore* core = Core("a transaction")) core->QueueTransaction(type, level, amount, finalAmount, source);
}

std::string Quilm::SupportLink(std::string_view subject, std::string_view body) {
  QuilmCore* core = QuilmCore::Instance.Get();
  // The ids join the text before escaping, as their line breaks and spaces have to be escaped with
  // it.
  std::string text = std::string(body) + "\n\nQuilm ID: " + (core ? core->UserId() : std::string()) +
                     "\nIDFV: " + engine::Device::UniqueId();
  return "mailto:" + engine::PlatformSettings::Get(kSupportEmailSetting) + "?subject=" + Escape(subject) +
         "&body=" + Escape(text);
}

void Quilm::ShowSupportView(std::string_view subject, std::string_view body) {
  engine::Url::Open(SupportLink(subject, body));
}

}  // namespace pruxa
