/*
 * Keeps the heads-up counters and level labels in step with the game. While enabled it listens to
 * gem, ticket and level-failure events and passes each new amount to the matching counter; the
 * level flow separately decides which counters are visible. Start must have run before the
 * in-level gem texts can be cleared or multiplied, because it looks them up. The level name is
 * remembered, so a settings label bound later can be brought up to date. Most objects are optional
 * references and are tested before use.
 */
#include "game/ui/menu/TopBarUiController.h"

#include "engine/core/Transform.h"
#include "engine/text/Culture.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/TicketManager.h"
#include "game/core/VurnGameManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/gameplay/pet/PetOfferManager.h"
#include "game/modes/FashionLeagueManager.h"
#include "game/services/Audio.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/menu/MagnetUIController.h"
#include "game/ui/levelend/ProgressBarManager.h"
#include "game/ui/menu/SettingsUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {

void SetShown(const engine::Ref<TopBarResourceItem>& item, bool shown) {
  if (TopBarResourceItem* i = item.Get()) shown ? i->Show() : i->Hide();
}

// The text on a counter's first child.
engine::Text* AmountTextOf(const engine::Ref<TopBarResourceItem>& item) {
  TopBarResourceItem* i = item.Get();
  // A counter without children yields null, which the users of these texts check for.
  if (!i || i->transform()->ChildCount() == 0) return nullptr;
  return i->transform()->GetChild(0)->GetComponent<engine::Text>();
}

}  // namespace

void TopBarUiController::Awake() {
  UiController::Awake();
  ShowInstant();
  // The level box stays hidden until someone asks for it through SetLevelTextActivity.
  SetLevelTextActivity(false);
}

void TopBarUiController::OnEnable() {
  subscriptions_.Add(GemManager::OnGemChanged, this, &TopBarUiController::OnGemChanged);
  subscriptions_.Add(GemManager::OnPlayerGemCollected, this, &TopBarUiController::OnPlayerGemCollected);
  subscriptions_.Add(GemManager::OnPetGemCollected, this, &TopBarUiController::OnPetGemCollected);
  subscriptions_.Add(GemManager::OnInGameGemReset, this, &TopBarUiController::OnInGameGemReset);
  // One ticket event feeds two counters, the in-level one and the total, through separate
  // handlers.
  subscriptions_.Add(TicketManager::OnTicketChanged, this, &TopBarUiController::OnTicketChanged);
  subscriptions_.Add(TicketManager::OnTicketChanged, this, &TopBarUiController::OnTicketChangedTotal);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &TopBarUiController::OnLevelFail);
}

void TopBarUiController::OnDisable() {
  // Pairs with OnEnable, which adds everything anew; without the clearing, a bar disabled and
  // enabled again would handle each event twice.
  subscriptions_.Clear();
}

void TopBarUiController::Start() {
  // Events only report changes, so the starting amount is fetched here, without a bounce.
  if (TopBarResourceItem* total = TotalGemResource.Get()) total->SetAmount(GemManager::GetGemCount());
  // Kept for ClearInGameResources and the podium animations, which write these texts directly
  // instead of going through SetAmount.
  playergemamount_ = AmountTextOf(PlayerGemResource);
  petgemamount_ = AmountTextOf(PetGemResource);
  if (FashionLeagueManager::IsActive() && TicketManager::Instance) {
    int tickets = TicketManager::Instance->GetTicketCount();
    if (TicketResource) TicketResource->SetAmount(tickets);
    if (TotalTicketResource) TotalTicketResource->SetAmount(tickets);
  }
  if (engine::Button* button = SettingsButton.Get()) {
    button->onClick.Clear();
    button->onClick.Add(this, &TopBarUiController::OnSettingsButton);  // its own button: the list is replaced
  }
  if (engine::GameObject* notice = QualityNotif.Get()) notice->SetActive(false);
}

void TopBarUiController::OnGemChanged(int total) {
  if (TotalGemResource) TotalGemResource->UpdateTextWithBounce(total);
}
void TopBarUiController::OnPlayerGemCollected(int cache) {
  if (PlayerGemResource) PlayerGemResource->UpdateTextWithBounce(cache);
}
void TopBarUiController::OnPetGemCollected(int cache) {
  if (PetGemResource) PetGemResource->UpdateTextWithBounce(cache);
}
// The reset event brings its own amount, while a failed level always clears to 0.
void TopBarUiController::OnInGameGemReset(int amount) { ClearInGameResources(amount); }
void TopBarUiController::OnTicketChanged(int tickets) {
  if (TicketResource) TicketResource->UpdateTextWithBounce(tickets);
}
void TopBarUiController::OnTicketChangedTotal(int tickets) {
  if (TotalTicketResource) TotalTicketResource->UpdateTextWithBounce(tickets);
}
void TopBarUiController::OnLevelFail() { ClearInGameResources(0); }

void TopBarUiController::OnSettingsButton() {
  Audio::Play(AudioType::Button);
  if (auto* settings = UiLocator::GetUi<SettingsUiController>()) settings->Show();
}

void TopBarUiController::SetLevelTextActivity(bool isActive) {
  engine::Text* text = LevelText.Get();
  if (!text) return;
  // Switches the text's parent, so the box around the label disappears together with it.
  if (engine::Transform* box = text->transform()->Parent()) box->gameObject()->SetActive(isActive);
}

void TopBarUiController::BindSettingsLevelText(engine::Text* text, engine::RectTransform* box) {
  SettingsLevelText = text;
  SettingsLevelTextRect = box;
  // Replays the remembered name. If it is empty, SetLevelText works out the current level number
  // instead, so the new label is filled either way.
  SetLevelText(levelName_);
}

void TopBarUiController::SetLevelText(const std::string& challengeText) {
  levelName_ = challengeText;
  // Before the settings screen binds its label, the second reference is empty and is skipped.
  for (const engine::Ref<engine::Text>& ref : {LevelText, SettingsLevelText}) {
    engine::Text* text = ref.Get();
    if (!text) continue;
    if (challengeText.empty()) {
      // The shown level is one above GetLevel(): 4 is displayed as 5. Without a GameManager the
      // label shows 1.
      int level = GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 1;
      LocalizationHelper::SetTextWithParams(*text, "LEVEL", std::to_string(level), "i", true);
    } else {
      LocalizationHelper::SetTerm(*text, engine::Culture::ToUpperInvariant(challengeText));
    }
  }
  // The boxes are resized a frame later, once the new texts are in place.
  StartUpdateLevelTextSize(0);
}

void TopBarUiController::StartUpdateLevelTextSize(float delay) { StartRoutine(UpdateLevelTextSize(delay)); }

// Takes the measurement only after the wait, so it fits whatever text the labels hold by then,
// even if it was changed again meanwhile.
engine::Routine TopBarUiController::UpdateLevelTextSize(float delay) {
  if (delay <= 0)
    co_await engine::Wait::Frame();
  else
    co_await engine::Wait::Seconds(delay);
  const std::pair<engine::Ref<engine::Text>, engine::Ref<engine::RectTransform>> boxes[] = {
      {LevelText, LevelTextRect}, {SettingsLevelText, SettingsLevelTextRect}};
  // Only the width follows the text: a preferred width of 120 with the default SizeOffset of 65
  // gives 185, and the height is kept. A label without its box, or a box without its label, is
  // left alone.
  for (const auto& [text, box] : boxes)
    if (text && box) box->SetSizeDelta({text->PreferredWidth() + SizeOffset, box->SizeDelta().y});
}

void TopBarUiController::SetTotalResources(bool isInGame) {
  GameManager* game = GameManager::Instance.Get();
  bool challenge = game && game->IsChallengeLevel();
  // Totals belong outside levels and never show for a challenge level. The ticket total further
  // needs an active league and a level that is not a fashion week one.
  bool gems = !challenge && !isInGame;
  SetShown(TotalGemResource, gems);
  SetShown(TotalTicketResource,
       gems && FashionLeagueManager::IsActive() && !(game && game->IsFashionWeekLevel()));
}

void TopBarUiController::SetInGameResources(bool isInGame) {
  GameManager* game = GameManager::Instance.Get();
  if (game && game->IsChallengeLevel()) {
    SetShown(PlayerGemResource, false);
    SetShown(PetGemResource, false);
    SetShown(TicketResource, false);
    return;
  }
  if (isInGame) {
    SetShown(PlayerGemResource, true);
    PetOfferManager* petOffers = PetOfferManager::Instance.Get();
    // The pet counter shows for a selected pet, or on a level that offers one. The offer is asked
    // for the index plus one, so index 6 asks about level 7.
    SetShown(PetGemResource, InventoryUtility::IsPetSelected() ||
                                 (petOffers && game && petOffers->IsPetOfferLevel(game->GetLevelIndex() + 1)));
    SetShown(TicketResource, FashionLeagueManager::IsActive() && !(game && game->IsFashionWeekLevel()));
  } else {
    SetShown(PlayerGemResource, false);
    SetShown(PetGemResource, false);
    SetShown(TicketResource, false);
  }
  SetRightPadding(isInGame);
}

void TopBarUiController::SetRightPadding(bool inGame) {
  engine::HorizontalLayoutGroup* layout = horizontalLayoutGroup.Get();
  if (!layout) return;
  engine::RectPadding padding = layout->Padding();
  padding.right = inGame ? padding.right + RightPaddingOffset : defaultRightPadding_;
  layout->SetPadding(padding);
}

void TopBarUiController::HideInGameResources() {
  SetShown(PlayerGemResource, false);
  SetShown(PetGemResource, false);
  SetShown(TicketResource, false);
  // In endless mode the totals return as soon as the in-level counters go; in other modes the
  // caller has to bring them back.
  if (GameManager::Instance && GameManager::Instance->IsEndlessMode()) ShowTotalResources();
}

void TopBarUiController::ShowTotalResources() {
  SetShown(TotalGemResource, true);
  // Unlike SetTotalResources, this does not look at the kind of level, so the gem total shows even
  // on a challenge level.
  SetShown(TotalTicketResource, FashionLeagueManager::IsActive());
  SetShown(PlayerGemResource, false);
  SetShown(PetGemResource, false);
  SetShown(TicketResource, false);
  SetRightPadding(false);
}

// Touches only the player and pet gem numbers; the in-level ticket counter keeps its amount.
void TopBarUiController::ClearInGameResources(int amount) {
  for (const engine::Ref<engine::Text>& text : {playergemamount_, petgemamount_})
    if (text) text->SetText(std::to_string(amount));
}

void TopBarUiController::InGameGemAnim(TopBarResourceItem* item, engine::Text* text, int amount) {
  // Written before the item check, so the number is right even when there is nothing to bounce.
  if (text) text->SetText(std::to_string(amount));
  if (!item) return;
  seq_.Kill();
  engine::Transform& t = *item->transform();
  seq_ = engine::Tweens::NewSequence();
  seq_.Append(engine::Tweens::Scale(t, 1.1f, 0.05f).SetEase(engine::Ease::OutSine))
      .Append(engine::Tweens::Scale(t, 1.0f, 0.05f).SetEase(engine::Ease::InSine));
  seq_.SetTarget(t);
}

void TopBarUiController::InGamePlayerGemAnim(int mult) {
  playerMultiplier = mult;
  // The amount is the cached in-level count times the multiplier: 40 gems at 3 show 120. The cache
  // itself is only read, so the next multiplier starts from 40 again.
  InGameGemAnim(PlayerGemResource.Get(), playergemamount_.Get(), mult * GemManager::GetPlayerGemCacheCount());
}

void TopBarUiController::InGamePetGemAnim(int mult) {
  petMultiplier = mult;
  InGameGemAnim(PetGemResource.Get(), petgemamount_.Get(), mult * GemManager::GetPetGemCacheCount());
}

void TopBarUiController::SetTicketActivity(bool isActive) {
  // Without an active league the call does nothing, not even for false.
  if (FashionLeagueManager::IsActive()) SetShown(TotalTicketResource, isActive);
}

void TopBarUiController::SetMagnet(bool isActive) {
  engine::GameObject* magnet = magnetUI.Get();
  if (!magnet) return;
  // A magnet with its own controller decides how it appears and goes; a plain object is just
  // switched on or off.
  if (auto* ui = magnet->GetComponent<MagnetUIController>())
    isActive ? ui->Show() : ui->Hide();
  else
    magnet->SetActive(isActive);
}

void TopBarUiController::SetQualityNotif() {
  engine::GameObject* notice = QualityNotif.Get();
  // The notice takes the progress bar's place while it shows.
  if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) bar->SetProgressBarSlots(false);
  if (notice) notice->SetActive(true);
  // Drops the timer of an earlier notice, which would otherwise hide this one early. Called again
  // after 0.6 s, the notice stays for a full second from the second call.
  qualityTween_.Kill();
  // The callback runs a second later, so it holds a reference it can test rather than the raw
  // pointer, and it looks up the progress bar again for the same reason.
  engine::Ref<engine::GameObject> ref = notice;
  qualityTween_ = engine::Tweens::DelayedCall(
                      1.0f,
                      [ref] {
                        if (engine::GameObject* n = ref.Get()) n->SetActive(false);
                        if (ProgressBarManager* bar = ProgressBarManager::Instance.Get()) bar->SetProgressBarSlots(true);
                      },
                      true)
                      .SetTarget(*this);
}

void TopBarUiController::SetBackgroundAlpha(float amount) {
  for (const engine::Ref<engine::Image>& ref : BackgroundImageList)
    if (engine::Image* image = ref.Get()) {
      // Only the alpha is replaced, so each background keeps its own tint.
      engine::Color c = image->color();
      c.a = amount;
      image->SetColor(c);
    }
}

engine::Transform* TopBarUiController::GetGemTransform() const {
  TopBarResourceItem* item = TotalGemResource.Get();
  // Child 0 of a counter is where the in-level counters keep their amount text; this returns child
  // 1, or null when there are fewer than two, so callers must check.
  return item && item->transform()->ChildCount() > 1 ? item->transform()->GetChild(1) : nullptr;
}

engine::Transform* TopBarUiController::GetTicketPos() const {
  TopBarResourceItem* item = TotalTicketResource.Get();
  return item && item->transform()->ChildCount() > 1 ? item->transform()->GetChild(1) : nullptr;
}

}  // namespace pruxa
