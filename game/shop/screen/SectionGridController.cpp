/*
 * Pages a shop section's items through a recycling list and keeps the dots and the button bar in
 * step with the page on screen. Initialize sets the section, reloads the list and jumps to a page;
 * jumps and scrolling both end in OnCellViewChanged, which stores the page index before refreshing
 * dots and bar. A purchase runs from the bar's button through the cell's unlock routine to
 * OnRandomUnlockComplete, where the gems are taken and the shop is released. Cell lookup, bar and
 * purchase share the active page index, so it must be current before they run.
 */
#include "game/shop/screen/SectionGridController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/CrashReporter.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/core/App.h"
#include "game/core/GameManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GemManager.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/shop/screen/SectionGridCellView.h"
#include "game/shop/screen/ShopSectionData.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopRemoteReader.h"
#include "game/shop/screen/ShopSlideManager.h"
#include "game/services/Audio.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/popups/HoveringTextCanvasController.h"

namespace pruxa {

namespace {
bool IsJewel(ItemType type) {
  return std::find(std::begin(ModelsPageUiProvider::JEWELS), std::end(ModelsPageUiProvider::JEWELS), type) !=
         std::end(ModelsPageUiProvider::JEWELS);
}
}  // namespace

void SectionGridController::OnDestroy() {
  // The list was given this object as its source, so the link is cut before the object goes.
  if (engine::RecyclingList* list = SectionGridScroller.Get()) list->ClearSource();
}

void SectionGridController::Initialize(InventoryManager* inventory, ShopSectionData* section,
                                       bool isLockedItemSectionView) {
  SetSectionStatus(true);
  // Inventory and section are stored before the list reloads, because CellCount and GetCellView
  // read them.
  _inventoryManager = inventory;
  _sectionData = section;
  _activeCellViewDataIndex = 0;
  ResetScrollView();
  if (engine::Image* bg = SectionBgImage.Get(); bg && section) {
    switch (section->RareType) {
      case RareType::CUTE: bg->SetSprite(CuteBg); break;
      case RareType::STAR: bg->SetSprite(StarBg); break;
      case RareType::QUEEN: bg->SetSprite(QueenBg); break;
      default: break;
    }
  }
  if (engine::RecyclingList* list = SectionGridScroller.Get()) {
    list->SetSource(this);
    list->Scrolled.Add(this, &SectionGridController::ScrollerScrolled);
    list->ReloadData();
  }
  if (isLockedItemSectionView)
    OpenLockedShopItemCellView();
  else
    OpenCurrentSelectedShopItemCellView();
}

void SectionGridController::ResetScrollView() {
  if (engine::RecyclingList* list = SectionGridScroller.Get()) {
    list->ClearSource();
    list->ReloadData();
  }
}

void SectionGridController::SetSectionStatus(bool on) { gameObject()->SetActive(on); }

void SectionGridController::Jump(int page) {
  engine::RecyclingList* list = SectionGridScroller.Get();
  if (!list) return;
  const engine::Ref<SectionGridController> self = this;
  // The page becomes the active one only in the callback, which goes through a Ref since the grid
  // may be gone by then. There is no range check here: callers pass a clamped page, one found
  // among the items, or 0.
  list->JumpToDataIndex(page, 0, 0, true, engine::ListTween::Immediate, 0, [self, page] {
    if (SectionGridController* grid = self.Get()) grid->OnCellViewChanged(page);
  });
}

void SectionGridController::OpenShopItemCellView(int page) {
  // With no pages the upper bound is max(0, -1) = 0, so the clamp range stays valid; with 3 pages
  // a request for 5 goes to page 2.
  Jump(std::clamp(page, 0, std::max(0, GetPageCount() - 1)));
}

void SectionGridController::OpenLockedShopItemCellView() {
  const int page = GetLockedShopItemCellViewDataIndex();
  if (page < 0) {
    OpenCurrentSelectedShopItemCellView();
    return;
  }
  Jump(page);
}

void SectionGridController::OpenCurrentSelectedShopItemCellView() {
  ItemId worn = ItemId::EMPTY;
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (inventory && _sectionData) {
    UserActiveGameState state = inventory->GetUserActiveGameState();
    bool found = false;
    // When IsSeperated is false, a worn jewel of another jewel type can decide the page: the first
    // in the state that is not its type's default and is known to the inventory. Otherwise the
    // worn item of the section's own type is used.
    if (!GameConstants::IsSeperated() && IsJewel(_sectionData->ItemType))
      for (const ItemInfo& info : state.itemInfoList)
        if (IsJewel(info.itemType) && info.itemId != InventoryUtility::GetUserDefaultItem(info.itemType) &&
            inventory->GetItem(info.itemId)) {
          worn = info.itemId;
          found = true;
          break;
        }
    if (!found)
      if (ItemInfo* info = InventoryUtility::GetItemTypeState(state, _sectionData->ItemType)) worn = info->itemId;
  }
  // A worn item outside this section is not found and falls back to page 0.
  Jump(GetShopItemCellViewDataIndex(worn, 0));
}

int SectionGridController::GetShopItemCellViewDataIndex(ItemId id, int defaultReturn) const {
  if (!_sectionData || SectionGridCellViewItemCount <= 0) return defaultReturn;
  const auto& items = _sectionData->GetItemSerializableList();
  // Integer division maps position to page: with 8 cards a page, item index 11 is on page 1. Null
  // entries are skipped but still take a position, as GetCellView slices the same list.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->GetItemId() == id) return static_cast<int>(i) / SectionGridCellViewItemCount;
  return defaultReturn;
}

int SectionGridController::GetLockedShopItemCellViewDataIndex() const {
  if (!_sectionData || SectionGridCellViewItemCount <= 0) return -1;
  const auto& items = _sectionData->GetItemSerializableList();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->IsItemLocked()) return static_cast<int>(i) / SectionGridCellViewItemCount;
  return -1;
}

int SectionGridController::GetPageCount() const {
  if (!_sectionData || SectionGridCellViewItemCount <= 0) return 0;
  const int n = static_cast<int>(_sectionData->GetItemSerializableList().size());
  // Rounds up: 17 items at 8 a page give (17 + 7) / 8 = 3 pages, 16 give 2 and an empty section 0.
  return (n + SectionGridCellViewItemCount - 1) / SectionGridCellViewItemCount;
}

bool SectionGridController::IsItemViewShown(ItemId id) const {
  // An item not in the section yields -1, which is not a page index, so it counts as not shown.
  return GetShopItemCellViewDataIndex(id, -1) == _activeCellViewDataIndex;
}

SectionGridCellView* SectionGridController::GetActiveCellView() const {
  engine::RecyclingList* list = SectionGridScroller.Get();
  return list ? dynamic_cast<SectionGridCellView*>(list->GetCellViewAtDataIndex(_activeCellViewDataIndex)) : nullptr;
}

// Stops scrolling together with the cards, so the page cannot be swiped away while interaction is
// off; only the active page's cards are switched.
void SectionGridController::SetInteraction(bool on) {
  if (engine::RecyclingList* list = SectionGridScroller.Get())
    if (engine::ScrollRect* scroll = list->scrollRect()) scroll->SetEnabled(on);
  if (SectionGridCellView* view = GetActiveCellView()) view->SetShopSectionGridCelLViewInteraction(on);
}

void SectionGridController::OnCellViewChanged(int page) {
  _activeCellViewDataIndex = page;
  if (ShopSlideManager* dots = SlideManager.Get()) {
    dots->SetPageSize(GetPageCount());
    dots->SlideTogglePage(page);
  }
  InitializeShopButtonBarData();
}

void SectionGridController::InitializeShopButtonBarData() {
  ShopButtonBarData data;
  SectionGridCellView* view = GetActiveCellView();
  if (view) {
    data.IsMax = view->CollectShopItemViews(ShopItemController::ShopItemViewState::LOCKED).empty();
  } else {
    const std::string message =
        engine::Format("[VURN] activeCellView=NULL {0} {1} {2}", _activeCellViewDataIndex,
                       _sectionData ? engine::EnumName(_sectionData->ItemType) : std::string("EMPTY"),
                       _sectionData ? engine::EnumName(_sectionData->RareType) : std::string("EMPTY"));
    engine::Log::Error(message);
    if (engine::CrashReporter* client = App::GetCrashReporterClient()) client->SendReport(message, "");
    // Without a cell the locked cards cannot be counted, and the page is treated as fully owned.
    data.IsMax = true;
  }
  if (_sectionData) {
    data.IsSpecial = _sectionData->SectionGridOfferType == SectionGridOfferType::SPECIAL;
    data.IsRewarded = _sectionData->SectionGridOfferType == SectionGridOfferType::REWARDED;
    data.IsPet = _sectionData->SectionGridOfferType == SectionGridOfferType::PET;
    data.BuyButtonCost = _sectionData->SectionCost;
  }
  data.WatchAdButtonCost = ShopRemoteReader::GetWatchAdReward();
  if (ShopButtonBarController* bar = ButtonBarController.Get()) {
    const engine::Ref<SectionGridController> self = this;
    bar->Initialize(
        data,
        [self] {
          if (SectionGridController* grid = self.Get()) grid->OnBuyButton();
        },
        [self] {
          if (SectionGridController* grid = self.Get()) grid->OnWatchAddButton();
        });
  }
}

void SectionGridController::OnBuyButton() {
  // The cost is read once at the press and travels with the callback, so the price charged is the
  // one compared with the gem count here.
  const int cost = _sectionData ? _sectionData->SectionCost : 0;
  const int gems = GemManager::GetGemCount();
  if (gems < cost) {
    if (auto* toast = UiLocator::GetUi<HoveringTextCanvasController>())
      toast->PlayAnimation(engine::Localization::Translate("YOU NEED MORE") + " <sprite=\"Gem\" index=0>");
  } else {
    // The bar is not rebuilt when a card unlocks by another path: recount at the press.
    SectionGridCellView* view = GetActiveCellView();
    if (!view || view->CollectShopItemViews(ShopItemController::ShopItemViewState::LOCKED).empty()) {
      engine::Log::Warning(std::string(kTag) + "OnBuyButton no locked item on the page");
      InitializeShopButtonBarData();
    } else {
      // Input is switched off before the routine starts; OnRandomUnlockComplete switches it back
      // on.
      if (ShopManager* shop = ShopManager::Instance.Get()) shop->SetShopInteraction(false);
      const engine::Ref<SectionGridController> self = this;
      RandomUnlockShopItem(
          [self, cost](ItemId id) {
            if (SectionGridController* grid = self.Get()) grid->OnRandomUnlockComplete(id, cost);
          },
          cost);
    }
  }
  engine::Log::Info(std::string(kTag) + "OnBuyButton");
}

void SectionGridController::RandomUnlockShopItem(std::function<void(ItemId)> onComplete, int currentItemCost) {
  // The grid runs the routine although its code belongs to the cell. With no active cell nothing
  // starts and onComplete is not called.
  if (SectionGridCellView* view = GetActiveCellView())
    StartRoutine(view->RandomUnlockAnim(std::move(onComplete), currentItemCost));
}

void SectionGridController::OnRandomUnlockComplete(ItemId id, int cost) {
  ShopManager* shop = ShopManager::Instance.Get();
  if (id == ItemId::EMPTY) {  // nothing was left to unlock: nothing is paid
    InitializeShopButtonBarData();
    if (shop) shop->SetShopInteraction(true);
    return;
  }
  // The cost update comes before the bar rebuild, since the bar reads SectionCost; the amount
  // charged stays the cost from the press.
  if (shop && _sectionData) shop->UpdateCost(_sectionData->RareType, _sectionData->ItemType);
  InitializeShopButtonBarData();
  engine::Log::Info(std::string(kTag) + engine::Format("Gem Decrease {0}", cost));
  // By now the routine has unlocked the item. Gems and transaction both carry the negated cost: a
  // cost of 500 is booked as -500.
  GemManager::AddGem(-cost, 0);
  Transaction transaction(ResourceTypes::Gem);
  transaction.Type = TransactionType::ig_shop_item;
  transaction.ContentId = engine::EnumName(id);
  transaction.TransactionAmount = -cost;
  TransactionEventUtility::Event(transaction);
  Audio::Play(AudioType::Rewarded);
  if (shop) shop->SetShopInteraction(true);
}

void SectionGridController::OnWatchAddButton() { engine::Log::Info(std::string(kTag) + "OnWatchAddButton"); }

void SectionGridController::ScrollerScrolled(engine::RecyclingList& list, engine::Vector2, float) {
  const int count = GetPageCount();
  const float p = list.NormalizedScrollPosition();
  // Splits the scroll range 0 to 1 into equal slots, one a page: with 4 pages a position of 0.6
  // lies in 0.5 to 0.75, page 2. A position below 0, or at 1 and above, fits no slot and leaves
  // the page as it was.
  for (int i = 0; i < count; ++i) {
    const float from = static_cast<float>(i) / static_cast<float>(count);
    const float to = static_cast<float>(i + 1) / static_cast<float>(count);
    if (from <= p && p < to) {
      // Scroll events within the same page stop here, so they do not rebuild the bar.
      if (i != _activeCellViewDataIndex) OnCellViewChanged(i);
      return;
    }
  }
}

int SectionGridController::CellCount(engine::RecyclingList&) { return GetPageCount(); }

float SectionGridController::CellSize(engine::RecyclingList&, int) {
  SectionGridCellView* templ = CellViewTemplate.Get();
  auto* rect = templ ? dynamic_cast<engine::RectTransform*>(templ->transform()) : nullptr;
  return rect ? rect->SizeDelta().x : 0;
}

engine::CellView* SectionGridController::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  SectionGridCellView* templ = CellViewTemplate.Get();
  auto* view = templ ? dynamic_cast<SectionGridCellView*>(list.GetCellView(*templ)) : nullptr;
  if (!view) {
    engine::Log::Error(std::string(kTag) + "GetCellView sectionGridCellView is null");
    return nullptr;
  }
  std::vector<ItemSerializable*> items;
  if (_sectionData) {
    const auto& all = _sectionData->GetItemSerializableList();
    const size_t n = static_cast<size_t>(SectionGridCellViewItemCount);
    // Page 1 at 8 a page takes items 8 to 15. The last page may be shorter, and the cell gives
    // null to the cards left over. The page size is positive here because CellCount is 0
    // otherwise.
    for (size_t i = static_cast<size_t>(dataIndex) * n; i < all.size() && i < (static_cast<size_t>(dataIndex) + 1) * n; ++i)
      items.push_back(all[i]);
  }
  view->Initialize(_inventoryManager, items);
  return view;
}

}  // namespace pruxa
