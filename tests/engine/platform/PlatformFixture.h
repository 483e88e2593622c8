#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace engine::test {

// A headless world with a fresh temporary data folder for the platform services.
class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest();
  ~PlatformTest() override;

  std::unique_ptr<HeadlessWorld> hw;
  TempFolder data{"pruxa-platform"};
  std::filesystem::path dataFolder = data.Path();
};

}  // namespace engine::test
