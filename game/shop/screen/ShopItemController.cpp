/*
 * Draws one shop card from the state of its bound item and wires the tap that state allows.
 * Initialize binds an item, listens to it and renders; each later change of the item runs
 * RenderView again, which works out the state, resets the look and builds it up anew. Cards are
 * reused for other items, so a late picture is checked against the current binding, and a finished
 * ad is credited to the tapped item rather than to the card. A tap on an unlocked card selects its
 * item, while a tap on a rewarded one starts an ad.
 */
#include "game/shop/screen/ShopItemController.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Attribution.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventUtility.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"
#include "game/shop/showroom/ShowroomLocator.h"

namespace pruxa {

namespace {

using State = ShopItemController::ShopItemViewState;

// The event token to the attribution service, and the analytics event of that name.
void SendEvents(EventName name) {
  const std::string token = EventUtility::ConvertEventName(name);
  engine::Attribution::TrackEvent(token);
  // Without a GameManager the event is still sent, with level 0.
  EventUtility::Event(name, GameManager::Instance ? GameManager::Instance->GetLevelIndex() : 0);
}

// Compares the item with the one held in the slot of its type in the active state; without an
// inventory or a matching slot entry nothing counts as worn.
bool IsWorn(const ItemSerializable& item) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return false;
  UserActiveGameState state = inventory->GetUserActiveGameState();
  ItemInfo* worn = InventoryUtility::GetItemTypeState(state, item.GetItemType());
  if (!worn || worn->itemId != item.GetItemId()) return false;
  // On the shared accessory page the no-hat card stands for "no accessory at all".
  if (!GameConstants::IsSeperated() && item.GetItemId() == ItemId::ShopItem_000)
    return InventoryUtility::IsJewelsEmpty(state);
  return true;
}

}  // namespace

// The locked test comes before the worn test, so a locked item can't show as selected. A locked
// item priced by ads is LOCKED_REWARDED. OTHERWITHAD counts as such only for pets: a locked pet
// with that cost gets the ad tap, while a skin with the same cost is LOCKED, or LOCKED_OTHER if
// its offer type is OTHER.
ShopItemController::ShopItemViewState ShopItemController::StateOf(const ItemSerializable* item) {
  if (!item) return State::EMPTY;
  const bool pet = item->GetItemType() == ItemType::PET;
  const Cost& cost = item->GetCost();
  if (item->IsItemLocked()) {
    // Pets are let through here even with an OTHER offer, so that the cost check below decides
    // whether they get the ad tap.
    if (item->IsOfferType(OfferType::OTHER) && !pet) return State::LOCKED_OTHER;
    const bool rewarded = cost.IsCostType(CostType::AD) || (pet && cost.IsCostType(CostType::OTHERWITHAD));
    return rewarded ? State::LOCKED_REWARDED : State::LOCKED;
  }
  return IsWorn(*item) ? State::SELECTED : State::UNLOCKED;
}

ShopItemController::ShopItemViewState ShopItemController::GetItemViewState() const { return StateOf(_itemSerializable); }

bool ShopItemController::IsUnlockedView() const { return _itemSerializable && !_itemSerializable->IsItemLocked(); }

// A disabled card keeps its item but no longer hears its changes; Initialize is what subscribes it
// again.
void ShopItemController::OnDisable() { Unbind(); }

// Must run while _itemSerializable still points at the item the listener was added to, because the
// removal goes through that pointer.
void ShopItemController::Unbind() {
  if (_itemSerializable) _itemSerializable->RemoveListener(_listener);
  _listener = {};
}

// The order matters: the old item is released before the pointer is overwritten, and the button
// and BindingItemId are set before RenderView, which wires the one and whose picture callback
// checks the other. A null item draws the empty card and adds no listener.
void ShopItemController::Initialize(InventoryManager* inventory, ItemSerializable* item) {
  _selfButton = gameObject()->GetComponent<engine::Button>();
  Unbind();
  _inventoryManager = inventory;
  _itemSerializable = item;
  BindingItemId = item ? item->GetItemId() : ItemId::EMPTY;
  RenderView();
  if (!item) return;
  _listener = item->AddListener([this](ItemSerializable&) { RenderView(); });
}

// Puts the card in a neutral, untappable look, so each state in RenderView has to switch on only
// what it needs and nothing is left over from the previous item.
void ShopItemController::ResetLook() {
  if (engine::Image* bg = ItemBackgroundImage.Get()) bg->SetColor(DefaultColor);
  // Zero alpha hides the old sprite until ShowPicture gives the image a visible tint.
  if (engine::Image* picture = ShopItemImage.Get()) picture->SetColor({1, 1, 1, 0});
  if (engine::GameObject* badge = RewardedParent.Get()) badge->SetActive(false);
  if (engine::GameObject* tag = NameTagParent.Get()) tag->SetActive(false);
  if (engine::Image* selected = SelectedImage.Get()) selected->gameObject()->SetActive(false);
  SetTappable(false);
}

void ShopItemController::SetTappable(bool on) {
  if (engine::Button* button = _selfButton.Get()) button->SetInteractable(on);
}

// Tints the picture at once and sets the sprite when the item's loader completes. The callback
// holds a Ref to the card and the item's id rather than relying on the card's current binding.
void ShopItemController::ShowPicture(engine::Color tint) {
  engine::Image* picture = ShopItemImage.Get();
  ItemSerializable* item = _itemSerializable;
  if (!picture || !item) return;
  picture->SetColor(tint);
  const engine::Ref<ShopItemController> self = this;
  const ItemId id = item->GetItemId();
  item->GetSpriteLoader().OnCompleted([self, id](engine::AsyncOp<engine::Sprite>& op) {
    ShopItemController* card = self.Get();
    // Cards are recycled: a picture that arrives after a rebind belongs to another item.
    if (!card || card->BindingItemId != id) return;
    // A failed load keeps whatever sprite the image had; the error is only logged.
    if (op.Status() == engine::AsyncStatus::Failed || !op.Result()) {
      engine::Log::Error("Sprite Load Failed");
      return;
    }
    if (engine::Image* target = card->ShopItemImage.Get()) target->SetSprite(op.Result());
  });
}

// The tag shows for skins alone, and only while the remote flag is on.
void ShopItemController::SetNameTag() {
  engine::GameObject* tag = NameTagParent.Get();
  if (!tag || !_itemSerializable) return;
  const bool on = _itemSerializable->GetItemType() == ItemType::SKIN &&
                  RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IS_NAME_TAG_ENABLED, false, false);
  tag->SetActive(on);
  if (on)
    if (engine::Text* text = NameTagText.Get()) text->SetText(_itemSerializable->GetItemName());
}

// Safe to repeat, since every run starts from ResetLook. The item pointer is null only in the
// EMPTY state, so the cases that dereference it are reached with a bound item.
void ShopItemController::RenderView() {
  const State s = GetItemViewState();
  ResetLook();
  ItemSerializable* item = _itemSerializable;
  engine::Button* button = _selfButton.Get();
  switch (s) {
    case State::EMPTY:
    case State::LOCKED_OTHER:
    case State::LOCKED_OTHER_PRICED:
      if (engine::Image* bg = ItemBackgroundImage.Get()) bg->SetColor(EmptyColor);
      break;
    case State::LOCKED:
      ShowPicture(kLockColor);
      SetNameTag();
      break;
    case State::LOCKED_REWARDED: {
      ShowPicture(engine::Color::White());
      if (engine::GameObject* badge = RewardedParent.Get()) {
        badge->SetActive(true);
        // Child 2 exists only when there are at least three children, hence the count check before
        // reading it.
        if (badge->transform()->ChildCount() > 2)
          badge->transform()->GetChild(2)->gameObject()->SetActive(item->GetRareType() == RareType::QUEEN);
      }
      if (engine::Text* text = RewardedProgressText.Get())
        text->SetText(engine::Format("{0}/{1}", item->GetCost().GetCurrentAdCount(), item->GetCost().GetAdCost()));
      if (button) {
        // Handlers pile up on the button across renders and rebinds, so the old ones are cleared
        // first; otherwise one tap would also act on earlier items.
        button->onClick.Clear();
        button->onClick.Add([this, item] { UnlockShopItem(*item); });
      }
      SetTappable(true);
      break;
    }
    case State::UNLOCKED:
      ShowPicture(engine::Color::White());
      SetNameTag();
      if (engine::Image* bg = ItemBackgroundImage.Get()) bg->SetColor(UnlockColor);
      if (button) {
        button->onClick.Clear();
        button->onClick.Add([item] {
          Audio::Play(AudioType::Button);
          item->SelectItem(true, true);
        });
      }
      // ResetLook turned the button off, so a state with a tap has to turn it on again.
      SetTappable(true);
      break;
    case State::SELECTED:
      engine::Log::Info(engine::Format("[DEBUG] Before Load {0}", engine::EnumName(item->GetItemId())));
      ShowPicture(engine::Color::White());
      SetNameTag();
      if (engine::Image* bg = ItemBackgroundImage.Get()) bg->SetColor(UnlockColor);
      if (engine::Image* selected = SelectedImage.Get()) selected->gameObject()->SetActive(true);
      // Drawing the worn item's card also updates the showroom character, so a selection reaches
      // the showroom through the item's listener and this render.
      if (InventoryManager* inventory = InventoryManager::Instance.Get())
        ShowroomLocator::GetShowroom().OnShowroomCharacterUpdate(inventory->GetUserActiveGameState(), item->GetItemType());
      break;
  }
  // Kept for SetShopItemInteraction, which needs to know the state last drawn.
  ViewState = s;
}

// Two lifetimes are kept apart here: the interaction callbacks reach the card through a Ref and do
// nothing if it is gone, while the reward callback uses only the item, so the progress counts even
// if the card has been rebound.
void ShopItemController::UnlockShopItem(ItemSerializable& item) {
  Params params = InventoryUtility::GetItemSerializableParams(item, -1);
  Audio::Play(AudioType::Button);
  const engine::Ref<ShopItemController> self = this;
  const auto again = [self] {
    if (ShopItemController* card = self.Get()) card->SetShopItemInteraction(true);
  };
  ItemSerializable* tapped = &item;  // the item is the inventory's for the whole run
  Ads::ShowRewarded(
      RewardType::UnlockShopItem,
      [self] {
        if (ShopItemController* card = self.Get()) card->SetShopItemInteraction(false);
      },
      again, again, again,
      [tapped, params]() mutable {
        Cost& cost = tapped->GetCost();
        // The ad just watched is counted before the purchase is tried, so TryBuy runs with the new
        // count.
        cost.IncrementAddCount();
        const bool pet = tapped->GetItemType() == ItemType::PET;
        if (pet) {
          SendEvents(EventName::PET_WATCHED_REWARDED);
          SendEvents(EventName::PET_WATCHED_REWARDED_SHOP);
        }
        // Anything but COMPLETED means the item isn't bought yet; the collected events and the
        // transaction are sent only on completion.
        if (cost.TryBuy(true, cost.IsCostType(CostType::OTHERWITHAD)) == CostState::COMPLETED) {
          if (pet) {
            SendEvents(EventName::PET_COLLECTED_SHOP);
            SendEvents(EventName::PET_COLLECTED);
          }
          Transaction transaction(ResourceTypes::Gem);
          transaction.Type = TransactionType::rw_shop_item;
          transaction.ContentId = engine::EnumName(tapped->GetItemId());
          // The item was paid for with ads, so the gem transaction carries an amount of 0.
          transaction.TransactionAmount = 0;
          TransactionEventUtility::Event(transaction);
        }
        InventoryUtility::SetParamWatchedAd(params, cost.GetCurrentAdCount());
      },
      params);
}

void ShopItemController::SetShopItemInteraction(bool on) {
  SetTappable(on);
  // Only a card drawn as selected has a mark to hide and bring back; for other states the mark
  // stays off.
  if (ViewState == State::SELECTED)
    if (engine::Image* selected = SelectedImage.Get()) selected->gameObject()->SetActive(on);
}

void ShopItemController::SetRandomHighlightView(bool on) {
  if (engine::Image* highlight = RandomHighlightImage.Get()) highlight->gameObject()->SetActive(on);
  // The running scale tween is stopped first so that two of them don't pull the card to different
  // sizes. Switching on goes to 1.15 times the size, switching off back to 1.
  _randomUnlockSequence.Kill();
  _randomUnlockSequence = engine::Tweens::Scale(*transform(), on ? 1.15f : 1.0f, 0.05f);
}

}  // namespace pruxa
