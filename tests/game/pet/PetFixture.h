/*
 * Sets up the shared world for the pet tests and offers helpers to spawn, place and inspect things
 * in it. The PetScene constructor stores the remote values first, registers content, builds the
 * managers and finally hands the map root to the MapManager. Tests then call Offers(),
 * SpawnCharacter() or SpawnPet() as they need them, and Place() adds objects below that map root.
 * The raw pointers in the scene own nothing and are valid only while the scene lives.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/CharacterContent.h"
#include "game/content/LevelContent.h"
#include "game/content/PetContent.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/InGameRewardManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/pet/PetController.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/gameplay/pet/PetOfferManager.h"
#include "game/services/SoundList.h"
#include "game/services/SoundManager.h"
#include "game/shop/ShopExtension.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

// A game manager whose saved level and level kind the test sets; it never wakes, so no start-up chain runs.
class PetGameManager : public GameManager {
 public:
  // Tests set this one below the level they mean to play, for example 6 for level 7.
  int level = 0;
  int GetLevel() override { return level; }
  // Changes one flag and leaves the fashion and endless flags as they were, whereas SetKind writes
  // all three.
  void SetChallenge(bool challenge) { isChallengeLevel_ = challenge; }
  void SetKind(bool challenge, bool fashionWeek, bool endless) {
    isChallengeLevel_ = challenge;
    isFashionLevel_ = fashionWeek;
    isEndlessMode_ = endless;
  }
};

using RemoteValues = std::vector<std::pair<RemoteKey, std::string>>;

// Remote settings by key, as the remote configuration delivers them (versioned keys).
inline void StorePetRemote(const RemoteValues& pairs) {
  // Keys and values are parallel arrays matched by index, so both must grow together. Without
  // pairs, Init still receives a document with two empty arrays.
  nlohmann::json doc = {{"tag", "pet"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (const auto& [key, value] : pairs) {
    doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
    doc["data"]["values"].push_back(value);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

// A headless runway with the packed inventory, the sound manager, the character and pet managers, the pet offers
// and a hand-made map the offer and gem managers look into.
struct PetScene {
  // Declared first, so it is built before the other members and destroyed after them.
  engine::test::HeadlessWorld hw;
  PetGameManager* game = nullptr;
  InventoryManager* inventory = nullptr;
  InGameRewardManager* rewards = nullptr;
  CharacterManager* characters = nullptr;
  PetManager* pets = nullptr;
  PetOfferManager* offers = nullptr;
  MapManager* map = nullptr;
  engine::Transform* mapRoot = nullptr;
  engine::Transform* defaultParent = nullptr;

  explicit PetScene(const RemoteValues& remote = {}) {
    // At 0.02 seconds per frame, one simulated second takes 50 frames.
    hw.SetFrameTime(0.02f);
    StorePetRemote(remote);
    RegisterLevelContent();
    RegisterCharacterContent();
    SoundList::RegisterAssets();
    auto* floor = engine::GameObject::Create("Runway");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. Along z it runs from -50 to
    // 150, and across from -4 to 4.
    floor->transform()->SetPosition({0, -0.5f, 50});
    floor->AddComponent<engine::BoxCollider>()->SetSize({8, 1, 200});

    auto* gameObject = engine::GameObject::Create("Game");
    // Must come before AddComponent: the inactive object is what keeps the manager from waking.
    // That is also why Instance and DefaultParent are set by hand below.
    gameObject->SetActive(false);
    game = gameObject->AddComponent<PetGameManager>();
    GameManager::Instance = game;
    defaultParent = engine::GameObject::Create("DefaultParent")->transform();
    game->DefaultParent = defaultParent;

    hw.world().BeginBuild();
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    inventory = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    rewards = engine::GameObject::Create("InGameRewardManager")->AddComponent<InGameRewardManager>();
    characters = engine::GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
    // Set before EndBuild, so the template is in place when the build is closed.
    characters->CharacterTemplate = engine::Resources::Load<engine::Template>(CharacterPaths::kCharacter);
    pets = engine::GameObject::Create("PetManager")->AddComponent<PetManager>();
    map = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
    hw.world().EndBuild();
    inventory->Initialize();
    mapRoot = engine::GameObject::Create("Level")->transform();
    map->UpdateCurrentMap(mapRoot);
  }
  // The body runs before hw is destroyed, so the static pointer is cleared first and the next
  // scene in a loop does not start with a stale one.
  ~PetScene() { GameManager::Instance = nullptr; }

  // Created on demand, so a test can store saved orders first.
  PetOfferManager& Offers() {
    // Later calls return the same manager; a second one is not created.
    if (!offers) offers = engine::GameObject::Create("PetOfferManager")->AddComponent<PetOfferManager>();
    return *offers;
  }

  // The player's outfit with `pet` in its pet slot.
  UserActiveGameState Outfit(ItemId pet) {
    UserActiveGameState state = inventory->GetUserActiveGameState();
    // An outfit without a pet slot is returned unchanged.
    if (ItemInfo* entry = InventoryUtility::GetItemTypeState(state, ItemType::PET)) entry->itemId = pet;
    return state;
  }

  CharacterController* SpawnCharacter() {
    // DefaultPet in the slot stands for wearing no pet, so a test adds one itself with SpawnPet.
    characters->SpawnCharacter(Outfit(ItemId::DefaultPet));
    return characters->CurrentCharacter();
  }

  PetController* SpawnPet(ItemId pet) {
    pets->SpawnPet(Outfit(pet));
    return pets->Pet();
  }

  // Needs SpawnCharacter first, since the character is dereferenced without a check.
  CharacterStateController& States() { return *characters->Character()->GetComponent<CharacterStateController>(); }

  engine::GameObject* Place(const char* path, engine::Vector3 at, engine::Transform* parent = nullptr) {
    engine::GameObject* copy = engine::Instantiate(*engine::Resources::Load<engine::Template>(path), parent ? parent : mapRoot);
    copy->transform()->SetPosition(at);
    return copy;
  }
};

// The model of the pet shown under its root, or 0 when none or more than one is shown.
inline int ShownModel(const PetController& pet) {
  // Counting keeps two visible models from passing as one: with both CatGray and DogBlack shown,
  // the count is 2 and the result is 0. Inactive models are visited too and skipped by their own
  // flag.
  int shown = 0, count = 0;
  for (const ShopExtension* model : pet.gameObject()->GetComponentsInChildren<ShopExtension>(true))
    if (model->gameObject()->ActiveSelf()) {
      shown = static_cast<int>(model->ItemId);
      ++count;
    }
  return count == 1 ? shown : 0;
}

}  // namespace pruxa::test
