/*
 * Fills one shop card and gives out its pack for rewarded videos. SetData stores the row in _data,
 * which the name, price, resource and button steps all read. A press runs BuyRewarded and
 * WatchRewarded, and a finished video ends in OnRewardedSuccess, which counts it on the pack's
 * items, saves and announces an unlock, and fills the card again. The same card can be filled many
 * times, so each step has to clear what the previous fill left behind.
 */
#include "game/ui/packs/SingleRow.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/content/SpriteContent.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/economy/BundleOfferManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/packs/IAPPrefManager.h"
#include "game/economy/packs/PurchaseManager.h"
#include "game/services/AdUtility.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IAPShopUiController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/popups/ConfettiUiController.h"

namespace pruxa {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

ItemSerializable* FindItem(ItemId id) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  return inventory ? inventory->GetItem(id) : nullptr;
}

int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 0; }
}  // namespace

void SingleRow::SetData(const ShopData& row) {
  // Hidden before anything else, so parts of an earlier row do not stay visible. A row of another
  // kind stops below with these parts still hidden and _data unchanged.
  SetActive(ResourceObject, false);
  SetActive(ClaimComponent, false);
  if (engine::Button* button = SelfButton.Get()) button->gameObject()->SetActive(false);
  const auto* single = std::get_if<SingleRowData>(&row);
  if (!single) return;
  _data = *single;
  if (!single->IsFeatured) {
    if (engine::Image* photo = OfferPhoto.Get()) photo->SetSprite(single->ModelPhoto.Get());
    // A failure while colouring is logged and goes no further, so the card still gets its name,
    // price and button.
    try {
      if (engine::Image* dot = Dot.Get()) dot->SetColor(TextColor);
      for (const engine::Ref<engine::Text>& text : TextObjects)
        if (engine::Text* t = text.Get()) t->SetColor(TextColor);
    } catch (const std::exception& e) {
      engine::Log::Error(engine::Format("[SingleRow TextColor] Error{0}", e.what()));
    }
  }
  SetNameAndPackName();
  SetPrice();
  SetResources();
  SetButton();
}

void SingleRow::SetNameAndPackName() {
  const BundlePackInfo& info = _data->BundlePackInfo;
  if (!_data->IsFeatured) {
    if (engine::Text* name = Name.Get()) name->SetText(info.name);
    return;
  }
  if (pruxa::ShadowTextComponent* shadow = ShadowTextComponent.Get()) shadow->SetText(info.name, true);
  if (engine::Text* packName = PackName.Get()) LocalizationHelper::SetTerm(*packName, info.packName);
}

// The first item sets the cost for the whole pack, and a pack without items gets a cost made from
// its pack id. An unknown first item gives no cost, which leaves the card without a price and its
// button without a handler.
std::optional<Cost> SingleRow::GetCostType(const SingleRowData& row) {
  const std::vector<ItemId> items = PurchaseManager::GetItemIdListFromPack(&row.Pack);
  if (items.empty()) return Cost(row.Pack.bundlePackId);
  const ItemSerializable* first = FindItem(items.front());
  if (!first) return std::nullopt;
  return first->GetCost();
}

void SingleRow::SetPrice() {
  // Emptied first, because only ad and gem costs fill the price in again.
  if (engine::Text* price = Price.Get()) price->SetText("");
  SetActive(AdIcon, false);
  const std::optional<Cost> cost = GetCostType(*_data);
  if (cost && (cost->IsCostType(CostType::AD) || cost->IsCostType(CostType::GEM))) SetAdPrice();
}

// Shows the progress of the first item priced in ads: one video watched out of three reads "1/3".
// When no item has an ad price, the icon stands without text.
void SingleRow::SetAdPrice() {
  SetActive(AdIcon, true);
  for (ItemId id : PurchaseManager::GetItemIdListFromPack(&_data->Pack)) {
    const ItemSerializable* item = FindItem(id);
    if (!item || !item->GetCost().IsCostType(CostType::AD)) continue;
    if (engine::Text* price = Price.Get())
      price->SetText(engine::Format("{0}/{1}", item->GetCost().GetCurrentAdCount(), item->GetCost().GetAdCost()));
    return;
  }
}

void SingleRow::SetResources() {
  const std::optional<PackResource> resource = PurchaseManager::GetResource(&_data->Pack);
  // The resource object was already hidden by SetData, so a pack without a resource needs nothing
  // more.
  if (!resource) return;
  SetActive(ResourceObject, resource->amount != 0);
  if (engine::Text* text = Resources.Get()) text->SetText(engine::Format("+{0}", resource->amount));
  if (engine::Image* icon = ResourceIcon.Get())
    icon->SetSprite(LoadSprite(resource->type == ResourceTypes::Ticket  ? SpritePaths::kTicket
                               : resource->type == ResourceTypes::Crown ? SpritePaths::kCrown
                                                                        : SpritePaths::kGem));
}

void SingleRow::SetButton() {
  engine::Button* button = SelfButton.Get();
  // A claimed pack shows its claim mark in place of the button, so it cannot be bought from the
  // card again.
  if (IAPPrefManager::IsItemClaimed(_data->Pack.bundlePackId)) {
    SetActive(ClaimComponent, true);
    if (button) button->gameObject()->SetActive(false);
    return;
  }
  if (!button) return;
  button->gameObject()->SetActive(true);
  button->SetInteractable(true);
  // The card may be filled repeatedly; without the clear, handlers would pile up and one press
  // would start several videos.
  button->onClick.Clear();
  const std::optional<Cost> cost = GetCostType(*_data);
  if (cost && (cost->IsCostType(CostType::AD) || cost->IsCostType(CostType::GEM))) button->onClick.Add([this] { BuyRewarded(); });
}

void SingleRow::SetButtonActivity(bool active) {
  if (engine::Button* button = SelfButton.Get()) button->SetInteractable(active);
}

void SingleRow::BuyRewarded() {
  if (_data) WatchRewarded(PurchaseManager::GetItemIdListFromPack(&_data->Pack));
}

void SingleRow::WatchRewarded(const std::vector<ItemId>& list) {
  if (list.empty()) return;
  AdUtility* ads = AdUtility::Instance.Get();
  if (!ads) return;
  // The video outlasts this call, so the callbacks keep a copy of the list and test self in case
  // the card is gone by then.
  engine::Ref<SingleRow> self = this;
  ads->DisplayRewarded(
      RewardType::IapRewarded, [self] { if (self) self->SetButtonActivity(false); },
      [self] { if (self) self->SetButtonActivity(true); },
      [self, list] { if (self) self->OnRewardedSuccess(list); });
}

// Counts the video on each known item separately and returns true if at least one reached its
// price. Against a price of 3, a count of 2 after the increment goes on to the next item, while a
// count of 3 unlocks this one.
bool SingleRow::UnlockItems(const std::vector<ItemId>& list) {
  bool unlocked = false;
  for (ItemId id : list) {
    ItemSerializable* item = FindItem(id);
    if (!item) continue;
    item->GetCost().IncrementAddCount();
    // A price that is not in ads reports -1 and so is reached at once.
    if (item->GetCost().GetCurrentAdCount() < item->GetCost().GetAdCost()) continue;
    item->UnlockAndSelectItem(true, -1);
    unlocked = true;
  }
  return unlocked;
}

void SingleRow::OnRewardedSuccess(const std::vector<ItemId>& list) {
  SetButtonActivity(true);
  if (UnlockItems(list) && _data) {
    const std::string packId = _data->Pack.bundlePackId;
    // Saved before the refill further down, where SetButton asks whether this pack is claimed.
    IAPPrefManager::SaveItemPrefOnSuccess(packId);
    if (auto* confetti = UiLocator::GetUi<ConfettiUiController>()) confetti->Play();
    EventUtility::Event(EventName::BUNDLE_PACK_OPEN_WITH_AD, LevelPlusOne(), Params::New().Set("bundleId", packId));
    if (BundleOfferManager* offers = BundleOfferManager::Instance.Get()) offers->RemoveUnlockedBundleOffers();
    UiLocator::HideUi<IAPShopUiController>();
    // The shop's hide action is handed to the models page as its continuation, so whatever waits
    // behind the shop can go on from there.
    if (auto* page = UiLocator::GetUi<ModelsPageUiProvider>())
      page->ShowWithLand([] { UiLocator::HideUi<IAPShopUiController>([](IAPShopUiController& shop) { shop.CallHideAction(); }); },
                         ItemType::SKIN, false);
  }
  // Runs after each video, also when nothing was unlocked, so the progress text moves on, for
  // example from "1/3" to "2/3". The argument is a separate copy, so SetData does not assign _data
  // from itself.
  if (_data) SetData(ShopData(*_data));
  if (ItemSerializable* skin = GetSkinItem(list))
    EventUtility::Event(EventName::IAP_REWARDED_PROGRESS, LevelPlusOne(), InventoryUtility::GetItemSerializableParams(*skin, -1));
}

// Prefers the first skin and falls back to the first item. The empty test guards front(), which is
// undefined on an empty vector; the result may be null, and then no progress event is sent.
ItemSerializable* SingleRow::GetSkinItem(const std::vector<ItemId>& list) {
  for (ItemId id : list)
    if (ItemSerializable* item = FindItem(id); item && item->GetItemType() == ItemType::SKIN) return item;
  return list.empty() ? nullptr : FindItem(list.front());
}

}  // namespace pruxa
