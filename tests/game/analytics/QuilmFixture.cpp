/*
 * Gives the analytics tests their world, a started client core and ready-made JSON in the shapes
 * the client reads and writes. The endpoint is remembered across worlds, so a test can call
 * NewWorld between cases. SeedCache has to run after NewWorld and before the core starts.
 */
#include "tests/game/analytics/QuilmFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa::test {

QuilmTest::QuilmTest() { NewWorld(); }

void QuilmTest::NewWorld() {
  // Destroys the old world first; assigning alone would build the new one while the old still
  // existed.
  hw.reset();
  hw = std::make_unique<engine::test::HeadlessWorld>();
  engine::PlatformSettings::Set(engine::PlatformSettings::kAnalyticsGameId, kGameId);
  engine::PlatformSettings::Set(engine::PlatformSettings::kAnalyticsGameSecret, kSecret);
  UseEndpoint(endpoint_);
}

void QuilmTest::UseEndpoint(const std::string& base) {
  endpoint_ = base;
  engine::PlatformSettings::Set(engine::PlatformSettings::kAnalyticsEndpoint, base);
}

QuilmCore* QuilmTest::MakeCore() {
  auto* core = engine::GameObject::Create("Quilm")->AddComponent<QuilmCore>();
  hw->Step();
  return core;
}

void QuilmTest::SeedCache(const std::string& configJson, const std::string& userId, const std::string& hash) {
  engine::Files::WriteText(QuilmCore::kConfigFile, configJson);
  engine::Files::WriteText(QuilmCore::kUserIdFile, userId);
  OpenResponse answer;
  answer.user_id = userId;
  answer.remote_config_json = configJson;
  answer.hash = hash;
  engine::Files::WriteText(QuilmCore::kOpenResponseFile, engine::JsonUtility::ToJson(answer));
}

std::string ConfigJson(const std::string& tag, const std::vector<std::pair<std::string, std::string>>& entries) {
  // Keys and values are parallel arrays, so {a: 1, b: 2} becomes keys [a, b] and values [1, 2].
  // Explicit arrays keep both as [] when there are no entries.
  nlohmann::json doc = {{"tag", tag}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (auto& [k, v] : entries) {
    doc["data"]["keys"].push_back(k);
    doc["data"]["values"].push_back(v);
  }
  return doc.dump();
}

std::string OpenAnswer(const std::string& userId, const std::string& configJson, const std::string& hash,
                       const std::string& minVersion) {
  // The configuration is embedded as a string, not as a nested object.
  nlohmann::json doc = {{"user_id", userId},
                        {"consent_required", false},
                        {"remote_config_json", configJson},
                        {"internal_config", {{"min_app_version", minVersion}, {"focus_interval", 300}}},
                        {"mirror_data", {{{"key", "cohort"}, {"value", "b"}}}},
                        {"hash", hash}};
  return doc.dump();
}

nlohmann::json RecordOf(const std::string& postBody) {
  auto body = nlohmann::json::parse(postBody);
  // The record is JSON text inside JSON, hence the second parse.
  return nlohmann::json::parse(body.at("data").get<std::string>());
}

}  // namespace pruxa::test
