/*
 * Dresses the bar under the shop grid for one page and handles its buy and watch-ad buttons. Each
 * set-up stores the data and callbacks first, because the layouts and the press handlers read
 * them, then picks a layout; the buy layout is what remains when no flag is set. Every layout
 * begins by hiding the panels, so one from the previous page does not stay up. A buy press only
 * calls back to the owner, while a watch-ad press asks for the ad and pays the gems itself.
 */
#include "game/shop/screen/ShopButtonBarController.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/core/GemManager.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/economy/DSManager.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"
#include "game/services/TapticVurn.h"
#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

std::vector<engine::Text*> Texts(engine::Button* button) {
  return button ? button->gameObject()->GetComponentsInChildren<engine::Text>(true) : std::vector<engine::Text*>{};
}

// A literal label, kept over any term its text had.
void Literal(engine::Text& text, const std::string& literal) {
  LocalizationHelper::SetText(text, literal);
  text.SetText(literal);
}

}  // namespace

void ShopButtonBarController::Initialize(const ShopButtonBarData& data, Action onBuyButton, Action onWatchAdButton) {
  _shopButtonBarData = data;
  _onBuyButton = std::move(onBuyButton);
  _onWatchAddButton = std::move(onWatchAdButton);
  // Flags can be set together, so the order decides: a special section whose page is fully owned
  // has IsSpecial and IsMax, and shows the special panel.
  if (data.IsSpecial)
    HandleSpecialBar();
  else if (data.IsRewarded)
    HandleRewardedBar();
  else if (data.IsPet)
    HandlePetBar();
  else if (data.IsMax)
    HandleMaxBar();
  else
    HandleBar();
}

void ShopButtonBarController::SetInteraction(bool on) {
  for (engine::Button* button : {BuyButton.Get(), WatchAdButton.Get(), MaxLevelButton.Get()})
    if (button) button->SetInteractable(on);
}

void ShopButtonBarController::ResetBar() {
  for (const auto* panel :
       {&SpecialInfoHolder, &RewardedInfoHolder, &PetInfoHolder, &OtherInfoHolderOne, &OtherInfoHolderTwo})
    SetShown(*panel, false);
  if (engine::Button* max = MaxLevelButton.Get()) max->gameObject()->SetActive(false);
  SetShown(ButtonHolder, false);
}

void ShopButtonBarController::ShowPanel(engine::GameObject* panel) {
  ResetBar();
  if (panel) panel->SetActive(true);
}

void ShopButtonBarController::HandleSpecialBar() { ShowPanel(SpecialInfoHolder.Get()); }
void ShopButtonBarController::HandleRewardedBar() { ShowPanel(RewardedInfoHolder.Get()); }
void ShopButtonBarController::HandlePetBar() { ShowPanel(PetInfoHolder.Get()); }

void ShopButtonBarController::HandleMaxBar() {
  ResetBar();
  if (engine::Button* max = MaxLevelButton.Get()) {
    max->gameObject()->SetActive(true);
    max->SetInteractable(false);
  }
  SetShown(ButtonHolder, true);
  InitializeWatchAdButton();
}

void ShopButtonBarController::HandleBar() {
  ResetBar();
  SetShown(ButtonHolder, true);
  InitializeBuyButton();
  InitializeWatchAdButton();
}

void ShopButtonBarController::InitializeBuyButton() {
  engine::Button* button = BuyButton.Get();
  if (!button) return;
  const std::vector<engine::Text*> texts = Texts(button);
  // Child order decides the roles: the first text takes the price, the second the label term.
  if (!texts.empty())
    Literal(*texts[0], engine::Format("{0} {1}", DIAMOND_ICON, _shopButtonBarData.BuyButtonCost));
  if (texts.size() > 1) LocalizationHelper::SetTerm(*texts[1], _shopButtonBarData.BuyButtonText);
  // The same button is set up again for each page; without the clear, one press would call the
  // handlers of earlier set-ups too.
  button->onClick.Clear();
  const engine::Ref<ShopButtonBarController> self = this;
  button->onClick.Add([self] {
    Audio::Play(AudioType::Button);
    TapticVurn::Light();
    if (ShopButtonBarController* bar = self.Get(); bar && bar->_onBuyButton) bar->_onBuyButton();
  });
}

void ShopButtonBarController::InitializeWatchAdButton() {
  engine::Button* button = WatchAdButton.Get();
  if (!button) return;
  const std::vector<engine::Text*> texts = Texts(button);
  // Despite its name, WatchAdButtonCost is what the player earns: a value of 50 is shown with a
  // plus sign and adds 50 gems.
  if (!texts.empty())
    Literal(*texts[0], engine::Format("+{0} {1}", DIAMOND_ICON, _shopButtonBarData.WatchAdButtonCost));
  DSManager::GetInstance().SendDsEvent("ShopButtonBarController", "");
  button->onClick.Clear();
  const engine::Ref<ShopButtonBarController> self = this;
  button->onClick.Add([self] {
    Audio::Play(AudioType::Button);
    TapticVurn::Light();
    ShopButtonBarController* bar = self.Get();
    if (!bar) return;
    // Copied at the press, so a bar rebuilt while the ad runs does not change the payout.
    const int amount = bar->_shopButtonBarData.WatchAdButtonCost;
    const auto interaction = [self](bool on) {
      if (ShopButtonBarController* b = self.Get()) b->SetInteraction(on);
    };
    // The first callback locks the bar, the second unlocks it, and the third pays and unlocks it.
    // The payout does not depend on the bar still existing, as only the interaction switch goes
    // through the Ref.
    const bool asked = Ads::ShowRewarded(
        RewardType::ShopGemClaim, [interaction] { interaction(false); }, [interaction] { interaction(true); },
        [interaction, amount] {
          GemManager::AddGem(amount, 0);
          interaction(true);
          Transaction transaction(ResourceTypes::Gem);
          transaction.Type = TransactionType::rw_shop_gem;
          transaction.TransactionAmount = amount;
          TransactionEventUtility::Event(transaction);
        },
        std::nullopt);
    if (!asked) interaction(true);  // no ad façade in the scene: nothing ran, the buttons stay usable
    // Runs right after the request, whether or not an ad was started, so it is no sign of a
    // reward.
    if (ShopButtonBarController* again = self.Get(); again && again->_onWatchAddButton) again->_onWatchAddButton();
  });
}

}  // namespace pruxa
