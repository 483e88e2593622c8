/*
 * Gives chest tests a headless world, a way to load remote values and a reader for queued
 * transactions. The values are packed into the JSON document that RemoteConfig takes and stay in
 * its shared instance until TearDown clears them.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfig.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

using Settings = std::vector<std::pair<std::string, std::string>>;

// Remote values: `plain` under their keys, `versioned` under this app version's keys.
inline void Remote(const Settings& plain, const Settings& versioned = {}) {
  // The two arrays run in parallel: a value belongs to the key at the same index, so both must
  // grow together.
  nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
  for (const auto& [k, v] : plain) {
    keys.push_back(k);
    values.push_back(v);
  }
  for (const auto& [k, v] : versioned) {
    // The key "chest_items" is stored as "chest_items_v" followed by the running version.
    keys.push_back(k + "_v" + engine::Application::Version());
    values.push_back(v);
  }
  nlohmann::json doc = {{"data", {{"keys", keys}, {"values", values}}}};
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump(), "test"));
}

// The transactions handed to the analytics client, as "type amount final source".
inline std::vector<std::string> SentTransactions() {
  std::vector<std::string> out;
  QuilmCore* core = QuilmCore::Instance.Get();
  // Without a client the list is empty, just as when nothing was sent.
  if (!core) return out;
  for (const QuilmRequest& request : core->Queue()) {
    if (request.url.find(QuilmCore::kTransactionPath) == std::string::npos) continue;
    auto t = nlohmann::json::parse(request.data);
    out.push_back(t.value("type", "") + " " + std::to_string(t.value("amount", 0)) + " " +
                  std::to_string(t.value("final_amount", 0)) + " " + t.value("source", ""));
  }
  return out;
}

class ChestTest : public ::testing::Test {
 protected:
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
  engine::test::HeadlessWorld hw;
};

}  // namespace pruxa::test
