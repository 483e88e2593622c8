#include "game/economy/BundleOfferManager.h"

#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

namespace {
constexpr const char* kOfferCounter = "BundleOfferCounter";
}

void BundleOfferManager::Awake() { ClaimInstance(this, Instance); }

void BundleOfferManager::Initialize() {
  order_ = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::BUNDLE_OFFER_ORDER, "", true);
  initialized_ = true;
}

void BundleOfferManager::IncreaseOfferCounter() {
  if (order_.empty()) return;
  VurnPrefAdapter::SetInt(kOfferCounter, VurnPrefAdapter::GetInt(kOfferCounter, 0) + 1);
}

}  // namespace pruxa
