/*
 * Runs a persistent queue of bundle offers, paced by completed levels and an optional daily cap.
 * InitializeBundleOrder must come first: it picks the state from the cap, reads the configured
 * queue and merges it with the saved one. After that IncreaseOfferCounter counts levels,
 * GetActiveOffer hands out the head once enough are counted, and SetBundleOfferRejected sends the
 * head to the back. Progress is stored as one JSON preference, while the offers shown are counted
 * under a separate key for each day.
 */
#include "game/economy/bundles/BundleOfferDataStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/packs/PurchaseManager.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/ModelsPageUiProvider.h"

namespace pruxa {

namespace {

constexpr const char* kEmptyList = "BundleOffer List is Empty";

std::optional<BundleOfferListSerializable> Parse(std::string_view text) {
  // Blank text answers none just like unreadable text, so callers that want to report only the
  // latter test the text themselves.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  auto parsed = engine::JsonUtility::FromJson<BundleOfferListSerializable>(text);
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}

bool Listed(const std::vector<BundleOfferSerializable>& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&](const BundleOfferSerializable& e) { return e.id == id; });
}

}  // namespace

BundleOfferDataStore::BundleOfferDataStore(std::string defaultPath) : defaultPath_(std::move(defaultPath)) {}

// Uses local time, so the day key, and with it the daily count, changes at the player's own
// midnight.
int BundleOfferDataStore::Today() { return engine::Clock::Current().LocalNow().DayOfYear(); }

void BundleOfferDataStore::InitializeBundleOrder() {
  const float cap = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::DAILY_MAX_BUNDLE, -1.0f, false);
  // A cap that cannot be truncated to an integer keeps the built-in one.
  const bool fits = std::isfinite(cap) && std::fabs(cap) < static_cast<float>(std::numeric_limits<int>::max());
  // The fraction is cut off: 2.7 gives a cap of 2, and 0.5 gives 0, which closes the offers. The
  // range test comes first because converting NaN or an out-of-range float to int is undefined
  // behaviour.
  _maxDailyBundle = fits ? static_cast<int>(cap) : -1;
  _activeState = _maxDailyBundle == -1 ? State::Infinity : _maxDailyBundle == 0 ? State::Closed : State::ActiveWithSession;
  DeleteOldPrefs();
  _remoteBundleOfferSerializable = ReadConfiguredQueue();
  if (!_remoteBundleOfferSerializable) {
    engine::Log::Warning("Bundle offers could not start: no configured queue reads (remote or " + defaultPath_ + ")");
    return;
  }
  SetUpBundleOffer();
  // Has to follow the merge, as the reset does nothing without a queue. Under a daily cap each
  // start begins counting levels from zero; in the Infinity state the saved count carries on.
  if (_activeState == State::ActiveWithSession) ResetOfferCounter();
}

std::optional<BundleOfferListSerializable> BundleOfferDataStore::ReadConfiguredQueue() const {
  const std::string remote = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::BUNDLE_OFFER_ORDER, "", true);
  if (auto parsed = Parse(remote)) return parsed;
  if (remote.find_first_not_of(" \t\r\n") != std::string::npos)
    engine::Log::Error("BUNDLE_OFFER_ORDER does not read; the packed queue is used");
  // Reached for a blank remote value as well as an unreadable one; if the packed asset is missing
  // too, the answer is none and start-up stops.
  const engine::TextAsset* local = engine::Resources::Load<engine::TextAsset>(defaultPath_);
  return local ? Parse(local->Text()) : std::nullopt;
}

void BundleOfferDataStore::DeleteOldPrefs() {
  const int today = Today();
  for (int i = 1; i <= 9; ++i) {
    const std::string key = DayKey(today - i);
    if (!VurnPrefAdapter::HasKey(key)) break;
    VurnPrefAdapter::DeleteKey(key);
  }
}

BundleOfferListSerializable BundleOfferDataStore::GetBundleFromPrefs() {
  const std::string text = VurnPrefAdapter::GetString(BundleOfferPrefName, "");
  if (auto parsed = Parse(text)) return std::move(*parsed);
  if (!text.empty()) engine::Log::Warning("BundleOfferProgress does not read; the queue starts empty");
  return {};
}

void BundleOfferDataStore::SetUpBundleOffer() {
  if (!_remoteBundleOfferSerializable) return;
  BundleOfferListSerializable saved = GetBundleFromPrefs();
  const std::vector<BundleOfferSerializable>& configured = _remoteBundleOfferSerializable->list;
  // The saved order wins, so rejected offers stay at the back across starts. With a,b,c configured
  // and c,x,a saved, x is dropped and b appended, giving c,a,b. An entry that stays keeps its
  // saved fields, and the saved level counter is kept too.
  std::erase_if(saved.list, [&](const BundleOfferSerializable& e) { return !Listed(configured, e.id); });
  for (const BundleOfferSerializable& entry : configured)
    if (!Listed(saved.list, entry.id)) saved.list.push_back(entry);
  _prefBundleOfferSerializable = std::move(saved);
  // Runs after the merge because a configured bundle that was dropped earlier for owned items has
  // just been appended again.
  RemoveUnlockedBundleOffers();
  SaveData();
}

void BundleOfferDataStore::SaveData() {
  if (!_prefBundleOfferSerializable) return;
  VurnPrefAdapter::SetString(BundleOfferPrefName, engine::JsonUtility::ToJson(*_prefBundleOfferSerializable));
  VurnPrefAdapter::Save();
}

int BundleOfferDataStore::GetTodayCounter() const { return VurnPrefAdapter::GetInt(DayKey(Today()), 0); }

void BundleOfferDataStore::IncreaseTodayCounter() {
  const std::string key = DayKey(Today());
  VurnPrefAdapter::SetInt(key, VurnPrefAdapter::GetInt(key, 0) + 1);
  VurnPrefAdapter::Save();
}

void BundleOfferDataStore::ResetOfferCounter() {
  if (!_prefBundleOfferSerializable) return;
  _prefBundleOfferSerializable->bundleOfferCounter = 0;
  SaveData();
}

void BundleOfferDataStore::IncreaseOfferCounter() {
  if (!_prefBundleOfferSerializable) return;
  // Levels finished after the day's cap is reached are not counted, so they do not bring the next
  // day's first offer closer.
  if (_activeState == State::ActiveWithSession && GetTodayCounter() >= _maxDailyBundle) return;
  ++_prefBundleOfferSerializable->bundleOfferCounter;
  SaveData();
}

bool BundleOfferDataStore::IsActive() const {
  switch (_activeState) {
    case State::Closed: return false;
    case State::Infinity: return true;
    case State::ActiveWithSession: return GetTodayCounter() < _maxDailyBundle;
  }
  return false;
}

std::optional<BundleOfferSerializable> BundleOfferDataStore::GetActiveOffer() {
  if (_activeState == State::Closed) return std::nullopt;
  if (_activeState == State::ActiveWithSession && GetTodayCounter() >= _maxDailyBundle) return std::nullopt;
  if (!_prefBundleOfferSerializable || _prefBundleOfferSerializable->list.empty()) {
    engine::Log::Error(kEmptyList);
    return std::nullopt;
  }
  // Copied rather than referenced, so the returned offer does not depend on a list that rejection
  // and removal change.
  const BundleOfferSerializable head = _prefBundleOfferSerializable->list.front();
  // With unlockLevelCount 3, counts of 0 to 2 answer none and 3 releases the offer; with 0 the
  // head is due at once.
  if (_prefBundleOfferSerializable->bundleOfferCounter < head.unlockLevelCount) return std::nullopt;
  // The counter and the day's count change only past the checks above, so a call that answers none
  // leaves both alone. A successful call uses up the wait: asking again at once gives none unless
  // the head waits for 0 levels.
  ResetOfferCounter();
  // An open shop stays as it is; a closed one opens on its standard page behind the offer.
  if (ModelsPageUiProvider* page = UiLocator::GetUi<ModelsPageUiProvider>()) page->ShowStandard();
  IncreaseTodayCounter();
  return head;
}

void BundleOfferDataStore::SetBundleOfferRejected() {
  if (!_prefBundleOfferSerializable) return engine::Log::Error(kEmptyList);
  std::vector<BundleOfferSerializable>& list = _prefBundleOfferSerializable->list;
  if (list.empty()) {
    engine::Log::Error(kEmptyList);
  } else {
    // The queue a,b,c becomes b,c,a. A lone entry stays at the head, and clearing the counter
    // makes it wait for its levels again.
    std::rotate(list.begin(), list.begin() + 1, list.end());
    _prefBundleOfferSerializable->bundleOfferCounter = 0;
  }
  SaveData();
}

void BundleOfferDataStore::RemoveUnlockedBundleOffers() {
  if (!_prefBundleOfferSerializable) return;
  const PurchaseManager* catalogue = PurchaseManager::Instance.Get();
  const InventoryManager* inventory = InventoryManager::Instance.Get();
  std::vector<BundleOfferSerializable>& list = _prefBundleOfferSerializable->list;
  // Walks from the back so that an erase shifts only entries already visited; the test before the
  // decrement also ends the loop at once on an empty list.
  for (size_t i = list.size(); i-- > 0;) {
    const BundlePack* pack = catalogue ? catalogue->GetPackFromId(list[i].id) : nullptr;
    // A pack the catalogue lacks could never be shown and would hold the head of the queue for good.
    bool remove = catalogue && !pack;
    for (ItemId id : PurchaseManager::GetItemIdListFromPack(pack)) {
      const ItemSerializable* item = inventory ? inventory->GetItem(id) : nullptr;
      // One owned item is enough to drop the whole bundle, and an item the inventory cannot supply
      // counts the same as an owned one.
      if (!item || !item->IsItemLocked()) remove = true;
    }
    if (remove) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  SaveData();
}

bool BundleOfferDataStore::IsBundleOfferListEmpty() const {
  return !_prefBundleOfferSerializable || _prefBundleOfferSerializable->list.empty();
}

}  // namespace pruxa
