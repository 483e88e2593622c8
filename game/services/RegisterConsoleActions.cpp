#include "game/services/RegisterConsoleActions.h"

#include "game/content/ConsentContent.h"
#include "game/core/SceneSingleton.h"
#include "engine/core/Log.h"
#include "engine/platform/DebugConsole.h"
#include "game/core/GameManager.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/services/AdUtility.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"

namespace pruxa {

using engine::DebugConsole;

void RegisterConsoleActions::Awake() {
  if (!ClaimInstance(this, Instance)) return;
}

void RegisterConsoleActions::OnDestroy() { DebugConsole::UnregisterAll(this); }

void RegisterConsoleActions::Init() {
  if (initialized_) {
    engine::Log::Info("already initialized.");
    return;
  }
  initialized_ = true;
  DebugConsole::RegisterAction("Start Level", [] { if (GameManager::Instance) GameManager::Instance->StartLevel(); }, this);
  DebugConsole::RegisterAction("Restart Level", [] { if (GameManager::Instance) GameManager::Instance->RestartLevel(); }, this);
  DebugConsole::RegisterAction("Previous Level", [] { if (GameManager::Instance) GameManager::Instance->PreviousLevel(); }, this);
  DebugConsole::RegisterInt("Jump To Level", 1, [](int level) {
    if (GameManager::Instance) GameManager::Instance->JumpToLevel(level);
  }, this);
  DebugConsole::RegisterAction("Free Rewarded", [] {
    VurnPrefAdapter::SetInt(AdUtility::kFreeRewardedPref, (VurnPrefAdapter::GetInt(AdUtility::kFreeRewardedPref, 0) + 1) % 2);
  }, this);
  DebugConsole::RegisterAction("Consent Popup", [] { OpenConsentPopup(); }, this);
  DebugConsole::RegisterAction("Go To Future", [] {
    if (FashionLeagueManager::Instance) FashionLeagueManager::Instance->GoToFuture();
  }, this);
  DebugConsole::RegisterAction("Clear Memory", [] {
    ShopExtensionMeshManager* meshes = ShopExtensionMeshManager::Instance.Get();
    if (MeshDataStore* store = meshes ? meshes->GetMeshDataStore() : nullptr) store->ReleaseAllMemory();
  }, this);
  // Until the league screen starts runs for players, the console starts one.
  DebugConsole::RegisterAction("Start Endless Run", [] {
    if (GameManager::Instance) GameManager::Instance->InitializeLevel(nullptr, false, true);
  }, this);
}

}  // namespace pruxa
