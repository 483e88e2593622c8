#include "game/economy/IAPShopManager.h"

#include <sstream>

#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

namespace {
constexpr const char* kUnlockCanvasShown = "UnlockCanvasShown";
}

void IAPShopManager::Awake() { ClaimInstance(this, Instance); }

void IAPShopManager::Initialize() {
  catalogue_ = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IAP_SHOP_DATA, "", true);
  initialized_ = true;
}

bool IAPShopManager::IsShopLanding() const {
  const int shown = engine::PlayerPrefs::GetInt(kUnlockCanvasShown, 1);
  std::stringstream in(RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IAP_LAND_INDEX, "", true));
  for (std::string piece; std::getline(in, piece, ';');)
    if (engine::Culture::ParseInt(piece) == shown) return true;
  return false;
}

void IAPShopManager::IncrementUnlockCanvasCounter() {
  engine::PlayerPrefs::SetInt(kUnlockCanvasShown, engine::PlayerPrefs::GetInt(kUnlockCanvasShown, 1) + 1);
  engine::PlayerPrefs::Save();
}

}  // namespace pruxa
