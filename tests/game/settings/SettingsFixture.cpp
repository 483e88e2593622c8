/*
 * Gives the settings tests a world with one QuilmCore in it, a way to feed settings to
 * RemoteConfig, and a readable view of the queued requests. Remote fills the key and value arrays
 * in step, so index i of one belongs to index i of the other. Events only reads the queue and
 * removes nothing itself.
 */
#include "tests/game/settings/SettingsFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfig.h"

namespace pruxa::test {

SettingsWorld::SettingsWorld() {
  engine::GameObject::Create("Analytics")->AddComponent<QuilmCore>();
  hw.Step();
}

void SettingsWorld::Remote(const Settings& versioned) {
  nlohmann::json keys = nlohmann::json::array(), vals = nlohmann::json::array();
  for (const auto& [k, v] : versioned) {
    // The key takes the version at call time: "a" under 1.3.0 becomes "a_v1.3.0".
    keys.push_back(k + "_v" + engine::Application::Version());
    vals.push_back(v);
  }
  nlohmann::json doc = {{"data", {{"keys", keys}, {"values", vals}}}};
  // On failure ASSERT_TRUE leaves only this function; the calling test runs on.
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump(), "test"));
}

std::vector<std::string> SettingsWorld::Events() {
  std::vector<std::string> out;
  QuilmCore* core = QuilmCore::Instance.Get();
  if (!core) return out;
  for (const QuilmRequest& request : core->Queue()) {
    if (request.url.find(QuilmCore::kEventPath) == std::string::npos) continue;
    auto e = nlohmann::json::parse(request.data);
    std::string line = e.value("type", "") + " L" + std::to_string(e.value("level", 0));
    for (int i = 1; i <= 4; ++i) {
      std::string k = e.value("key_int" + std::to_string(i), "");
      if (!k.empty()) line += " #" + k + "=" + std::to_string(e.value("value_int" + std::to_string(i), 0));
    }
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> SettingsWorld::Events(const std::string& prefix) {
  std::vector<std::string> out;
  for (std::string& e : Events())
    if (e.starts_with(prefix)) out.push_back(std::move(e));
  return out;
}

}  // namespace pruxa::test
