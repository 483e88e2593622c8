#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/QuilmCore.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// A headless world with the analytics settings in place: game id "game-1", a test secret, and the endpoint
// given (empty: offline).
class QuilmTest : public ::testing::Test {
 protected:
  static constexpr const char* kGameId = "game-1";
  static constexpr const char* kSecret = "test-secret-7f3a";

  QuilmTest();
  void UseEndpoint(const std::string& base);
  // A fresh launch's world: new data folder, every static reset, the same settings.
  void NewWorld();
  // A client core on a fresh object, started (one frame stepped).
  QuilmCore* MakeCore();
  // Writes the cached files a previous launch would have left.
  void SeedCache(const std::string& configJson, const std::string& userId, const std::string& hash);

  std::unique_ptr<engine::test::HeadlessWorld> hw;
  std::string endpoint_;
};

// {"tag": tag, "data": {"keys": [...], "values": [...]}}
std::string ConfigJson(const std::string& tag, const std::vector<std::pair<std::string, std::string>>& entries);
// An open answer with that user id, configuration and hash.
std::string OpenAnswer(const std::string& userId, const std::string& configJson, const std::string& hash,
                       const std::string& minVersion = {});
// The record inside a post body.
nlohmann::json RecordOf(const std::string& postBody);

}  // namespace pruxa::test
