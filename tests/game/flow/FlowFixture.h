#pragma once
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/RemoteConfig.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// A headless world with the game scene and a record of the level events in the order they were raised.
class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Applies a remote configuration of key/value pairs; versioned keys get this build's version suffix.
  using Settings = std::vector<std::pair<std::string, std::string>>;
  static void Remote(const Settings& values, const Settings& versioned = {});
  static std::string Versioned(const std::string& key) { return key + "_v" + engine::Application::Version(); }
  // Builds the game scene and runs the first frame (the start-up chain).
  void Boot();
  // The start-up chain's step lines, in order.
  std::vector<std::string> ChainSteps();

  engine::test::HeadlessWorld hw;
  std::vector<std::string> events;
};

}  // namespace pruxa::test
