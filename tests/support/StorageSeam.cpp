#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/HeadlessWorld.h"

namespace {
std::string g_folder;

// Every headless test: preferences on memory, the persistent data folder in a fresh temporary folder.
void SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pruxa-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();  // never let a test fall back to the real data folder
  g_folder = pattern;
  engine::Files::SetPersistentDataPath(g_folder);
  engine::PlayerPrefs::UseMemory();
}

void TearDown() {
  engine::PlayerPrefs::UseMemory();
  std::error_code ec;
  if (!g_folder.empty()) std::filesystem::remove_all(g_folder, ec);
  g_folder.clear();
}

engine::test::HeadlessSeam seam{SetUp, TearDown};
}  // namespace
