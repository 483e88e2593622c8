#pragma once
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// A headless world with the analytics core (its queue is the record of sent events) and remote settings.
class SettingsWorld : public ::testing::Test {
 protected:
  SettingsWorld();

  using Settings = std::vector<std::pair<std::string, std::string>>;
  // Sets remote settings (on top of earlier ones), each under this build's versioned key.
  static void Remote(const Settings& versioned);
  // The queued analytics events as "name L<level>[ #key=int ...]", oldest first.
  static std::vector<std::string> Events();
  // The events whose name starts with `prefix`.
  static std::vector<std::string> Events(const std::string& prefix);

  engine::test::HeadlessWorld hw;
};

}  // namespace pruxa::test
