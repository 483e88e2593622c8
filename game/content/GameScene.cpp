/*
 * Assembles the game's starting world: registers content, creates the named objects that carry the
 * managers, and connects the managers that need data or each other. Objects such as Services,
 * Economy, Modes and Wallets mainly group their managers in the hierarchy. The work is bracketed
 * by BeginBuild and EndBuild, and what needs a woken interface is put off until the build is done.
 * The order matters in places: templates are registered before they are loaded, and an object is
 * created before the code that takes it as parent or reference. Two helpers turn the authored
 * special-level entries into the lists the mode managers hold.
 */
#include "game/core/CrownManager.h"
#include "game/core/DebugConsoleController.h"
#include "game/core/KeyManager.h"
#include "game/core/TicketManager.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/gameplay/finish/GameStateController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "game/content/BannerContent.h"
#include "game/content/GameScene.h"
#include "game/content/ConsoleContent.h"
#include "game/content/LeagueContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/EventSystem.h"
#include "engine/assets/Resources.h"
#include "game/content/BurstContent.h"
#include "game/content/CharacterContent.h"
#include "game/content/CameraContent.h"
#include "game/content/LevelContent.h"
#include "game/content/ObstacleContent.h"
#include "game/content/ParticleContent.h"
#include "game/content/RoomContent.h"
#include "game/content/ShowroomContent.h"
#include "game/content/SpriteContent.h"
#include "game/content/UiContent.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/ChestDataStore.h"
#include "game/core/CustomEventEntryList.h"
#include "game/core/GameManager.h"
#include "game/core/KeyDataStore.h"
#include "game/core/LevelDataStore.h"
#include "game/core/LevelStarter.h"
#include "game/core/MapManager.h"
#include "game/core/ProgressionManager.h"
#include "game/core/RewardedDataStore.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "game/economy/BundleOfferManager.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/IAPShopManager.h"
#include "game/economy/InGameRewardManager.h"
#include "game/economy/InventoryManager.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/pet/PetGemStateManager.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/gameplay/pet/PetOfferManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/DdaSystemManager.h"
#include "game/modes/fashionweek/FashionWeekCameraDataHolder.h"
#include "engine/render/Camera.h"
#include "game/modes/EndlessManager.h"
#include "game/content/EndlessContent.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdUtility.h"
#include "game/services/CanvasContainerResizerManager.h"
#include "game/services/NotificationPromptManager.h"
#include "game/services/device/DeviceQualityManager.h"
#include "game/services/device/OptimizationManager.h"
#include "game/services/RegisterConsoleActions.h"
#include "game/services/ParticleManager.h"
#include "game/services/PlayerInfoManager.h"
#include "game/services/SoundManager.h"
#include "game/services/StoreReviewManager.h"
#include "game/shop/screen/ShopManager.h"
#include "game/content/WardrobeContent.h"
#include "game/ui/base/SpriteManager.h"

namespace pruxa {

using engine::GameObject;
using engine::Vector3;

namespace {

// Creates an object for a single component and returns that component, not the object, so the
// caller can set its fields in the same statement or keep it for later wiring.
template <class T>
T* Manager(const char* name, engine::Transform* parent = nullptr) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

// The authored special levels (assets/Levels/*Entries.json): names, pictures and difficulties; their layouts come
// from the level lists.
CustomEventListSo ChallengeEntries() {
  CustomEventListSo list;
  // The list keeps the order in which the entries are read, and repeated names are not filtered
  // out. Reading no entries gives an empty list.
  for (const CustomEventEntry& entry : CustomEventEntryList::Read(CustomEventEntryList::kChallengePath)) {
    auto so = std::make_shared<CustomEventSo>();
    so->Name = entry.Name;
    so->Photo = entry.Photo;
    so->eventDifficulty = entry.eventDifficulty;
    // The move hands the pointer to the list, so the entry has to be filled in completely before
    // this line.
    list.List.push_back(std::move(so));
  }
  return list;
}

// Each fashion week also gets its city object, named after it and hidden until its level.
CustomEventListSo FashionWeekEntries(engine::Transform& cities) {
  CustomEventListSo list;
  for (const CustomEventEntry& entry : CustomEventEntryList::Read(CustomEventEntryList::kFashionWeekPath)) {
    // The list is of the same type as for the challenges, but its items here are FashionWeekSo,
    // which also carry a city. The city is set while the pointer still has that type.
    auto so = std::make_shared<FashionWeekSo>();
    so->Name = entry.Name;
    so->Photo = entry.Photo;
    so->eventDifficulty = entry.eventDifficulty;
    // The city object is an empty child of the given parent and carries the entry's name, so
    // renaming an entry in the data renames its object too.
    GameObject* go = GameObject::Create(entry.Name, &cities);
    go->SetActive(false);
    so->City = go;
    list.List.push_back(std::move(so));
  }
  return list;
}

}  // namespace

void BuildGameWorld(engine::World& world) {
  // Create is not told which world to use, so this one has to be current before the first object
  // is made.
  world.MakeCurrent();
  // Registration comes ahead of the build because the code below loads by path, for example the
  // character's template.
  RegisterLevelContent();
  RegisterCharacterContent();
  RegisterParticleContent();
  RegisterUiContent();
  RegisterShowroomContent();
  RegisterRoomContent();
  RegisterConsoleContent();
  // Opens the build that EndBuild closes at the bottom. A return added in between would leave it
  // open, and the deferred interface work would not get its turn.
  world.BeginBuild();

  BuildGameView();  // the camera rig with its presets, the light, the default ground, the city silhouette

  GameObject* services = GameObject::Create("Services");
  Manager<SoundManager>("SoundManager", services->transform());
  Manager<ParticleManager>("ParticleManager", services->transform());
  Manager<StoreReviewManager>("StoreReviewManager", services->transform());
  Manager<NotificationPromptManager>("NotificationPromptManager", services->transform());
  Manager<DeviceQualityManager>("DeviceQualityManager", services->transform());
  Manager<OptimizationManager>("OptimizationManager", services->transform());
  Manager<RegisterConsoleActions>("RegisterConsoleActions", services->transform());
  Manager<DebugConsoleController>("DebugConsoleController", services->transform());
  Manager<PlayerInfoManager>("PlayerInfoManager", services->transform());
  Manager<AdManager>("AdManager", services->transform());
  Manager<AdUtility>("AdUtility", services->transform());
  Manager<CanvasContainerResizerManager>("CanvasContainerResizerManager", services->transform());
  auto* sprites = Manager<SpriteManager>("SpriteManager", services->transform());
  // Both sprite references are made from paths here; the second is what the manager holds as its
  // default, the gem.
  sprites->SpriteSOList = engine::ResRef<TypeToSpriteSOList>(SpritePaths::kSpriteTypes);
  sprites->DefaultSprite = engine::ResRef<engine::Sprite>(SpritePaths::kGem);

  GameObject* economy = GameObject::Create("Economy");
  Manager<InventoryManager>("InventoryManager", economy->transform());
  Manager<IAPShopManager>("IAPShopManager", economy->transform());
  Manager<BundleOfferManager>("BundleOfferManager", economy->transform());
  Manager<InGameRewardManager>("InGameRewardManager", economy->transform());
  Manager<CollectableOfferManager>("CollectableOfferManager", economy->transform());
  Manager<ShopManager>("ShopManager", economy->transform());

  GameObject* modes = GameObject::Create("Modes");
  // Made before the managers because the fashion-week entries need its transform as the parent of
  // their city objects. It stands beside Modes and not under it.
  GameObject* cities = GameObject::Create("Cities");
  Manager<ChallengeManager>("ChallengeManager", modes->transform())->EventList = ChallengeEntries();
  Manager<FashionWeekManager>("FashionWeekManager", modes->transform())->EventList = FashionWeekEntries(*cities->transform());
  ConfigureFashionLeague(*Manager<FashionLeagueManager>("FashionLeagueManager", modes->transform()));
  // Brings its own registration along, which is why the endless content is not in the list of
  // calls at the top. It also adds further components to the manager's object.
  ConfigureEndlessRun(*Manager<EndlessManager>("EndlessManager", modes->transform()));
  Manager<DdaSystemManager>("DdaSystemManager", modes->transform());
  cities->AddComponent<FashionPlaneController>();
  // Relies on BuildGameView having made the camera rig. Without a main camera the data holder is
  // not created at all, and the rest of the build carries on.
  if (engine::Camera* camera = engine::Camera::Main())  // the poses the fashion-week views are laid out with
    Manager<FashionWeekCameraDataHolder>("FashionWeekCameraData", cities->transform())->Camera = camera->transform();

  GameObject* pools = GameObject::Create("Pools");
  // The pool manager sits on the Pools object itself, and the same object's transform is passed on
  // for the tables.
  auto* poolManager = pools->AddComponent<SerializedObjectPoolManager>();
  poolManager->serializedObjectPool = LevelPoolTables(*pools->transform());
  ConfigureMapManager(*Manager<MapManager>("MapManager"));
  CreateScaledObstacleManager();  // pulsing obstacles share one scale clock per level

  // Takes the economy object as its parent, so that object must already exist, and the records are
  // in place before the character manager is created below.
  BuildWardrobe(economy->transform());  // the records every character, heel piece and pickup is dressed from
  Manager<CharacterManager>("CharacterManager")->CharacterTemplate =
      engine::Resources::Load<engine::Template>(CharacterPaths::kCharacter);
  Manager<PetManager>("PetManager");
  Manager<PetOfferManager>("PetOfferManager");
  Manager<PetGemStateManager>("PetGemStateManager");
  Manager<ProgressionManager>("ProgressionManager");
  BuildShowroom();  // away from the runway: the model the shop and the offers show
  BuildRooms();     // each model's room, loaded around the showroom model

  GameObject* wallets = GameObject::Create("Wallets");
  Manager<TicketManager>("TicketManager", wallets->transform());
  Manager<CrownManager>("CrownManager", wallets->transform());
  Manager<KeyManager>("KeyManager", wallets->transform());
  Manager<FinishManager>("FinishManager");
  Manager<GameStateController>("GameStateController");
  // Routes touches to the screens' buttons, and tells tap to start which touches landed on a screen.
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  // Screens without a template yet are found nowhere, and the level-end chains skip them.
  BuildUiLocator();
  PlaceBanner();
  Manager<IntroManager>("IntroManager");  // its menu screen comes from the screen table at start-up

  GameObject* flow = GameObject::Create("GameFlow");
  // The four stores are kept in variables because the game manager is given them below.
  // LevelStarter, created among them, is not handed over here, so its pointer is dropped.
  auto* levelData = Manager<LevelDataStore>("LevelDataStore", flow->transform());
  Manager<LevelStarter>("LevelStarter", flow->transform());
  auto* rewarded = Manager<RewardedDataStore>("RewardedDataStore", flow->transform());
  auto* keys = Manager<KeyDataStore>("KeyDataStore", flow->transform());
  auto* chests = Manager<ChestDataStore>("ChestDataStore", flow->transform());
  // A top-level object and not a child of GameFlow, so what is parented to it stays apart from the
  // flow's stores.
  GameObject* defaultParent = GameObject::Create("DefaultParent");

  // Sits on the GameFlow object, the parent of its stores. It is added once they exist, so its
  // references can be filled in straight away.
  auto* game = flow->AddComponent<GameManager>();
  game->levelDataStore = levelData;
  game->rewardedDataStore = rewarded;
  game->keyDataStore = keys;
  game->chestDataStore = chests;
  game->DefaultParent = defaultParent->transform();
  // The built-in unlock queue, used when the remote order does not parse.
  std::string unused;
  // The result is dereferenced without a test, so the built-in order must stay in a form
  // ParseOrder accepts. The second argument is demanded by the call, but its content is not looked
  // at.
  game->RewardedList = *RewardedDataStore::ParseOrder(RewardedDataStore::DefaultRewardedData, unused);

  // The one screen visible from the start, and the currency burst flying to its counters; inside a scene load
  // the locator wakes only when the whole scene has.
  world.WhenBuilt([] {
    // The callback captures nothing and looks the bar up through the locator when it runs. If
    // there is no bar, the burst is left out and the interface is still placed.
    if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>())
      BuildResourceBurst(*UiLocator::Instance.Get(), *bar);
    PlaceInterface();
  });
  // Comes after WhenBuilt on purpose: the callback has to be handed over before the build it waits
  // for is closed.
  world.EndBuild();
}

}  // namespace pruxa
