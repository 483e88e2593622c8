/*
 * Fills the debug console with cheats and diagnostics for testing. Init registers one number
 * variable and then a list of labelled actions, all owned by this component so that they can be
 * removed together when it is destroyed. Most actions look up the manager they need at the moment
 * they are pressed and do nothing when the scene has none. Many change saved player data or the
 * running level directly, so their effects can outlast the console.
 */
#include "game/services/RegisterConsoleActions.h"

#include <map>
#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DebugConsole.h"
#include "engine/render/Camera.h"
#include "engine/text/Str.h"
#include "engine/text/Culture.h"
#include "game/content/ConsentContent.h"
#include "game/core/CrownManager.h"
#include "game/core/DebugConsoleController.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/LevelSegment.h"
#include "game/core/MapManager.h"
#include "game/core/ProgressionManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/core/TicketManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/InventoryManager.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/modes/fashionweek/FashionWeekMapManager.h"
#include "game/services/AdUtility.h"
#include "game/ui/base/UiLocator.h"
#include "game/services/device/OptimizationManager.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"

namespace pruxa {

using engine::DebugConsole;

void RegisterConsoleActions::Awake() {
  if (!ClaimInstance(this, Instance)) return;
}

// A device listed for the console has its actions from the start.
void RegisterConsoleActions::Start() {
  if (DebugConsoleController::ConsoleEnabled) Init();
}

// Several actions capture this component, so they must leave the console before it is gone.
void RegisterConsoleActions::OnDestroy() { DebugConsole::UnregisterAll(this); }

// Can be called again at any time: the flag keeps a second call from registering every action
// twice.
void RegisterConsoleActions::Init() {
  if (_initialized) {
    engine::Log::Info("already initialized.");
    return;
  }
  _initialized = true;
  RegisterVariables();
  RegisterActions();
}

void RegisterConsoleActions::RegisterVariables() {
  // The returned value seeds the field, and the callback keeps it in step with later edits in the
  // console. The actions that need a number read the field when pressed, not when registered.
  _targetLevel = DebugConsole::RegisterInt(Variables::TargetLevel, Variables::TargetLevelDefault,
                                           [this](int value) { _targetLevel = value; }, this);
}

void RegisterConsoleActions::RegisterActions() {
  // Passing the owner with every action is what lets UnregisterAll in OnDestroy find them;
  // register new actions through this helper too.
  auto add = [this](const char* label, std::function<void()> action) {
    DebugConsole::RegisterAction(label, std::move(action), this);
  };
  // Captured by value as a reference that is tested on each press, so these actions do nothing
  // once that manager is gone. They do not move on to a newer instance, unlike actions that read
  // GameManager::Instance when pressed.
  engine::Ref<GameManager> game = GameManager::Instance;  // the level actions keep the manager of registration
  add("Skip Level", [game] { if (game) game->SkipLevel(); });
  add("Complete Level", [this] { CompleteLevel(); });
  add("Previous Level", [game] { if (game) game->PreviousLevel(); });
  add("Restart Level", [game] { if (game) game->RestartLevel(); });
  add("Jump to Level", [this] { JumpToLevel(); });
  add("Set Optimize Level", [this] { SetOptimizeLevel(); });
  add("Add 100k Gem", [] { GemManager::AddGem(100000, 0); });
  add("Add 100 Crown", [] { if (CrownManager* c = CrownManager::Instance.Get()) c->AddCrown(100, 0); });
  add("Increase All Character Progression by 50", [] { IncreaseAllModelsProgress(50); });
  add("Increase All Character Progression by 200", [] { IncreaseAllModelsProgress(200); });
  add("Add 100 Ticket", [] { if (TicketManager* t = TicketManager::Instance.Get()) t->AddTicket(100, 0); });
  add("Reset Cash", [] { GemManager::ResetGemAmount(); });
  // Spends exactly the current count, which brings the balance down through the normal spending
  // call.
  add("Reset Crown", [] { if (CrownManager* c = CrownManager::Instance.Get()) c->SpendCrown(c->GetCrownCount()); });
  add("Open Green Screen", [] { SetGreenScreen(true); });
  add("Close Green Screen", [] { SetGreenScreen(false); });
  add("Open Platform Green Screen", [] { SetPlatformGreenScreen(true); });
  add("Close Platform Green Screen", [] { SetPlatformGreenScreen(false); });
  add("Open All Shop Items", [] { UnlockAllItems(); });
  add("Open All Shop Models", [] { UnlockAllModels(); });
  add("Get Push Id", [] {});
  add("Log Player Prefs", [] { LogPlayerPrefs(); });
  add("Log Shop State", [] { LogShopItems(); });
  add("Toggle FPS panel", [this] { ToggleFpsPanel(); });
  add("Free Rewarded", [] { FreeRewarded(); });
  add("Copy Remote Data", [] { CopyRemoteData(); });
  add("Go To Future", [] { if (FashionLeagueManager* l = FashionLeagueManager::Instance.Get()) l->GoToFuture(); });
  add("On/Off Environment", [] { OnOffEnvironment(); });
  add("On/Off Audience", [] { OnOffAudience(); });
  add("Camera: Lower far render", [] { SetFarRender(80); });
  add("Camera: Reset far render", [] { SetFarRender(300); });
  add("Camera: Minimize far render", [] { SetFarRender(40); });
  add("Print Level name", [] { if (MapManager* m = MapManager::Instance.Get()) engine::Log::Error(m->GetLevelName()); });
  add("Show DS Bonus Offer", [] { if (GameManager* g = GameManager::Instance.Get()) g->ShowDsBonusLevelOffer(); });
  add("Max Room Level", [] { MaxRoomLevel(); });
  // Asks the store to release its memory only when both the mesh manager and its store exist.
  add("Clear Memory", [] {
    ShopExtensionMeshManager* meshes = ShopExtensionMeshManager::Instance.Get();
    if (MeshDataStore* store = meshes ? meshes->GetMeshDataStore() : nullptr) store->ReleaseAllMemory();
  });
  add("Clear All Data", [this] { ClearAllData(); });
  // The consent dialog has no other way in on a test device.
  add("Consent Popup", [] { OpenConsentPopup(); });
  // A league run without its tickets, ad or league screen.
  add("Start Endless Run", [] {
    // The standings the league screen would have shown, for the markers and the in-run board.
    if (FashionLeagueManager* league = FashionLeagueManager::Instance.Get()) league->SetLeaderBoard(true);
    if (GameManager::Instance) GameManager::Instance->InitializeLevel(nullptr, false, true);
  });
  // Until the league screen's map button is in, the console opens the league's city map.
  add("Open City Map", [] {
    if (FashionWeekMapManager* map = UiLocator::GetUi<FashionWeekMapManager>()) map->Show();
  });
}

void RegisterConsoleActions::CompleteLevel() {
  GameManager* game = GameManager::Instance.Get();
  if (!game) return;
  // The level is started first so that completion also works from a level that is not yet running.
  game->StartLevel();
  game->CompleteLevel(3);
}

void RegisterConsoleActions::JumpToLevel() {
  if (GameManager* game = GameManager::Instance.Get()) game->JumpToLevel(_targetLevel);
}

void RegisterConsoleActions::SetOptimizeLevel() {
  if (OptimizationManager* optimization = OptimizationManager::Instance.Get())
    optimization->OnOptimizationLevelChanged(_targetLevel, true);
}

// Gives the same amount to every model in the inventory through the progression manager, so both
// managers must be present.
void RegisterConsoleActions::IncreaseAllModelsProgress(int amount) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ProgressionManager* progression = ProgressionManager::Instance.Get();
  if (!inventory || !progression) return;
  for (ModelSerializable* model : inventory->GetModelList()) progression->OnCharacterProgress(amount, model);
}

void RegisterConsoleActions::SetGreenScreen(bool on) {
  if (MapManager* map = MapManager::Instance.Get()) {
    // The green colour and the environment are opposites: switching the screen on hides the
    // environment, and switching it off brings it back.
    map->SetGreenColor(on);
    map->ActivateEnvironment(!on);
  }
}

void RegisterConsoleActions::SetPlatformGreenScreen(bool on) {
  // Reaches only the segments found at this moment; segments created afterwards keep their own
  // look until the action is pressed again.
  for (LevelSegment* segment : engine::FindObjectsOfType<LevelSegment>()) segment->SetGreenPlatform(on);
}

void RegisterConsoleActions::UnlockAllItems() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return;
  for (ItemSerializable* item : inventory->GetItemList())
    if (!item->Unlock(true, true, true, -1))
      engine::Log::Info(engine::EnumName(item->GetItemType()) + " " + engine::EnumName(item->GetItemId()));
}

void RegisterConsoleActions::UnlockAllModels() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return;
  for (ModelSerializable* model : inventory->GetModelList()) model->Unlock(true, true, true);
}

// A bad entry is the remote setting's fault: it is logged and the listing stops there.
void RegisterConsoleActions::LogPlayerPrefs() {
  // The remote text lists entries as "key,type" separated by semicolons, such as "coins,0;name,2";
  // the built-in list serves as the default.
  const std::string list = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::PREF_LOGGING_KEYS,
                                                                             kDefaultLoggingKeys, false);
  std::map<std::string, int> keys;
  // The map sorts by key, so this vector keeps the order of the setting for the output.
  std::vector<std::string> order;
  for (const std::string& entry : engine::Str::Split(list, ';')) {
    // Blank entries, such as one after a trailing semicolon, are passed over and do not count as
    // bad.
    if (engine::Str::IsNullOrWhiteSpace(entry)) continue;
    engine::Log::Info("Key and type " + entry);
    const std::vector<std::string> parts = engine::Str::Split(entry, ',');
    std::optional<int> type;
    if (parts.size() == 2) {
      try {
        size_t used = 0;
        const int value = std::stoi(parts[1], &used);
        // The number must fill the whole part: "2x" parses as 2 but uses one character of two, so
        // it is refused. Text that is not a number, or is too large for an int, throws and leaves
        // the type unset.
        if (used == parts[1].size()) type = value;
      } catch (const std::exception&) {
      }
    }
    // A repeated key counts as bad, just like a wrong number of parts or an unreadable type.
    if (!type || keys.count(parts[0])) {
      engine::Log::Error("Log Player Prefs: bad entry \"" + entry + "\"");
      return;
    }
    keys[parts[0]] = *type;
    order.push_back(parts[0]);
  }
  // Values are printed only after every entry has passed, so one bad entry means that no values
  // are logged at all.
  for (const std::string& key : order) LogPref(key, keys[key]);
}

// The type picks the getter: 0 for int, 1 for float, 2 for string. Any other number, such as 7,
// still logs the line but with an empty value.
void RegisterConsoleActions::LogPref(const std::string& key, int type) {
  std::string value;
  if (type == 2)
    value = VurnPrefAdapter::GetString(key);
  else if (type == 1)
    value = engine::Culture::ToString(VurnPrefAdapter::GetFloat(key));
  else if (type == 0)
    value = std::to_string(VurnPrefAdapter::GetInt(key));
  engine::Log::Info("Pref Key: " + key + " - Type: " + std::to_string(type) + " - Value: " + value);
}

// Each item has two integer preferences, one under its enum name and one under that name with the
// "ad_status_" prefix. The prefixed value is logged first, then the plain one, then a divider.
// Renaming an enum value would change the keys read here.
void RegisterConsoleActions::LogShopItems() {
  for (ItemId id : engine::EnumValues<ItemId>()) {
    const std::string name = engine::EnumName(id);
    engine::Log::Info(std::to_string(VurnPrefAdapter::GetInt("ad_status_" + name)));
    engine::Log::Info(std::to_string(VurnPrefAdapter::GetInt(name)));
    engine::Log::Info("   ---   ");
  }
}

// The flag, not the panel reference, decides the direction: an odd press creates the panel and an
// even press destroys it if it still exists.
void RegisterConsoleActions::ToggleFpsPanel() {
  const bool wasShown = _fpsShown;
  _fpsShown = !_fpsShown;
  if (!wasShown) {
    if (const auto* panel = engine::Resources::Load<engine::Template>(FpsPanel)) _fpsPanelInstance = engine::Instantiate(*panel);
  } else if (engine::GameObject* shown = _fpsPanelInstance.Get()) {
    engine::Destroy(*shown);
    _fpsPanelInstance = nullptr;
  }
}

void RegisterConsoleActions::FreeRewarded() {
  // Flips a saved switch between 0 and 1: a missing value counts as 0 and becomes 1, and the next
  // press gives (1 + 1) % 2 = 0. Being a preference, it stays set across runs.
  VurnPrefAdapter::SetInt(AdUtility::kFreeRewardedPref, (VurnPrefAdapter::GetInt(AdUtility::kFreeRewardedPref, 0) + 1) % 2);
}

// Copies the stored remote text as it is; the fallback text shows that nothing has been stored.
void RegisterConsoleActions::CopyRemoteData() { engine::Clipboard::Set(VurnPrefAdapter::GetString("RemoteData", "null(test)")); }

void RegisterConsoleActions::OnOffEnvironment() {
  // The object is found by its exact name, and only its first child is switched. The parent stays
  // active, since a name search in the engine may not find an inactive object.
  engine::GameObject* environment = engine::GameObject::Find("Environment");
  if (!environment || environment->transform()->ChildCount() == 0) return;
  engine::GameObject* first = environment->transform()->GetChild(0)->gameObject();
  first->SetActive(!first->ActiveSelf());
}

void RegisterConsoleActions::OnOffAudience() {
  FinishManager* finish = FinishManager::Instance.Get();
  if (!finish) return;
  engine::Transform* root = finish->transform();
  // These are child positions under the finish object, so reordering its children changes what
  // this action switches. Each child flips from its own state, so two that differ stay different.
  // With only four children, position 3 is switched and the loop ends at 4.
  for (int i : {3, 4}) {
    if (i >= root->ChildCount()) return;
    engine::GameObject* child = root->GetChild(i)->gameObject();
    child->SetActive(!child->ActiveSelf());
  }
}

void RegisterConsoleActions::SetFarRender(float far) {
  // Affects the current main camera only; the three console actions pass 80, 300 and 40.
  if (engine::Camera* camera = engine::Camera::Main()) camera->SetFarClipPlane(far);
}

void RegisterConsoleActions::MaxRoomLevel() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  RoomManager* rooms = RoomManager::Instance.Get();
  ModelSerializable* model = inventory ? inventory->GetSelectedModel() : nullptr;
  if (!model || !rooms) return;
  // The highest level is the number of levels the selected model's room has. The model is raised
  // to it first, then the room is set to the same level, so the two match.
  const int count = rooms->GetRoomLevelCount(model->GetRoomId());
  model->SetModelLevel(count, true);
  rooms->SetRoom(model->GetRoomId(), count, false, true);
}

void RegisterConsoleActions::ClearAllData() {
  // Preferences are wiped at once, while the scene reload waits for the end of the frame so that
  // the console action can finish before its scene is replaced.
  VurnPrefAdapter::DeleteAll();
  // The lambda must stay without captures: it is a temporary that ends with this statement, while
  // the coroutine resumes later and would read captures that no longer exist.
  StartRoutine([]() -> engine::Routine {
    co_await engine::Wait::EndOfFrame();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().Name());
  }());
}

}  // namespace pruxa
