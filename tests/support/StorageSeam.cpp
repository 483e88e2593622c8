#include <memory>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace {
std::unique_ptr<engine::test::TempFolder> g_folder;

// Every headless test: preferences on memory, the persistent data folder in a fresh temporary folder.
void SetUp() {
  g_folder = std::make_unique<engine::test::TempFolder>("pruxa-test");
  engine::Files::SetPersistentDataPath(g_folder->String());
  engine::PlayerPrefs::UseMemory();
}

void TearDown() {
  engine::PlayerPrefs::UseMemory();
  g_folder.reset();
}

engine::test::HeadlessSeam seam{SetUp, TearDown};
}  // namespace
