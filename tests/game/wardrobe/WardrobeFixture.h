/*
 * Builds the whole game scene in a headless world under the remote values a test picks, and gives
 * short ways to reach the character, her wardrobe and the holders on her. The constructor fills
 * the remote config, builds the scene and runs one frame; the destructor clears the state that
 * would outlive the scene. The accessors look things up again on each call and expect them to
 * exist.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/GameScene.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/shop/wardrobe/BoneHolder.h"
#include "game/shop/wardrobe/ShopBoneExtension.h"
#include "game/shop/wardrobe/ShopExtensionController.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// The assembled game scene with its runway character, under chosen remote switches (key, value).
struct WardrobeScene {
  // A member, so it is ready before the constructor body runs and is destroyed after the
  // destructor body, which therefore runs while the world still exists.
  engine::test::HeadlessWorld hw;

  explicit WardrobeScene(std::vector<std::pair<RemoteKey, std::string>> remote = {}) {
    nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
    for (const auto& [key, value] : remote) {
      // Keys and values are parallel arrays: the value at index i belongs to the key at index i.
      keys.push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
      values.push_back(value);
    }
    // Cleared even when no switches are given, so values left by an earlier test do not leak in.
    // Init has to come before the build for code that reads a switch while the scene is being
    // built.
    RemoteConfig::GetInstance().Clear();
    if (!remote.empty()) RemoteConfig::GetInstance().Init(nlohmann::json{{"data", {{"keys", keys}, {"values", values}}}}.dump(), "test");
    BuildGameWorld(hw.world());
    hw.Step();
  }
  ~WardrobeScene() {
    // Static, so a request set by one test would otherwise reach the next scene.
    ShopBoneExtension::OutfitRequest = nullptr;
    RemoteConfig::GetInstance().Clear();
  }

  engine::GameObject& Her() const { return *CharacterManager::Instance->Character(); }
  ShopExtensionController& Wardrobe() const { return *Her().GetComponent<ShopExtensionController>(); }
  void Wear(ItemType type, ItemId id) const { Wardrobe().SetExtension(type, id); }
  void Wear(ItemType type, int id) const { Wear(type, static_cast<ItemId>(id)); }
  engine::Transform& Part(const std::string& path) const { return *Her().transform()->Find("Model/" + path); }
  BoneHolder& Holder(const std::string& name) const {
    return *Part("Spine/Holders/" + name).gameObject()->GetComponent<BoneHolder>();
  }
  static ShopExtensionMeshManager& Meshes() { return *ShopExtensionMeshManager::Instance; }
  // The holders that show a mesh now, by name.
  std::vector<std::string> Shown() const {
    // Names come out in the order of this array, so an expected list must use the same order.
    std::vector<std::string> names;
    for (const char* n : {"Bag", "Necklace", "NecklaceShaped", "BraceletL", "BraceletR", "Hat", "Face"})
      if (Holder(n).CurrentMesh()) names.push_back(n);
    return names;
  }
};

}  // namespace pruxa::test
