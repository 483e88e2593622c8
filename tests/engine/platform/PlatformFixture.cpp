#include "tests/engine/platform/PlatformFixture.h"

#include <stdlib.h>

#include <thread>

#include "engine/storage/Files.h"
#include "engine/platform/PlatformSettings.h"

namespace engine::test {

PlatformTest::PlatformTest() {
  hw = std::make_unique<HeadlessWorld>();
  std::string pattern = (std::filesystem::temp_directory_path() / "pruxa-platform-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  dataFolder = pattern;
  Files::SetPersistentDataPath(dataFolder.string());
  PlatformSettings::Reload();
}

PlatformTest::~PlatformTest() {
  hw.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataFolder, ec);
}

bool PlatformTest::PumpUntil(const std::function<bool()>& pred, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    hw->Step();
  }
  return true;
}

}  // namespace engine::test
