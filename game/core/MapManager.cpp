/*
 * Builds a level record into the scene out of pooled objects, then dresses it with heels, pickups,
 * sky and lights. SpawnMap clears a live map first, lets SpawnPooledConfig fill a new root and
 * note the environment object, and chooses the environment set last. Refreshing, clearing and
 * later sky changes work on the same stored map, environment and set references, so a build has to
 * come before them to have an effect.
 */
#include "game/core/MapManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/text/Format.h"
#include "game/core/EnvironmentManager.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/GameManager.h"
#include "game/core/PXLogging.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SerializedObjectPoolManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pet/InGameCollectablePet.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/gameplay/pickups/InGameReward.h"
#include "game/gameplay/pet/PetOfferManager.h"
#include "game/core/KeyManager.h"
#include "game/core/TicketManager.h"
#include "game/gameplay/pickups/Key.h"
#include "game/gameplay/pickups/Ticket.h"
#include "game/services/CitySilhouetteManager.h"
#include "game/services/SkyLightController.h"
#include "game/shop/ShopExtension.h"

namespace pruxa {

using engine::GameObject;
using engine::Log;
using engine::Transform;

engine::Ref<MapManager> MapManager::Instance;

namespace {

// Without a game manager a level counts as ordinary.
bool IsSpecialLevel() {
  GameManager* game = GameManager::Instance.Get();
  return game && (game->IsChallengeLevel() || game->IsFashionWeekLevel());
}

// Falls back to the user's default heel when the state has no entry for that type.
ItemId WornHeel(const UserActiveGameState& state) {
  // The snapshot is read only: the lookup hands back its live entry.
  auto& live = const_cast<UserActiveGameState&>(state);
  if (const ItemInfo* heel = InventoryUtility::GetItemTypeState(live, ItemType::HEELS)) return heel->itemId;
  return InventoryUtility::GetUserDefaultItem(ItemType::HEELS);
}

}  // namespace

void MapManager::Awake() {
  if (Instance && Instance.Get() != this) {
    // The first manager keeps the slot; a later one leaves before it reads the remote switch.
    engine::Destroy(*this);
    return;
  }
  Instance = this;
  // Read once here, so a remote value that changes later does not affect this manager.
  changeEnvironment_ = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHANGE_ENVIRONMENT, false, true);
}

void MapManager::OnDestroy() {
  // A rejected duplicate also ends up here and must not clear the slot the surviving manager
  // holds.
  if (Instance.Get() == this) Instance = nullptr;
}

Transform* MapManager::LiveMap() const {
  Transform* map = currentMap_.Get();
  return map && !map->gameObject()->IsPendingDestroy() ? map : nullptr;
}

void MapManager::SpawnMap(LevelConfig& config, const UserActiveGameState& state, bool isHaveKey, bool isHaveTicket) {
  if (LiveMap()) ClearMap();
  currentMap_ = SpawnPooledConfig(config.Level);
  GameObject& map = *currentMap_->gameObject();

  Key* key = map.GetComponentInChildren<Key>(true);
  Ticket* ticket = map.GetComponentInChildren<Ticket>(true);
  if (key) key->SetActive(isHaveKey);
  if (ticket) ticket->SetActive(isHaveTicket);
  // The wallets follow the schedule, whatever pickups the layout carries.
  if (KeyManager::Instance) KeyManager::Instance->SetKeyExistence(isHaveKey);
  if (TicketManager::Instance) TicketManager::Instance->SetTicketExistence(isHaveTicket);
  InitializeMapHeels(*currentMap_, state);
  if (InGameReward* shoes = map.GetComponentInChildren<InGameReward>(true)) shoes->UpdateInGameReward();
  if (InGameJewel* jewel = map.GetComponentInChildren<InGameJewel>(true)) {
    if (RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::ITEM_COLLECTABLE_OFFER_ENABLE, false, true))
      jewel->UpdateJewelReward();
    else
      jewel->gameObject()->SetActive(false);
  }

  Transform* environment = currentEnvironment_.Get();
  if (!environment) {
    Log::Error(
        engine::Format("Level {0} has no environment object; its environment is not applied", config.Level.lName));
    // Leaves the sky, the city and the stored set as they were before this build.
    return;
  }
  environment->gameObject()->SetActive(InstantiateEnvironment);
  // With environments turned off no set is applied, and the sky lights are switched off as well.
  if (InstantiateEnvironment)
    SetEnvironmentColors();
  else
    SetSkyLights(false);
}

Transform* MapManager::SpawnPooledConfig(const SerializedLevel& level) {
  mapHeelAmount_ = 0;
  // A build never reuses the environment of an earlier level, even when this record has none.
  currentEnvironment_ = nullptr;
  GameObject* root = GameObject::Create(level.lName);
  Transform* segments = GameObject::Create(kSegments, root->transform())->transform();
  Transform* obstacles = GameObject::Create(kObstacles, root->transform())->transform();
  Transform* collectables = GameObject::Create(kCollectables, root->transform())->transform();

  SerializedObjectPoolManager* pools = SerializedObjectPoolManager::Instance.Get();
  if (!pools) {
    Log::Error(engine::Format("No object pools in the scene; level {0} is built empty", level.lName));
    // The empty root still goes back, because SpawnMap dereferences the result without a check.
    return root->transform();
  }
  for (const ObjectSerializable& entry : level.Objects) {
    GameObject* instance = pools->GetObject(entry);
    // An entry the pools cannot supply is skipped and the rest of the level is still built.
    if (!instance) continue;
    Transform* t = instance->transform();
    // The recorded pose is in world space, so it is applied before filing, and the SetParent calls
    // below pass true to keep it.
    entry.Transform.Apply(*t, Space::World);
    switch (entry.Type) {
      case ObjectType::Collectable:
        t->SetParent(collectables, true);
        break;
      case ObjectType::Obstacle:
        t->SetParent(obstacles, true);
        break;
      case ObjectType::Segment:
        t->SetParent(segments, true);
        break;
      // Every type other than the three above lands here, None included. The object stays outside
      // the root, and if a record holds several, the last one becomes the current environment.
      default:
        t->SetParent(nullptr, true);
        currentEnvironment_ = t;
        break;
    }
    if (!entry.ObjectData.empty())
      if (ISaver* saver = instance->GetComponentInChildren<ISaver>(false)) saver->LoadData(entry.ObjectData);
  }
  return root->transform();
}

void MapManager::ClearMap() {
  if (!LiveMap()) {
    Log::Warning("Map is null.");
    return;
  }
  // The pools deal with their objects before the root is destroyed, since the root's children came
  // from them. The remote flag decides between destroying the pool, the default, and freeing its
  // objects for reuse.
  if (SerializedObjectPoolManager* pools = SerializedObjectPoolManager::Instance.Get()) {
    if (RemoteConfig::GetInstance().GetBool("destroy_pool", true))
      pools->DestroyPool();
    else
      pools->FreeAllPools();
  }
  engine::Destroy(*currentMap_->gameObject());
  currentMap_ = nullptr;
  currentEnvironment_ = nullptr;
}

// The root was created under the record's lName, so its object name serves as the level name; it
// is empty without a live map.
std::string MapManager::GetLevelName() const { return LiveMap() ? LiveMap()->gameObject()->Name() : std::string(); }

// Only the reference changes: the earlier root is not destroyed and the stored environment stays.
void MapManager::UpdateCurrentMap(Transform* newMap) { currentMap_ = newMap; }

void MapManager::InitializeMapHeels(Transform& mapParent, const UserActiveGameState& state) {
  const ItemId heel = WornHeel(state);
  for (ShopExtension* wearable : mapParent.gameObject()->GetComponentsInChildren<ShopExtension>(true))
    wearable->CheckItemId(heel);
}

void MapManager::UpdateMap(const UserActiveGameState& state, bool updateInGameReward) {
  if (!LiveMap()) return;
  GameObject& map = *currentMap_->gameObject();
  const ItemId heel = WornHeel(state);
  for (ShopExtension* wearable : map.GetComponentsInChildren<ShopExtension>(true))
    if (wearable->TypeId == ItemType::HEELS) wearable->CheckItemId(heel);
  if (updateInGameReward)
    if (InGameReward* shoes = map.GetComponentInChildren<InGameReward>(true)) shoes->UpdateInGameReward();
  // A refreshed map asks again whether its collectable pet is still on offer.
  if (map.GetComponentInChildren<InGameCollectablePet>(true))
    if (PetOfferManager* offers = PetOfferManager::Instance.Get()) offers->CheckCollectablePet();
  // A standard exception from the jewel refresh is logged with the looped level number instead of
  // reaching the caller; the heel, shoe and pet steps are already done by then.
  try {
    if (InGameJewel* jewel = map.GetComponentInChildren<InGameJewel>(true)) jewel->UpdateJewelReward();
  } catch (const std::exception& e) {
    GameManager* game = GameManager::Instance.Get();
    PXLogging::LogErr(engine::Format("CheckJewelCollectable Failed Level:{0}", game ? game->GetLoopedLevel() : 0), e);
  }
}

// Recounted from zero on each call: pickups worth 1, 2 and 1 give 4, and no live map gives 0.
int MapManager::GetLevelHeelCount() {
  mapHeelAmount_ = 0;
  if (Transform* map = LiveMap())
    for (HeelPart* heel : map->gameObject()->GetComponentsInChildren<HeelPart>(true))
      mapHeelAmount_ += heel->IncreaseAmount;
  return mapHeelAmount_;
}

// The result is the plain heel total, not a fraction.
int MapManager::GetRatioOfCollectHeel() { return GetLevelHeelCount(); }

int MapManager::GetSkyboxIndex() const {
  // Both checks prevent a division by zero, as the step divides the level and the set count is the
  // modulus.
  if (changeEnvironmentPerLevel == 0 || EnvironmentSets.empty()) return 0;
  GameManager* game = GameManager::Instance.Get();
  const int level = game ? game->GetLevel() : 0;
  // Integer division holds a set for a run of levels. With a step of 5 and 3 sets, levels 5 to 9
  // give 1, level 14 gives 2 and level 15 wraps to 0.
  return (level / changeEnvironmentPerLevel) % static_cast<int>(EnvironmentSets.size());
}

EnvironmentSet* MapManager::RotatingSet() const {
  const int index = GetSkyboxIndex();
  // With no sets the index is 0 and fails this check, so the default is used. A negative level can
  // give a negative remainder, which ends the same way.
  if (index < 0 || index >= static_cast<int>(EnvironmentSets.size())) return defaultEnvironment.Get();
  return EnvironmentSets[index].Get();
}

void MapManager::SetEnvironmentColors() {
  const bool special = IsSpecialLevel();
  EnvironmentSet* set = defaultEnvironment.Get();
  // Special levels, and all levels while rotation is off, keep the default set. Otherwise the
  // rotating set applies unless the environment object brings its own, which wins.
  if (changeEnvironment_ && !special) {
    set = RotatingSet();
    if (Transform* env = currentEnvironment_.Get())
      if (auto* own = env->gameObject()->GetComponent<EnvironmentManager>())
        if (EnvironmentSet* ownSet = own->EnvironmentSet.Get()) set = ownSet;
  }
  // Stored even when null, so GetCurrentColor then falls back to the fog colour in the render
  // settings.
  currentEnvironmentSet_ = set;
  if (!set) {
    Log::Error("MapManager has no environment set to apply");
    return;
  }
  SetSkybox(set);

  if (auto* city = engine::FindObjectOfType<CitySilhouetteManager>(true)) {
    // A special level hides the city even when ForceOpen is set; on other levels ForceOpen leaves
    // its state and colour untouched.
    if (special) {
      city->gameObject()->SetActive(false);
    } else if (!city->ForceOpen) {
      city->gameObject()->SetActive(changeEnvironment_);
      if (changeEnvironment_) city->ChangeCityColor(set->SiluetteColor);
    }
  }
  if (engine::Material* edge = edgeMaterial.Get()) edge->SetColor(set->EdgeColor);
}

void MapManager::SetSkybox(EnvironmentSet* set) {
  if (set) set->ApplySkybox();
}

// SetSkybox does not change the stored set, so this brings back the chosen sky after another one
// was shown.
void MapManager::SetCurrentSkybox() { SetSkybox(currentEnvironmentSet_.Get()); }

engine::Color MapManager::GetCurrentColor() const {
  if (EnvironmentSet* set = currentEnvironmentSet_.Get()) return set->FogColor;
  return engine::RenderSettings::FogColor();
}

void MapManager::SetGreenColor(bool active) { SetSkybox(active ? GreenEnvironment.Get() : RotatingSet()); }

void MapManager::ActivateEnvironment(bool enabled) {
  // Kept even when there is no environment object, because the next SpawnMap reads it.
  InstantiateEnvironment = enabled;
  Transform* env = currentEnvironment_.Get();
  if (!env) return;
  env->gameObject()->SetActive(enabled);
  SetSkyLights(enabled);
}

void MapManager::SetSkyLights(bool on) {
  // The environment object is not a child of the map root, so both are searched, and either may be
  // null.
  for (Transform* holder : {LiveMap(), currentEnvironment_.Get()}) {
    if (!holder) continue;
    for (SkyLightController* light : holder->gameObject()->GetComponentsInChildren<SkyLightController>(true))
      light->gameObject()->SetActive(on);
  }
}

}  // namespace pruxa
