/*
 * Runs the shop from opening to closing: it builds the sections, chooses the landing page and
 * section, feeds the grid and follows changes to worn items. Open reads the remote section data,
 * builds the list if needed, presses a page tab and then subscribes to the items; Close undoes the
 * subscription and hands the character back to the game. OnShopPageUpdate chooses a section tab,
 * and LoadState puts a section on the grid. The two forced-view fields link these steps: Open sets
 * them, OnShopPageUpdate reads them and LoadState clears them. The section list is built once, so
 * pointers into it stay valid afterwards.
 */
#include "game/shop/screen/ShopManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/Params.h"
#include "game/core/Quilm.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/SortUtility.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/shop/rooms/RoomUpgradeUiController.h"
#include "game/shop/screen/SectionGridController.h"
#include "game/shop/screen/ShopPageButtonManager.h"
#include "game/shop/screen/ShopRandomPriceHandler.h"
#include "game/shop/screen/ShopSectionButtonManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/shop/screen/ShopRemoteReader.h"

namespace pruxa {

namespace {

void Log(const std::string& message) { engine::Log::Info(std::string(ShopManager::kTag) + message); }
void LogErr(const std::string& message) { engine::Log::Error(std::string(ShopManager::kTag) + message); }
// Falls back to level 1 when there is no GameManager.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1; }
// Engine time in seconds to two decimals, halves to even.
double RoundedTime() { return std::nearbyint(engine::Time::TimeAsDouble() * 100.0) / 100.0; }
bool IsJewel(ItemType type) {
  return std::find(std::begin(ModelsPageUiProvider::JEWELS), std::end(ModelsPageUiProvider::JEWELS), type) !=
         std::end(ModelsPageUiProvider::JEWELS);
}

}  // namespace

// If ClaimInstance refuses this object, it stops before touching the tabs.
void ShopManager::Awake() {
  if (!ClaimInstance(this, Instance)) return;
  InitButtonManagers();
}

// Manager B is used only when the simplified flag is on and B is set; in every other case A is
// used, so a scene without B still gets A's tabs.
void ShopManager::InitButtonManagers() {
  const bool simplified = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IS_V2_SIMPLIFIED,
                                                                              GameConstants::IsV2Simplified(), true);
  _shopPageButtonManager = simplified && PageButtonManagerB ? PageButtonManagerB : PageButtonManagerA;
  // Only the tabs of the layout in use are on screen.
  for (ShopPageButtonManager* pages : {PageButtonManagerA.Get(), PageButtonManagerB.Get()})
    if (pages) pages->gameObject()->SetActive(pages == _shopPageButtonManager.Get());
  _shopSectionButtonManager = SectionButtonManager;
}

// A rareType other than EMPTY asks for a forced landing on that rarity, and the page may then
// change. Exceptions end here: they are logged, and the steps after the one that threw don't run.
void ShopManager::Open(ItemType itemType, RareType rareType) {
  try {
    // Covers an opening that comes before a page tab manager was picked.
    if (!_shopPageButtonManager) InitButtonManagers();
    ShopRemoteReader::ReadShopRemoteJson();
    // Clears what an earlier landing may have left, so that a plain opening follows the worn item.
    _isLockedItemSectionView = false;
    _forceRareType = RareType::EMPTY;
    if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) stage->ActivateCharacter(true);
    // Has to come after the remote read, which supplies the rows, and before the page click and
    // SubscribeToItems, which work from the built list.
    InitializeSectionDataList();
    if (ShopPageButtonManager* pages = _shopPageButtonManager.Get()) pages->InitPageButtons();
    if (InventoryManager* inventory = InventoryManager::Instance.Get())
      ShowroomLocator::GetShowroom().OnShowroomCharacterUpdate(inventory->GetUserActiveGameState(), ItemType::SKIN);
    if (rareType != RareType::EMPTY) {
      // Both fields are set before SelectItemPage because that call clears them again when it
      // finds no page to land on.
      _isLockedItemSectionView = true;
      _forceRareType = rareType;
      itemType = SelectItemPage(itemType);
    }
    if (ShopPageButtonManager* pages = _shopPageButtonManager.Get()) pages->InternalPageClick(itemType);
    ShopOpenTimeEvent();
    // Subscribing comes last, so item changes during the opening steps don't trigger ShopRefresh.
    SubscribeToItems();
  } catch (const std::exception& e) {
    LogErr(std::string("Open Failed ") + e.what() + ":");
  }
}

// The listeners go first, so that nothing done while closing can make ShopRefresh open a page
// again.
void ShopManager::Close() {
  try {
    UnsubscribeFromItems();
    if (InventoryManager* inventory = InventoryManager::Instance.Get())
      ShowroomLocator::GetShowroom().OnGameCharacterUpdate(inventory->GetUserActiveGameState());
    // The section itself stays in the list; only the note of what is on the grid is dropped.
    _shownSection = nullptr;
    if (SectionGridController* grid = SectionGrid.Get()) grid->ResetScrollView();
    Log("RestScrollViews");
    UiLocator::HideUi<TopBarUiController>();
    UiLocator::HideUi<RoomUpgradeUiController>();  // left open on the room page, it would stay over the menu
    if (InventoryManager* inventory = InventoryManager::Instance.Get())
      inventory->CheckAndSendAnalytics(EventName::SHOP_USE);
    ShopCloseTimeEvent();
  } catch (const std::exception& e) {
    LogErr(std::string("Close Failed ") + e.what());
  }
}

void ShopManager::ShopOpenTimeEvent() {
  _startTime = RoundedTime();
  Params params = Params::New().Set("time", _startTime);
  Quilm::Event("shop_open", LevelPlusOne(), &params);
}

void ShopManager::ShopCloseTimeEvent() {
  Params params = Params::New().Set("time spent", RoundedTime() - _startTime);
  Quilm::Event("shop_close", LevelPlusOne(), &params);
}

// Drops the old listeners first, so opening twice without a Close doesn't make one change fire
// twice. Needs the section list; without it there is nothing to listen to.
void ShopManager::SubscribeToItems() {
  UnsubscribeFromItems();
  if (!_sectionDataList) return;
  for (ShopSectionData& section : *_sectionDataList)
    for (ItemSerializable* item : section.GetItemSerializableList())
      if (item) _itemListeners.emplace_back(item, item->AddListener([this](ItemSerializable& changed) { ShopRefresh(changed); }));
}

void ShopManager::UnsubscribeFromItems() {
  // Each subscription is removed through the item it was added to, so the item pointers must stay
  // valid until this has run.
  for (auto& [item, subscription] : _itemListeners) item->RemoveListener(subscription);
  _itemListeners.clear();
}

// Despite its name, this is true when the inventory still has a locked QUEEN item of the type
// whose cost is neither OTHER nor OTHERWITHAD. Without an inventory it is false.
bool ShopManager::CheckItemListIfAllUnlocked(ItemType type) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return false;
  return !inventory
              ->GetItemListWhere([type](const ItemSerializable& item) {
                const Cost& cost = item.GetCost();
                return item.IsItemLocked() && item.GetItemType() == type && item.GetRareType() == RareType::QUEEN &&
                       !cost.IsCostType(CostType::OTHER) && !cost.IsCostType(CostType::OTHERWITHAD);
              })
              .empty();
}

// Finds a page by the same test. With separate pages the first match in the order skin, necklace,
// bags wins, and BRACELETS is returned without a check. In the shared layout the four accessory
// types have one page, so a match in any of them gives NECKLACE, and SKIN means none matched.
ItemType ShopManager::AccessoryPick() {
  const auto has = CheckItemListIfAllUnlocked;
  if (GameConstants::IsSeperated()) {
    if (has(ItemType::SKIN)) return ItemType::SKIN;
    if (has(ItemType::NECKLACE)) return ItemType::NECKLACE;
    if (has(ItemType::BAGS)) return ItemType::BAGS;
    return ItemType::BRACELETS;
  }
  if (has(ItemType::NECKLACE) || has(ItemType::BAGS) || has(ItemType::BRACELETS) || has(ItemType::HATS))
    return ItemType::NECKLACE;
  return ItemType::SKIN;
}

// Keeps the requested page if it has a match. Otherwise heels try skins and then accessories,
// other pages fall back to SKIN unchecked, and SKIN tries accessories and then heels. In the
// shared layout, a request for SKIN with only a locked QUEEN hat left to match lands on NECKLACE.
ItemType ShopManager::SelectItemPage(ItemType requested) {
  const auto has = CheckItemListIfAllUnlocked;
  if (has(requested)) return requested;
  if (requested == ItemType::HEELS) return has(ItemType::SKIN) ? ItemType::SKIN : AccessoryPick();
  if (requested != ItemType::SKIN) return ItemType::SKIN;
  const ItemType pick = AccessoryPick();
  if (pick != ItemType::SKIN) return pick;
  if (has(ItemType::HEELS)) return ItemType::HEELS;
  // Nothing matched, so the forced view is dropped and the skin page opens on the rarity of the
  // worn skin.
  _isLockedItemSectionView = false;
  _forceRareType = RareType::EMPTY;
  return ItemType::SKIN;
}

// Decides which section tab a page opens on when no rarity is forced.
RareType ShopManager::GetSelectedItemRareType(ItemType itemType) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (inventory) {
    UserActiveGameState state = inventory->GetUserActiveGameState();
    // In the shared layout one page stands for several slots, so the first JEWELS slot with a
    // non-default item decides. If the page's own slot holds its default and another holds a STAR
    // item, the answer is STAR.
    if (!GameConstants::IsSeperated() && IsJewel(itemType)) {
      for (const ItemInfo& info : state.itemInfoList)
        if (IsJewel(info.itemType) && info.itemId != InventoryUtility::GetUserDefaultItem(info.itemType)) {
          if (ItemSerializable* item = inventory->GetItem(info.itemId)) return item->GetRareType();
          break;
        }
    }
    // Reached for ordinary pages, and for jewel pages where only defaults are worn or the item
    // wasn't found; the page's own slot decides.
    if (ItemInfo* info = InventoryUtility::GetItemTypeState(state, itemType))
      if (ItemSerializable* item = inventory->GetItem(info->itemId)) return item->GetRareType();
  }
  engine::Log::Warning(engine::Format("{0} item is null. Returned as cute.", engine::EnumName(itemType)));
  return RareType::CUTE;
}

void ShopManager::InternalPageClick(ItemType itemType) {
  if (ShopPageButtonManager* pages = _shopPageButtonManager.Get()) pages->InternalPageClick(itemType);
}

void ShopManager::InternalSectionClick(RareType rareType) {
  if (ShopSectionButtonManager* sections = _shopSectionButtonManager.Get()) sections->InternalSectionClick(rareType);
}

// Sets up the section tabs for the page, then presses one. A forced rarity wins over the worn
// item's and stays in force until LoadState clears it.
void ShopManager::OnShopPageUpdate(ItemType itemType) {
  ShopSectionButtonManager* sections = _shopSectionButtonManager.Get();
  if (!sections) return;
  // The buttons are collected before they are initialized, and both come before the click that
  // relies on them.
  sections->CollectSectionButtons();
  sections->InitializeSectionButtons(itemType);
  const RareType rarity = _isLockedItemSectionView && _forceRareType != RareType::EMPTY
                              ? _forceRareType
                              : GetSelectedItemRareType(itemType);
  sections->InternalSectionClick(rarity);
  Log(engine::Format("OnShopPageUpdate {0}", engine::EnumName(itemType)));
}

// Keeps a pointer to the section, so the argument must outlive the call, as the entries of the
// section list do.
void ShopManager::LoadState(ShopSectionData& section) {
  _shownSection = &section;
  if (SectionGridController* grid = SectionGrid.Get())
    grid->Initialize(InventoryManager::Instance.Get(), &section, _isLockedItemSectionView);
  // The forced view is good for one load: the grid has been given the flag by now, and later page
  // or section changes go by the worn item again.
  _isLockedItemSectionView = false;
  _forceRareType = RareType::EMPTY;
}

// Switches input in two places, the canvas group of the shop object and the grid, so both have to
// be turned back on together.
void ShopManager::SetShopInteraction(bool on) {
  if (engine::GameObject* shop = ShopObject.Get())
    if (auto* group = shop->GetComponent<engine::CanvasGroup>()) group->SetInteractable(on);
  if (SectionGridController* grid = SectionGrid.Get()) grid->SetInteraction(on);
}

// Runs for every change of a subscribed item, so it filters out the changes that don't call for a
// new page.
void ShopManager::ShopRefresh(ItemSerializable& item) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return;
  UserActiveGameState state = inventory->GetUserActiveGameState();
  ItemInfo* worn = InventoryUtility::GetItemTypeState(state, item.GetItemType());
  // An item that was merely unlocked or has just been taken off isn't the one in its slot, and is
  // ignored.
  if (!worn || worn->itemId != item.GetItemId()) return;
  // A card already on the grid redraws through its own listener; pressing the page tab here would
  // only reload the view.
  if (SectionGridController* grid = SectionGrid.Get(); grid && grid->IsItemViewShown(worn->itemId)) return;
  // ShopItem_000 in its slot doesn't count as a new choice while other jewels are still worn.
  if (worn->itemId == ItemId::ShopItem_000 && !InventoryUtility::IsJewelsEmpty(state)) return;
  InternalPageClick(item.GetItemType());
  Log("ShopRefresh");
}

// Goes straight to a section and grid page without pressing tabs, so the worn item has no say in
// the section. If the section wasn't built, the grid stays as it is, but the tabs still move to
// the requested page and rarity.
void ShopManager::NavigateTo(const ShopNavigationData& data) {
  ShopSectionData* section = GetSection(data.ItemType, data.RareType);
  if (section) {
    _shownSection = section;
  }
  SectionGridController* grid = SectionGrid.Get();
  if (grid && section) grid->Initialize(InventoryManager::Instance.Get(), section, false);
  if (ShopSectionButtonManager* sections = _shopSectionButtonManager.Get()) {
    sections->CollectSectionButtons();
    sections->InitializeSectionButtons(data.ItemType);
  }
  // The grid must hold the new section before one of its pages can be opened.
  if (grid && section) grid->OpenShopItemCellView(data.PageNumber);
  if (ShopPageButtonManager* pages = _shopPageButtonManager.Get()) pages->RefreshPageButtons(data.ItemType);
  if (ShopSectionButtonManager* sections = _shopSectionButtonManager.Get())
    sections->RefreshSectionsButtons(data.RareType);
}

void ShopManager::OpenSections() {
  // The rows must be read before the sections are built from them. Once the list exists, a new
  // read doesn't rebuild it.
  ShopRemoteReader::ReadShopRemoteJson();
  InitializeSectionDataList();
}

// Filters the pages and keeps their order. In the shared layout with pets off, the seven entries
// of kPageOrder shrink to SKIN, NECKLACE and HEELS.
std::vector<ItemType> ShopManager::SetDataList(std::span<const ItemType> pages) {
  std::vector<ItemType> kept(pages.begin(), pages.end());
  // In the shared layout hats, bags and bracelets live on the necklace page.
  if (!GameConstants::IsSeperated())
    std::erase_if(kept, [](ItemType t) { return t == ItemType::HATS || t == ItemType::BAGS || t == ItemType::BRACELETS; });
  if (!PetManager::ArePetsEnabled()) std::erase(kept, ItemType::PET);
  return kept;
}

// A random price other than 0 wins; 0 means there is none and the remote row's cost applies. With
// a random price of 0 and a row cost of 300 the section costs 300; without a row it costs 0.
int ShopManager::SetCost(ItemType type, RareType rarity) {
  const int random = ShopRandomPriceHandler::GetRemotePrice(rarity, type, ShopRandomPriceHandler::GetCurrentLevel(rarity, type));
  if (random != 0) return random;
  const RemoteShopSectionSerializable* row = ShopRemoteReader::GetPageSectionConfig(type, rarity);
  return row ? row->cost : 0;
}

std::vector<ShopSectionData>& ShopManager::InitializeSectionDataList() {
  if (_sectionDataList) return *_sectionDataList;
  std::vector<ShopSectionData> sections;
  for (ItemType page : SetDataList(kPageOrder)) {
    for (RareType rarity : kRarityOrder) {
      const RemoteShopSectionSerializable* row = ShopRemoteReader::GetPageSectionConfig(page, rarity);
      if (!row) {
        engine::Log::Error(engine::Format("Section Data Not Found {0}:{1}, passing", engine::EnumName(page),
                                          engine::EnumName(rarity)));
        // A page and rarity without a row gets no section, so GetSection returns null for that
        // pair and callers must check.
        continue;
      }
      sections.emplace_back(page, rarity, row->sectionOfferType, SetCost(page, rarity));
    }
  }
  // One pass over the inventory puts each item in every section that includes it. Without an
  // inventory the sections are still built, but empty.
  if (InventoryManager* inventory = InventoryManager::Instance.Get())
    inventory->ApplyOperationToItems([&sections](ItemSerializable& item) {
      for (ShopSectionData& section : sections)
        if (section.IsIncluded(item)) section.AddItemSerializableList(item);
    });
  SortSections(sections);
  // The list is sorted while still local and stored only when complete. It is not resized
  // afterwards, which keeps _shownSection and the pointers from GetSection valid.
  _sectionDataList = std::move(sections);
  return *_sectionDataList;
}

void ShopManager::SortSections(std::vector<ShopSectionData>& list) {
  // With the flag off, the items stay in the order the inventory supplied them.
  if (!RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IS_P1_SORTING_ENABLED, false, true)) return;
  const SortUtility& order = SortUtility::Get(SortUtilityType::P1);
  const std::function<int(ItemSerializable* const&, ItemSerializable* const&)> compare =
      [&order](ItemSerializable* const& a, ItemSerializable* const& b) { return order.OrderItem(*a, *b); };
  for (ShopSectionData& section : list) SortUtility::InsertionSort(&section.GetItemSerializableList(), compare);
}

// Returns a pointer into the stored list, or null before the list is built.
ShopSectionData* ShopManager::GetSection(ItemType type, RareType rarity) {
  if (!_sectionDataList) return nullptr;
  for (ShopSectionData& section : *_sectionDataList)
    if (section.ItemType == type && section.RareType == rarity) return &section;
  return nullptr;
}

void ShopManager::UpdateCost(RareType rarity, ItemType type) {
  // The purchase is counted before the price is asked for, so the new price takes this unlock into
  // account.
  ShopRandomPriceHandler::OnBuyItem(rarity, type);
  const int price = ShopRandomPriceHandler::GetPrice(rarity, type);
  // A price of 0 leaves the section's current cost in place.
  if (price == 0) return;
  if (ShopSectionData* section = GetSection(type, rarity)) section->SectionCost = price;
}

}  // namespace pruxa
