#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/assets/AddressLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"

namespace pruxa::fuzz {
namespace {
std::string g_data;

std::string MakeFolder(const char* name) {
  // Memory-backed when the system has it: every save syncs, and a disk makes that the slowest step.
  std::error_code shm;
  std::filesystem::path base = std::filesystem::is_directory("/dev/shm", shm) ? std::filesystem::path("/dev/shm")
                                                                              : std::filesystem::temp_directory_path();
  for (int i = 0;; ++i) {
    auto path = base / (std::string(name) + "-" + std::to_string(::getpid()) + "-" + std::to_string(i));
    std::error_code ec;
    if (std::filesystem::create_directory(path, ec)) return path.string();
    if (i > 100) std::abort();  // no writable temporary folder: never fall back to a real one
  }
}

void UseFolders() {
  engine::Files::SetPersistentDataPath(g_data);
  engine::PlayerPrefs::UseMemory();
  engine::AddressLoader::UseFake();
}

void RemoveFolder() {
  std::error_code ec;
  if (!g_data.empty()) std::filesystem::remove_all(g_data, ec);
}
}  // namespace

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Log::SetStderrEnabled(false);  // parsers log every bad input; the driver's output is what counts
  g_data = MakeFolder("pruxa-fuzz");
  std::atexit(RemoveFolder);
  UseFolders();
}

void ResetStatics() {
  engine::Statics::ResetAll();
  engine::Log::SetStderrEnabled(false);
  UseFolders();
}

const std::string& DataFolder() { return g_data; }

std::string_view Pieces::Next() {
  constexpr std::string_view kSeparator = "\n--\n";
  size_t at = rest_.find(kSeparator);
  std::string_view piece = rest_.substr(0, at);
  rest_ = at == std::string_view::npos ? std::string_view() : rest_.substr(at + kSeparator.size());
  return piece;
}

uint8_t Pieces::Byte() {
  if (rest_.empty()) return 0;
  uint8_t b = static_cast<uint8_t>(rest_.front());
  rest_.remove_prefix(1);
  return b;
}

}  // namespace pruxa::fuzz
