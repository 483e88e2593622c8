#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "game/core/QuilmCore.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/BundleOfferManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/packs/PurchaseManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// The packed inventory and pack catalogue, remote settings under the names the game reads them by, an offline
// analytics core, and the bundle-offer manager, started (and started again) by the test.
struct BundleWorld {
  engine::test::HeadlessWorld hw;
  InventoryManager* inventory = nullptr;
  PurchaseManager* catalogue = nullptr;
  QuilmCore* analytics = nullptr;
  BundleOfferManager* manager = nullptr;

  // `dailyMax`: DAILY_MAX_BUNDLE, unread when empty; `order`: BUNDLE_OFFER_ORDER, unread when empty.
  explicit BundleWorld(std::string dailyMax = "", std::string order = "",
                       std::vector<std::pair<RemoteKey, std::string>> versioned = {}) {
    nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
    auto add = [&](RemoteKey key, const std::string& value, bool isVersioned) {
      keys.push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, isVersioned));
      values.push_back(value);
    };
    if (!dailyMax.empty()) add(RemoteKey::DAILY_MAX_BUNDLE, dailyMax, false);
    if (!order.empty()) add(RemoteKey::BUNDLE_OFFER_ORDER, order, true);
    for (const auto& [key, value] : versioned) add(key, value, true);
    RemoteConfig::GetInstance().Clear();
    RemoteConfig::GetInstance().Init(nlohmann::json{{"data", {{"keys", keys}, {"values", values}}}}.dump(), "test");
    SetDay(100);
    analytics = engine::GameObject::Create("Quilm")->AddComponent<QuilmCore>();
    inventory = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    inventory->Initialize();
    catalogue = engine::GameObject::Create("PurchaseManager")->AddComponent<PurchaseManager>();
    Start();
  }
  ~BundleWorld() { RemoteConfig::GetInstance().Clear(); }

  // A start of the game on the saved data: a fresh manager runs the start-up steps.
  void Start() {
    if (manager) engine::DestroyImmediate(*manager->gameObject());
    BundleOfferManager::Instance.Reset();
    manager = engine::GameObject::Create("BundleOfferManager")->AddComponent<BundleOfferManager>();
    manager->Initialize();
  }
  BundleOfferDataStore& Store() { return *manager->DataStore(); }
  // Local noon of that day of 2025 (offset zero).
  void SetDay(int dayOfYear, int year = 2025) {
    hw.clock().Set(engine::DateTime(year, 1, 1, 12).AddDays(dayOfYear - 1));
  }
  void NextDay() { hw.clock().Advance(24 * 3600); }
  void Levels(int n) {
    for (int i = 0; i < n; ++i) manager->IncreaseOfferCounter();
  }
  int Counter() { return Store().Progress() ? Store().Progress()->bundleOfferCounter : -1; }
  std::string Head() {
    const auto& p = Store().Progress();
    return p && !p->list.empty() ? p->list.front().id : "none";
  }
  std::vector<std::string> Queue() {
    std::vector<std::string> ids;
    if (const auto& p = Store().Progress())
      for (const auto& e : p->list) ids.push_back(e.id);
    return ids;
  }
  // Analytics event names sent so far, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& request : analytics->Queue()) {
      if (request.url.find(QuilmCore::kEventPath) == std::string::npos) continue;
      out.push_back(nlohmann::json::parse(request.data).value("type", ""));
    }
    return out;
  }
  int SentCount(const std::string& name) const {
    int n = 0;
    for (const std::string& e : Sent()) n += e == name;
    return n;
  }
  void Own(ItemId id) { inventory->GetItem(id)->Unlock(true, false, false, -1); }
};

}  // namespace pruxa::test
