/*
 * Starts the world, then sets the data path before reloading the settings, so the reload runs with
 * the temporary folder in place.
 */
#include "tests/engine/platform/PlatformFixture.h"

#include "engine/platform/PlatformSettings.h"
#include "engine/storage/Files.h"

namespace engine::test {

PlatformTest::PlatformTest() {
  hw = std::make_unique<HeadlessWorld>();
  Files::SetPersistentDataPath(dataFolder.string());
  PlatformSettings::Reload();
}

// Members are destroyed in reverse order, which would remove the temporary folder before the
// world. Resetting hw here ends the world first.
PlatformTest::~PlatformTest() { hw.reset(); }

}  // namespace engine::test
