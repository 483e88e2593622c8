#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/UiContent.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfig.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// The screen locator with every template, an offline analytics core that keeps what is sent, and remote
// values stored under their plain keys.
class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiContent();
    BuildUiLocator();
    core_ = engine::GameObject::Create("Quilm")->AddComponent<QuilmCore>();
    hw.Step();
  }
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }

  static void StoreRemote(const std::vector<std::pair<std::string, std::string>>& pairs) {
    nlohmann::json doc = {{"tag", "t1"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
    for (auto& [k, v] : pairs) {
      doc["data"]["keys"].push_back(k);
      doc["data"]["values"].push_back(v);
    }
    ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump()));
  }
  // The analytics event names queued so far, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> names;
    for (const auto& request : core_->Queue()) {
      auto record = nlohmann::json::parse(request.data);
      if (record.contains("type") && record["type"].is_string()) names.push_back(record["type"].get<std::string>());
    }
    return names;
  }
  nlohmann::json LastRecord() const { return nlohmann::json::parse(core_->Queue().back().data); }

  engine::test::HeadlessWorld hw;
  QuilmCore* core_ = nullptr;
};

}  // namespace pruxa::test
