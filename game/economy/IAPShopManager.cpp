/*
 * Supplies the pack shop's rows and decides at which unlock counts the shop opens. Initialize
 * takes the remote list, else the packed one, and GetData joins it with the ribbon and model
 * assets. The landing check is separate: it compares a counter in PlayerPrefs with the counts that
 * Awake read from the remote settings.
 */
#include "game/economy/IAPShopManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Culture.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/packs/BundleDataParser.h"
#include "game/economy/packs/PackShopModelSo.h"

namespace pruxa {

namespace {
std::optional<IAPShopItemList> ParseList(std::string_view text) {
  auto parsed = engine::JsonUtility::FromJson<IAPShopItemList>(text);
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}
}  // namespace

void IAPShopManager::Awake() {
  engine::Resources::RegisterDataType<RibbonListSo>();
  engine::Resources::RegisterDataType<ModelListSo>();
  engine::Resources::RegisterDataType<packshop::ModelSo>();
  // An instance that loses the claim has still registered the types but reads no landing counts.
  if (!ClaimInstance(this, Instance)) return;
  InitializeLandingRemotes();
}

std::vector<int> IAPShopManager::ParseLandings(const std::string& text) {
  std::vector<int> landings;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string piece = text.substr(start, comma - start);
    // "3,x,7" gives 3 and 7 with a warning; a blank piece is dropped silently.
    if (auto value = engine::Culture::ParseInt(piece))
      landings.push_back(*value);
    else if (piece.find_first_not_of(" \t") != std::string::npos)
      engine::Log::Warning("IAP_LAND_INDEX: \"" + piece + "\" is not an integer and is skipped");
    start = comma + 1;
  }
  return landings;
}

void IAPShopManager::InitializeLandingRemotes() {
  _iapLandings = ParseLandings(RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IAP_LAND_INDEX, "", true));
}

void IAPShopManager::Initialize() {
  _iapShopItemList = RemoteConfigUtility::GetInstance().GetRemoteJsonWithKey<IAPShopItemList>(
      RemoteKey::IAP_SHOP_DATA, std::nullopt, true, ParseList);
  const engine::TextAsset* local = engine::Resources::Load<engine::TextAsset>(IAPDefaultPath);
  _iapLocalShopItemList = local ? ParseList(local->Text()) : std::nullopt;
  if (!_iapLocalShopItemList) engine::Log::Error(std::string("No pack shop list at ") + IAPDefaultPath);
  if (!_iapShopItemList) _iapShopItemList = _iapLocalShopItemList;
  // Set even if both lists failed, so GetData does not load again on each call; ShopList is then
  // null.
  initialized_ = true;
}

const std::vector<ShopData>& IAPShopManager::GetData() {
  if (!initialized_) Initialize();
  static const std::vector<engine::ResRef<engine::Sprite>> kNoRibbons;
  static const std::vector<ModelListSo::Entry> kNoModels;
  const RibbonListSo* ribbons = RibbonList.Get();
  const ModelListSo* models = Models.Get();
  // Overwrites what earlier calls returned by reference, so callers must not keep old rows across
  // a call.
  _shopDataList = BundleDataParser::Parse(ShopList(), ribbons ? ribbons->List : kNoRibbons, models ? models->Models : kNoModels);
  return _shopDataList;
}

bool IAPShopManager::IsShopLanding() const {
  // The default must match the one in IncrementUnlockCanvasCounter. With landings 1 and 3, a
  // player without a stored count lands, the next count of 2 does not, and 3 does.
  const int shown = engine::PlayerPrefs::GetInt(UnlockCanvasShown, 1);
  for (int landing : _iapLandings)
    if (landing == shown) return true;
  return false;
}

void IAPShopManager::IncrementUnlockCanvasCounter() {
  engine::PlayerPrefs::SetInt(UnlockCanvasShown, engine::PlayerPrefs::GetInt(UnlockCanvasShown, 1) + 1);
  engine::PlayerPrefs::Save();
}

}  // namespace pruxa
