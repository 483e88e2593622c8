#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/HeadlessWorld.h"

namespace engine::test {

// A headless world with a fresh temporary data folder for the platform services.
class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest();
  ~PlatformTest() override;

  // Steps the world until pred holds; for real sockets and threads, so bounded by wall-clock seconds.
  bool PumpUntil(const std::function<bool()>& pred, double seconds = 10);

  std::unique_ptr<HeadlessWorld> hw;
  std::filesystem::path dataFolder;
};

}  // namespace engine::test
