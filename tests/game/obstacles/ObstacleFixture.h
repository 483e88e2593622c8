/*
 * Gives the obstacle tests a headless world with a fixed frame time and registered level
 * templates, a helper to place an obstacle, and a way to choose the campaign through remote
 * configuration.
 */
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/content/LevelContent.h"
#include "game/content/ObstacleContent.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// A headless world stepping in physics steps, with the level templates registered.
struct ObstacleScene {
  engine::test::HeadlessWorld hw;

  ObstacleScene() {
    hw.SetFrameTime(0.02f);
    RegisterLevelContent();
  }

  // The path must be registered, as the loaded template is dereferenced unchecked. Position is set
  // after parenting, so `at` is not a local offset.
  engine::GameObject* Place(const char* path, engine::Vector3 at, engine::Transform* parent = nullptr) {
    const auto* tpl = engine::Resources::Load<engine::Template>(path);
    engine::GameObject* go = engine::Instantiate(*tpl, parent);
    go->transform()->SetPosition(at);
    return go;
  }
};

// The running brand campaign, as remote configuration delivers it.
inline void SetCampaign(const std::string& type) {
  // Keys and values are parallel lists, here with one entry each.
  nlohmann::json doc = {{"tag", "obstacles"},
                        {"data", {{"keys", {RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::DIRECT_SALES_TYPE, true)}},
                                  {"values", {type}}}}};
  RemoteConfig::GetInstance().Init(doc.dump());
}

}  // namespace pruxa::test
