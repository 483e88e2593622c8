/*
 * Checks a link against a strict character and scheme filter, then passes it to an injected
 * launcher or, by default, to xdg-open as a child process. Open ties the steps together and
 * records only links whose launch succeeded.
 */
#include "engine/platform/Url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

extern char** environ;

namespace engine {
namespace {
constexpr size_t kMaxLength = 32 * 1024;
// Characters a shell (or a launcher script that reaches one) would act on; legal URLs escape them.
constexpr std::string_view kUnsafe = "`$;|<>\\\"'(){}";

std::vector<std::string> g_opened;
Url::Launcher g_launcher;
StaticReset reset([] { Url::Reset(); });

std::string LowerScheme(std::string_view link) {
  size_t colon = link.find(':');
  // Without a colon the scheme is empty, which IsAcceptable refuses.
  if (colon == std::string_view::npos) return {};
  std::string scheme;
  for (char c : link.substr(0, colon)) scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return scheme;
}
}  // namespace

bool Url::IsAcceptable(std::string_view link) {
  if (link.empty() || link.size() > kMaxLength) return false;
  for (char c : link) {
    // Plain char may be signed; the cast makes bytes from 0x80 up compare as large values, so they
    // are refused along with spaces, control characters and DEL.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F || kUnsafe.find(c) != std::string_view::npos) return false;
  }
  std::string scheme = LowerScheme(link);
  // "mailto:" alone is 7 characters, so at least one must follow.
  if (scheme == "mailto") return link.size() > 7;
  if (scheme != "http" && scheme != "https") return false;
  std::string_view rest = link.substr(scheme.size() + 1);
  return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
}

bool Url::Open(std::string_view link) {
  if (!IsAcceptable(link)) {
    // The link itself stays out of the log: it may carry control characters.
    Log::Error("Url: refused to open a link that is not a plain http, https or mailto address");
    return false;
  }
  std::string text(link);
  bool ok = g_launcher ? g_launcher(text) : Spawn("xdg-open", text);
  if (!ok) {
    Log::Error("Url: the link handler could not be started");
    return false;
  }
  g_opened.push_back(std::move(text));
  return true;
}

const std::vector<std::string>& Url::Opened() { return g_opened; }
void Url::SetLauncher(Launcher launcher) { g_launcher = std::move(launcher); }

bool Url::Spawn(const std::string& program, const std::string& link) {
  // argv needs writable character pointers, hence the local copies.
  std::string arg0 = program, arg1 = link;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // Waiting here would block the caller until the handler exits; without any wait the finished
  // child would remain a zombie. True therefore means started, not that the link was opened.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void Url::Reset() {
  g_opened.clear();
  g_launcher = nullptr;
}

}  // namespace engine
