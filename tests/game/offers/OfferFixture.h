#pragma once
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "game/content/UiContent.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/gameplay/pickups/InGameReward.h"
#include "tests/game/pet/PetFixture.h"

namespace pruxa::test {

// The pet runway scene with the jewel manager, both in-level pickups on its map and, on request, the screens.
struct OfferScene : PetScene {
  CollectableOfferManager* jewels = nullptr;
  InGameReward* shoes = nullptr;
  InGameJewel* jewel = nullptr;

  explicit OfferScene(const RemoteValues& remote = {}) : PetScene(remote) {
    jewels = engine::GameObject::Create("CollectableOfferManager")->AddComponent<CollectableOfferManager>();
    rewards->Initialize();
    jewels->Initialize();
    shoes = Pickup<InGameReward>("Shoes", rewards->dataStore.Items);
    jewel = Pickup<InGameJewel>("Jewel", jewels->dataStore.Items);
  }
  void WithScreens() {
    engine::Localization::SetCurrentLanguage("English");
    RegisterUiContent();
    BuildUiLocator();
  }
  // A pickup whose pulsing child holds one shop model per queued item.
  template <class T>
  T* Pickup(const char* name, const std::vector<ItemId>& items) {
    auto* go = engine::GameObject::Create(name, mapRoot);
    go->SetActive(false);  // woken with its editor data set, as a pooled copy is
    auto* pulse = engine::GameObject::Create("Pulse", go->transform());
    for (ItemId id : items) {
      auto* model = engine::GameObject::Create("Model", pulse->transform())->AddComponent<ShopExtension>();
      model->ItemId = id;
    }
    T* pickup = go->AddComponent<T>();
    pickup->ScaleParent = pulse->transform();
    go->SetActive(true);
    return pickup;
  }
  // The shop models of a pickup that show now.
  static std::vector<ItemId> Shown(engine::Component& pickup) {
    std::vector<ItemId> out;
    for (ShopExtension* m : pickup.gameObject()->GetComponentsInChildren<ShopExtension>(true))
      if (m->gameObject()->ActiveSelf()) out.push_back(m->ItemId);
    return out;
  }
};

}  // namespace pruxa::test
