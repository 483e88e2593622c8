/*
 * Keeps text files under one data folder, which is resolved on first use and then cached. Asking
 * for the folder's path also clears out temporary files left by interrupted writes, once per
 * folder. Writes first check that the folder accepts new files, then go through a temporary file,
 * a sync and a rename. The cached path, the sweep flag and the writability result belong together,
 * so changing the folder resets all three.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
// Empty means not resolved yet; PersistentDataPath fills it in.
std::string g_path;
bool g_swept = false;  // the folder's leftover temporary files were removed
std::optional<bool> g_writable;  // the folder was tried: files can be made in it
StaticReset reset([] {
  g_path.clear();
  g_swept = false;
  g_writable.reset();
});

// WriteText's temporary names: the target, ".tmp-" and mkstemp's six characters.
bool IsTemporary(const std::string& name) {
  const size_t at = name.rfind(".tmp-");
  // The 11 is five characters of ".tmp-" plus six random ones. For "save.json.tmp-a1B2c3", at is 9
  // and the size is 20, so it matches; at > 0 requires a name before the suffix.
  return at != std::string::npos && at > 0 && name.size() == at + 11;
}

// A write killed before its rename leaves its temporary file; the next run that opens the folder removes them.
void SweepTemporaries(const std::string& folder) {
  std::error_code ec;
  // Collected first and removed afterwards, so the folder does not change under the iterator. A
  // missing folder sets ec and ends the loop at once.
  std::vector<std::filesystem::path> stale;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && IsTemporary(it->path().filename().string())) stale.push_back(it->path());
  for (const auto& path : stale) std::filesystem::remove(path, ec);
}

std::string DefaultPath() {
  // A variable set to an empty string counts as unset. The last fallback is relative to the
  // working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/pruxa";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/pruxa";
  return "pruxa-data";
}

// The folder of the running program; empty where the system does not say.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}
}  // namespace

std::string Files::ShippedAssetsPath() {
  if (const char* env = std::getenv("PRUXA_ASSETS_DIR"); env && *env) return env;
  std::error_code ec;
  if (const std::filesystem::path folder = ProgramFolder(); !folder.empty()) {
    const std::filesystem::path beside = folder / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
  }
  // Joined at compile time, so the macro has to be a string literal.
  return PRUXA_SOURCE_DIR "/assets";
}

namespace {
// Reads errno, so call it right after the failing call, before another one can overwrite it.
void Fail(std::string_view what, const std::string& path) {
  Log::Error("Files: " + std::string(what) + " " + path + ": " + std::strerror(errno));
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // One call may take only part of the text: if 4096 of 10000 bytes go out, the remaining 5904
    // are tried next. An interrupted call is repeated, and a result of zero counts as failure so
    // the loop cannot spin.
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename is only durable once the folder entry itself is on disk.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // Best effort: the new file is already in place by now, so a failure here is not reported.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

const std::string& Files::PersistentDataPath() {
  if (g_path.empty()) g_path = DefaultPath();
  if (!g_swept) {
    g_swept = true;
    SweepTemporaries(g_path);
  }
  return g_path;
}

void Files::SetPersistentDataPath(std::string path) {
  g_path = std::move(path);
  // Both flags describe the previous folder, so the new one is swept and probed afresh.
  g_swept = false;
  g_writable.reset();
}

bool Files::FolderWritable() {
  if (g_writable) return *g_writable;
  const std::string& folder = PersistentDataPath();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string probe = folder + "/.write-probe.tmp-XXXXXX";
  // Creating a real file tests what a write will need. The name also matches IsTemporary, so a
  // probe left by a killed run is swept later.
  const int fd = ec ? -1 : ::mkstemp(probe.data());
  g_writable = fd >= 0;
  if (fd >= 0) {
    ::close(fd);
    ::unlink(probe.c_str());
  } else {
    Log::Error("Files: the data folder " + folder + " cannot be written (" +
               (ec ? ec.message() : std::string(std::strerror(errno))) +
               "); this session plays on in memory and saves nothing");
  }
  return *g_writable;
}

std::string Files::FullPath(std::string_view relative) {
  return PersistentDataPath() + "/" + std::string(relative);
}

bool Files::Exists(std::string_view relative) {
  std::error_code ec;
  // An error while looking is reported as not existing.
  return std::filesystem::exists(FullPath(relative), ec);
}

std::optional<std::string> Files::ReadText(std::string_view relative) {
  std::ifstream in(FullPath(relative), std::ios::binary);
  // A file that cannot be opened gives nullopt, while an empty file gives an empty string.
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

bool Files::WriteText(std::string_view relative, std::string_view text) {
  if (!FolderWritable()) return false;  // said once already
  const std::string target = FullPath(relative);
  // The relative path may name subfolders, which are created on demand.
  const std::string folder = std::filesystem::path(target).parent_path().string();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Log::Error("Files: cannot create " + folder + ": " + ec.message());
    return false;
  }
  // It sits beside the target because rename cannot cross file systems.
  std::string temp = target + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    Fail("cannot create a temporary file for", target);
    return false;
  }
  // The data is synced before the rename, otherwise a crash could leave the new name on incomplete
  // contents.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!ok) Fail("cannot write", temp);
  // Closing can report a late write error, so it also decides success; an earlier failure is not
  // logged twice.
  if (::close(fd) != 0 && ok) {
    Fail("cannot close", temp);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    Fail("cannot replace", target);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool Files::Delete(std::string_view relative) {
  std::error_code ec;
  // False covers both a missing file and a failed removal.
  return std::filesystem::remove(FullPath(relative), ec);
}

}  // namespace engine
