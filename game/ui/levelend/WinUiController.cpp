/*
 * Drives the win screen from opening to pay-out. The named variants choose what is visible and
 * hand over to Open, which stores the finish action and lets the decorator lay out the screen;
 * OnDecorated then wires the buttons, starts the needle and arms the lose-it delay. Update reads
 * the needle while reading_ is set and counts the timers down. Both exits set closing_ before they
 * pay, so one opening pays once, and both end in Finish, which hides the screen and sends the
 * stored action through OnCompletion.
 */
#include "game/ui/levelend/WinUiController.h"

#include "engine/assets/Resources.h"
#include "game/modes/fashionweek/MagazineCoverManager.h"

#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/services/Ads.h"
#include "game/services/AdUtility.h"
#include "game/economy/InventoryManager.h"
#include "game/services/Audio.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "game/ui/offers/JewelOfferUIController.h"
#include "game/ui/base/ResultTextHelper.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/offers/UnlockUiController.h"

namespace pruxa {

namespace {

void StopWinSounds() {
  for (AudioType type : {AudioType::FashionWeek, AudioType::LevelWin, AudioType::PodiumClap})
    Audio::Stop(type);
}

void Report(TransactionType type, int gems) {
  Transaction transaction(ResourceTypes::Gem);
  transaction.Type = type;
  transaction.TransactionAmount = gems;
  TransactionEventUtility::Event(transaction);
}

void SetShown(engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

// Works in double so that large gem counts keep their exact value, and drops the fraction: 25 gems
// at 1.5 give 37.5 and pay 37. At 0.5 the result is 12, which is below 25, so 25 is paid. A NaN
// multiplier fails the comparison too and pays the plain gems.
int WinUiController::ClaimAmount(int gems, float multiplier) {
  const double paid = std::trunc(static_cast<double>(gems) * multiplier);
  return paid > gems ? static_cast<int>(paid) : gems;
}

void WinUiController::Show(Action onFinish, int mult, int gems, float currentProgression, float targetProgression) {
  multiplier = mult;
  progression = currentProgression;
  progressionTarget = targetProgression;
  if (ClaimButton) ClaimButton->gameObject()->SetActive(true);
  SetShown(MultiplierBar, true);
  SetShown(MagazineCover, false);
  Audio::Play(AudioType::LevelWin);
  if (ProgressFill) ProgressFill->SetFillAmount(currentProgression);
  if (PraiseText) PraiseText->SetText(ResultTextHelper::GetStyleText(mult));
  SetCompletePercentage(targetProgression);
  loseItDelay = 2;
  engine::Ref<engine::Image> fill = ProgressFill;
  // The unlock text shows the target at once, while the fill waits at the current value and runs
  // to the target only after the screen is shown. The Ref is captured so that an image gone by
  // then is skipped.
  Open("Show", gems, std::move(onFinish), true, [fill, targetProgression] {
    if (engine::Image* image = fill.Get()) engine::Tweens::FillAmount(*image, targetProgression, 0.5f);
  });
}

void WinUiController::ShowWithoutProgression(int gems, Action onFinish) {
  loseItDelay = 2;
  SetShown(MultiplierBar, true);
  if (ClaimButton) ClaimButton->gameObject()->SetActive(true);
  SetShown(MagazineCover, false);
  if (PraiseText)
    PraiseText->SetText(ResultTextHelper::GetStyleText(engine::Random::Range(1, 6)));
  Open("ShowWithoutProgression", gems, std::move(onFinish), false);
}

void WinUiController::ShowWithMagazineCover(int gems, const std::string& photo, const std::string& cityName,
                                            Action onFinish) {
  background = photo;
  city = cityName;
  if (ClaimButton) ClaimButton->gameObject()->SetActive(false);
  SetShown(MultiplierBar, false);
  if (PraiseText) PraiseText->gameObject()->SetActive(false);
  SetShown(MagazineCover, true);
  if (CoverManager)
    CoverManager->OnPicture(photo.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(photo), cityName);
  loseItDelay = 4;
  // The claim button and the bar, hidden above, come in after two seconds, two seconds before the
  // lose-it button can appear.
  claimBarTimer_ = 2;
  Open("ShowWithMagazineCover", gems, std::move(onFinish), false);
}

void WinUiController::Open(const char* kind, int gems, Action onFinish, bool withProgression, Action onShown) {
  variant = kind;
  amount = gems;
  finish = std::move(onFinish);
  closing_ = false;
  finishTimer_ = -1;
  // Both timers are off until OnDecorated arms them, so a value left from an earlier opening
  // cannot show a button or finish the screen during the layout step.
  nextTimer_ = -1;
  if (PraiseText && std::string(kind) != "ShowWithMagazineCover") PraiseText->gameObject()->SetActive(true);
  SetShown(ProgressGroup, withProgression);
  // The decorator picks the layout; the buttons and the needle start when it is done (at once for the standard one).
  engine::Ref<WinUiController> self = this;
  decorator_.OnShow(
      GetCanvasGroup(),
      [self, onShown = std::move(onShown)]() mutable {
        if (WinUiController* win = self.Get()) win->OnDecorated(std::move(onShown));
      },
      ProductionComponents.Get(), V2SimplifiedComponents.Get(), variant == "ShowWithMagazineCover");
}

void WinUiController::OnDecorated(Action onShown) {
  if (ClaimButton) {
    // The screen can be opened again, so old listeners go first; otherwise one press would call
    // the handler once per opening.
    ClaimButton->onClick.Clear();
    ClaimButton->onClick.Add([this] { OnClaim(); });
    ClaimButton->SetInteractable(true);
  }
  if (NextButton) {
    NextButton->onClick.Clear();
    NextButton->onClick.Add([this] { OnLoseIt(); });
    NextButton->SetInteractable(true);
    NextButton->gameObject()->SetActive(false);
  }
  if (MiniGame) MiniGame->IndicatorPlay();
  StartReading();
  if (NextClaimText)
    NextClaimText->SetText(engine::Localization::Translate("GET") + " " + kGemSprite + "+" + std::to_string(amount));
  // Set after StartReading, whose direct Update call would otherwise take a frame off the delay.
  nextTimer_ = loseItDelay;
  if (onShown)
    UiController::Show(std::move(onShown));
  else
    UiController::Show();
}

void WinUiController::StartReading() {
  reading_ = true;
  // Updating at once puts the multiplier and claim texts in place without waiting for the next
  // frame. A timer that is already running loses one frame's time here as well.
  Update();
}

void WinUiController::SetCompletePercentage(float p) {
  // An exact half goes to the even side: 0.125 gives 12.5 and shows 12%, while 0.375 gives 37.5
  // and shows 38%.
  const double percent = std::nearbyint(static_cast<double>(p) * 100.0);  // the default mode rounds half to even
  if (UnlockText)
    UnlockText->SetText(percent >= 100 ? engine::Localization::Translate("ITEM UNLOCKED")
                                       : std::to_string(static_cast<int>(percent)) + "% " +
                                             engine::Localization::Translate("UNLOCKED"));
  if (NextButton) NextButton->gameObject()->SetActive(false);
}

void WinUiController::Update() {
  const float dt = engine::Time::DeltaTime();
  if (reading_ && MiniGame) {
    currentMultiplier_ = MiniGame->GetMultiplier();
    if (MultiplierText) MultiplierText->SetText(WinUiMultiplierManager::FormatMultiplier(currentMultiplier_));
    if (ClaimText)
      ClaimText->SetText(std::string(kSmallGemSprite) + " +" + std::to_string(ClaimAmount(amount, currentMultiplier_)));
  }
  // A negative timer is off. The step that takes it below zero fires the action, and the leftover
  // negative value keeps it from firing again; the two timers below work the same way.
  if (claimBarTimer_ >= 0 && (claimBarTimer_ -= dt) < 0) {
    if (ClaimButton) ClaimButton->gameObject()->SetActive(true);
    SetShown(MultiplierBar, true);
  }
  if (nextTimer_ >= 0 && (nextTimer_ -= dt) < 0 && NextButton && !closing_) NextButton->gameObject()->SetActive(true);
  // Unscaled time lets the screen close even when the game's time scale is zero.
  if (finishTimer_ >= 0 && (finishTimer_ -= engine::Time::UnscaledDeltaTime()) < 0) Finish();
}

void WinUiController::OnLoseIt() {
  if (closing_) return;
  closing_ = true;
  if (MiniGame) MiniGame->IndicatorPause();
  // The interstitial is requested here only when the remote flag is off; the pay-out below does
  // not wait for it.
  if (!RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::INTERSTITIAL_BEFORE_LEVEL_COMPLETE_UI, false,
                                                           true))
    AdUtility::DisplayInterstitial();
  Audio::Play(AudioType::Button);
  StopWinSounds();
  GemManager::AddGem(amount, 0);
  Report(TransactionType::ig_gem_lose_it, amount);
  Finish();
}

void WinUiController::OnClaim() {
  if (closing_) return;
  // Stopping the reading freezes currentMultiplier_ at the value of the press. The ad's success
  // callback pays by that stored value, so the amount matches the text the player last saw.
  reading_ = false;
  if (MiniGame) MiniGame->IndicatorPause();
  SetButtonInteractable(false);
  Audio::Play(AudioType::Button);
  StopWinSounds();
  const engine::Ref<WinUiController> self = this;
  auto start = [this, self] { if (self) SetButtonInteractable(false); };
  // Shared by the three callbacks that are not a success and by a refused request. It gives back
  // both buttons and restarts the needle, so the next claim reads a new multiplier.
  auto retry = [this, self] {
    if (!self) return;  // the screen went away while the ad ran
    // After a success the screen is on its way out, and a late call here must not revive the
    // buttons.
    if (closing_) return;
    SetButtonInteractable(true);
    if (MiniGame) MiniGame->IndicatorPlay();
    StartReading();
  };
  auto success = [this, self] {
    if (!self) return;  // the screen went away while the ad ran
    if (closing_) return;
    // Set only on success: a claim whose ad fails leaves both exits open for another try.
    closing_ = true;
    const int paid = ClaimAmount(amount, currentMultiplier_);
    GemManager::AddGem(paid, 0);
    Report(TransactionType::level_end_mini_game, paid);
    // Update counts this half second and then calls Finish, so the screen stays up briefly after
    // the gems are added.
    finishTimer_ = 0.5f;
  };
  if (!Ads::ShowRewarded(RewardType::LevelEndMiniGame, start, retry, retry, retry, success)) retry();
}

void WinUiController::SetButtonInteractable(bool state) {
  for (engine::Button* button : {ClaimButton.Get(), NextButton.Get()})
    if (button) button->SetInteractable(state);
}

void WinUiController::Finish() {
  finishTimer_ = -1;
  nextTimer_ = -1;
  reading_ = false;
  Hide();
  // The action is moved out before it runs, so a further Finish call finds it empty and starts no
  // second chain. Hiding comes first, so a bonus offer opens after this screen has been told to
  // close.
  if (Action done = std::exchange(finish, nullptr)) OnCompletion(std::move(done));
}

namespace {

// A missing inventory or an unknown item counts as not locked, so its offer is passed over.
bool IsLocked(ItemId id) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ItemSerializable* item = inventory ? inventory->GetItem(id) : nullptr;
  return item && item->IsItemLocked();
}

// A bonus step whose screen is missing is skipped with an error, so the finish action still runs.
template <class T, class Open>
void OfferOrSkip(const UiController::Action& skip, Open open) {
  // When the screen exists, skip is not called here; the open call has to hand the continuation to
  // the screen's Show.
  if (T* screen = UiLocator::GetUi<T>()) {
    open(*screen);
    return;
  }
  engine::Log::Error(std::string(T::StaticTypeName()) + " not found; the bonus chain goes on without it");
  skip();
}

}  // namespace

// Outside a direct-sales bonus level the finish action runs right away. On one, the locked items
// are offered in turn, LizWitch, then LizWitchShoe, then WitchHat, each screen receiving the next
// step as its callback, and the finish action comes last.
void WinUiController::OnCompletion(Action done) {
  GameManager* game = GameManager::Instance.Get();
  if (!game || !game->IsDirectSalesBonusLevel()) {
    done();
    return;
  }
  isHeelOffered_ = false;
  engine::Ref<WinUiController> self = this;
  Action next = [self, done] {
    if (WinUiController* win = self.Get()) win->OnNext(done);
  };
  if (!IsLocked(ItemId::LizWitch)) return next();
  OfferOrSkip<UnlockUiController>(next, [&](UnlockUiController& s) { s.Show(ItemId::LizWitch, next, true); });
}

void WinUiController::OnNext(const Action& done) {
  if (IsLocked(ItemId::LizWitchShoe) && !isHeelOffered_) {
    // OnNext runs again after this offer, and the shoe may still be locked if it was not taken.
    // The flag sends that second pass on to the hat instead of offering the shoe forever.
    isHeelOffered_ = true;
    engine::Ref<WinUiController> self = this;
    Action again = [self, done] {
      if (WinUiController* win = self.Get()) win->OnNext(done);
    };
    OfferOrSkip<CollectableOfferUiController>(
        again, [&](CollectableOfferUiController& s) { s.Show(ItemId::LizWitchShoe, again, true); });
    return;
  }
  if (IsLocked(ItemId::WitchHat)) {
    OfferOrSkip<JewelOfferUIController>(done, [&](JewelOfferUIController& s) { s.Show(ItemId::WitchHat, done, true); });
    return;
  }
  done();
}

void WinUiController::Hide() {
  decorator_.OnHide();
  reading_ = false;
  SetShown(MultiplierBar, false);
  UiController::Hide();
}

}  // namespace pruxa
