#include "engine/assets/AddressLoader.h"
#include "tests/support/HeadlessWorld.h"

namespace {
// Headless address loads are read on the main thread at the frame the test decides, never by the worker.
engine::test::HeadlessSeam seam{[] { engine::AddressLoader::UseFake(); }, [] { engine::AddressLoader::UseFake(); }};
}  // namespace
