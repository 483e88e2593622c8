/*
 * Puts bundle offers on screen. ShowBundleOffer asks the data store for the due entry and hands it
 * to ShowOffer, which looks up the pack, its texts and its skin, and goes on only if all are found
 * and the skin is still locked. Initialize creates the store; until then the queue methods do
 * nothing and the list counts as empty. ShowOffer itself does not use the store.
 */
#include "game/economy/BundleOfferManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Quilm.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/packs/PurchaseManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/BundleOfferUiController.h"

namespace pruxa {

namespace {
// Level index 4 is reported as 5; without a GameManager the answer is 1.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 1; }
}  // namespace

void BundleOfferManager::Awake() {
  // The first instance stays registered and a later one destroys itself. The return keeps the
  // duplicate from taking over Instance.
  if (Instance && Instance.Get() != this) {
    engine::Log::Error("BundleOfferManager was destroyed.");
    engine::Destroy(*this);
    return;
  }
  Instance = this;
}

void BundleOfferManager::Initialize() {
  _bundleOfferDataStore = std::make_unique<BundleOfferDataStore>();
  _bundleOfferDataStore->InitializeBundleOrder();
}

bool BundleOfferManager::IsActive() const { return _bundleOfferDataStore && _bundleOfferDataStore->IsActive(); }

void BundleOfferManager::IncreaseOfferCounter() {
  if (IsActive()) _bundleOfferDataStore->IncreaseOfferCounter();
}

void BundleOfferManager::ShowBundleOffer() {
  if (!IsActive()) return;
  if (std::optional<BundleOfferSerializable> entry = _bundleOfferDataStore->GetActiveOffer())
    ShowOffer(*entry, kQueueSource, true);
}

void BundleOfferManager::ShowOffer(const BundleOfferSerializable& entry, std::string_view source, bool isBundleOffer) {
  const PurchaseManager* catalogue = PurchaseManager::Instance.Get();
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!catalogue || !inventory) return;
  // The texts are found by queueId but the pack by id, so both ids of an entry have to be in the
  // catalogue.
  const BundlePackInfo* info = catalogue->GetPackInfoFromId(entry.queueId);
  const BundlePack* pack = catalogue->GetPackFromId(entry.id);
  const std::vector<ItemId> items = PurchaseManager::GetItemIdListFromPack(pack);
  // One skin stands for the whole bundle: a pack without a skin known to the inventory is not
  // shown, and the locks of its other items are not checked.
  const ItemSerializable* skin = inventory->GetItemWhere([&](const ItemSerializable& item) {
    return item.GetItemType() == ItemType::SKIN && std::find(items.begin(), items.end(), item.GetItemId()) != items.end();
  });
  if (!skin || !info || !pack || !skin->IsItemLocked()) return;
  const BundleOfferSo* so = GetBundleOfferSo(pack->bundlePackId);
  // The showcase is optional; without one the screen gets a null environment.
  const engine::Template* environment = so ? so->EnvironmentReference.Get() : nullptr;
  if (auto* screen = UiLocator::GetUi<BundleOfferUiController>()) screen->Show(*info, *pack, environment, isBundleOffer);
  Quilm::Event(std::string(source) + "_" + entry.id, LevelPlusOne());
}

BundleOfferSo* BundleOfferManager::GetBundleOfferSo(std::string_view remoteId) const {
  const pruxa::BundleOfferSoList* list = BundleOfferSoList.Get();
  if (!list) return nullptr;
  for (const BundleOfferSoEntry& entry : list->Bundles) {
    // Keys match as substrings, so gold fits pack_gold_2. An empty key would fit every id and is
    // skipped.
    if (entry.Key.empty() || remoteId.find(entry.Key) == std::string_view::npos) continue;
    auto* so = engine::Resources::Load<BundleOfferSo>(entry.Path);
    // A match that fails to load or is not an offer does not end the search, so a later entry can
    // still win.
    if (so && so->IsOffer) return so;
  }
  return nullptr;
}

void BundleOfferManager::SetBundleOfferReject() {
  if (IsActive()) _bundleOfferDataStore->SetBundleOfferRejected();
}

// Needs only the store, not an active offer state, unlike counting and rejecting.
void BundleOfferManager::RemoveUnlockedBundleOffers() {
  if (_bundleOfferDataStore) _bundleOfferDataStore->RemoveUnlockedBundleOffers();
}

bool BundleOfferManager::IsBundleOfferListEmpty() const {
  return !_bundleOfferDataStore || _bundleOfferDataStore->IsBundleOfferListEmpty();
}

void BundleOfferManager::ResetBundleOfferCounter() {
  if (_bundleOfferDataStore) _bundleOfferDataStore->ResetOfferCounter();
}

}  // namespace pruxa
