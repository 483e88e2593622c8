/*
 * Turns the active page's record into one button state and carries out the press. SetData drops
 * the previous listener, then picks the look, the label and a new listener from the record's
 * state. The listeners that play end in StartChallenge, at once, after gems were taken or after a
 * rewarded video. On each of these ways OnPressButton disables the button first, and it stays so
 * until SetData runs again or the video gives it back.
 */
#include "game/modes/challenge/ChallengeActionButton.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/text/Format.h"
#include "engine/text/Str.h"
#include "game/core/GameManager.h"
#include "game/core/GemManager.h"
#include "game/core/Params.h"
#include "game/core/Quilm.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/challenge/ChallengeSprites.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/popups/HoveringTextCanvasController.h"

namespace pruxa {

namespace {

// Rich-text tag that draws the gem picture inside a label, so it can be joined to plain strings.
constexpr const char* kGem = "<sprite=\"Gem\" index=0>";

// The level index counts from 0, so index 4 gives 5; without a game manager the answer is 1.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 1; }

void Toast(const std::string& text) {
  if (auto* toast = UiLocator::GetUi<HoveringTextCanvasController>()) toast->PlayAnimation(text);
}

// The term's text in the current language; the term itself where it has none.
std::string Translation(const char* term) {
  std::optional<std::string> text = engine::Localization::GetTranslation(term);
  return text && !text->empty() ? *text : std::string(term);
}

// UnlockLevel is an index from 0 while the player reads levels from 1: UnlockLevel 11 is shown as
// 12.
std::string UnlockAt(const CustomEventProgress& record) {
  return engine::Str::Replace(Translation("UNLOCK AT LEVEL"), "{[i]}", std::to_string(record.UnlockLevel + 1));
}

}  // namespace

void ChallengeActionButton::Look(const char* sprite, engine::Color fallback) {
  if (ButtonImage) ChallengeSprites::Apply(*ButtonImage, sprite, fallback);
}

void ChallengeActionButton::SetData(const ChallengePageData& pageData, int level) {
  engine::Button* button = Button.Get();
  // Shared, so a press after the list was rebuilt still names a live record.
  std::shared_ptr<CustomEventProgress> record = pageData.ChallengeConfig;
  if (!button) return;
  button->gameObject()->SetActive(true);
  // SetData runs again for each newly active page; without the clear, listeners would pile up and
  // one press would also start the challenges of earlier pages.
  button->onClick.Clear();
  // An earlier press may have left the button disabled.
  button->SetInteractable(true);
  // Without a record type_ keeps its old value, so HasType has to be asked before Type.
  hasType_ = record != nullptr;
  if (!record) {
    button->gameObject()->SetActive(false);
    return;
  }
  auto& remote = RemoteConfigUtility::GetInstance();
  const auto* challenge = dynamic_cast<const ChallengeProgress*>(record.get());
  // A record that is not a ChallengeProgress costs 0 gems.
  const int cost = challenge ? challenge->Cost : 0;
  const std::string costLabel = engine::Format("\n<size=50>{0}{1}</size>", kGem, cost);
  switch (record->State) {
    case CustomEventState::NotStarted: {
      // `level` is the index + 1, so the challenge opens on reaching its level: UnlockLevel 5 is
      // locked at index 4 (5 >= 5) and open at index 5 (5 >= 6 fails).
      if (record->UnlockLevel >= level) {
        Look("GrayButtonSprite", {0.6f, 0.58f, 0.64f, 1});
        if (LockedText) LockedText->SetText(UnlockAt(*record));
        SetButtonText(ButtonType::Locked);
        button->onClick.Add([record] {
          Audio::Play(AudioType::Button);
          Toast(UnlockAt(*record));
        });
        break;
      }
      const bool withAd = remote.GetRemoteWithKey(RemoteKey::CHALLENGE_ENTRY_WITH_AD, false, true);
      // Entry by video takes the place of the gem price: neither the cost nor the balance is
      // looked at.
      if (withAd) {
        Look("OrangeButtonSprite", {0.98f, 0.6f, 0.2f, 1});
        if (PlayText) PlayText->SetText(Translation("PLAY"));
        SetButtonText(ButtonType::PlayWithAdd);
        button->onClick.Add([this, record] { PlayWithAd(record, RewardType::ChallengeEntry); });
        break;
      }
      if (PlayText) PlayText->SetText(Translation("PLAY") + costLabel);
      SetButtonText(ButtonType::Play);
      // The balance is read as the button is set: nothing spends gems while the list is open.
      if (GemManager::GetGemCount() >= cost) {
        Look("OrangeButtonSprite", {0.98f, 0.6f, 0.2f, 1});
        button->onClick.Add([this, record, cost] { PlayWithGems(record, cost); });
      } else {
        Look("GrayButtonSprite", {0.6f, 0.58f, 0.64f, 1});
        button->onClick.Add([] {
          Audio::Play(AudioType::Button);
          Toast(Translation("YOU NEED MORE") + " " + kGem);
        });
      }
      break;
    }
    case CustomEventState::Failed:
      Look("RedButtonSprite", {0.88f, 0.22f, 0.25f, 1});
      SetButtonText(ButtonType::Replay);
      // A replay is paid with a video whatever the entry cost was. Its event is sent here, since
      // PlayWithAd sends one for entries only.
      button->onClick.Add([this, record] {
        Params p = Params::New().Set("offer_level", record->UnlockLevel);
        Quilm::Event("challenge_fail_play_again", LevelPlusOne(), &p);
        PlayWithAd(record, RewardType::ChallengeReplay);
      });
      break;
    case CustomEventState::Completed:
      // With replays of won challenges switched off the button goes away, and HasType answers
      // false although there is a record.
      if (!remote.GetRemoteWithKey(RemoteKey::CHALLENGE_PLAY_AGAIN_ENABLED, false, false)) {
        button->gameObject()->SetActive(false);
        hasType_ = false;
        break;
      }
      Look("GreenButtonSprite", {0.22f, 0.75f, 0.42f, 1});
      SetButtonText(ButtonType::PlayAgain);
      // Playing a won challenge again takes neither gems nor a video.
      button->onClick.Add([this, record] {
        Quilm::Event("challenge_success_play_again", record->UnlockLevel);
        OnPressButton();
        StartChallenge(record);
      });
      break;
  }
}

// Hides the five labels, then shows the one for `type`. The array has its own order, not the
// enum's: Replay has value 2 but sits at index 0. A label that is not set is a null entry and is
// skipped.
void ChallengeActionButton::SetButtonText(ButtonType type) {
  type_ = type;
  engine::GameObject* labels[] = {ReplayGroup.Get(), PlayAgainText ? PlayAgainText->gameObject() : nullptr,
                                  PlayText ? PlayText->gameObject() : nullptr,
                                  LockedText ? LockedText->gameObject() : nullptr, AdText ? AdText->gameObject() : nullptr};
  for (engine::GameObject* go : labels)
    if (go) go->SetActive(false);
  engine::GameObject* shown = nullptr;
  switch (type) {
    case ButtonType::Replay: shown = labels[0]; break;
    case ButtonType::PlayAgain: shown = labels[1]; break;
    case ButtonType::Play: shown = labels[2]; break;
    case ButtonType::Locked: shown = labels[3]; break;
    case ButtonType::PlayWithAdd: shown = labels[4]; break;
  }
  if (shown) shown->SetActive(true);
}

void ChallengeActionButton::SetButtonInteractable(bool state) {
  if (Button) Button->SetInteractable(state);
}

// Disabling comes before any payment or start, so a quick second tap can't pay or start twice.
void ChallengeActionButton::OnPressButton() {
  Audio::Play(AudioType::Button);
  SetButtonInteractable(false);
}

void ChallengeActionButton::StartChallenge(const std::shared_ptr<CustomEventProgress>& record) {
  // The level is set up before the callback runs, because the callback hides the list.
  if (GameManager::Instance) GameManager::Instance->InitializeLevel(record.get(), false, false);
  if (onChallengeStarted) onChallengeStarted();
}

// The balance is not checked again here; SetData attaches this way only when the gems suffice. The
// spend goes out as a negative number both times: cost 50 adds -50 gems and records a transaction
// of -50.
void ChallengeActionButton::PlayWithGems(const std::shared_ptr<CustomEventProgress>& record, int cost) {
  Params p = Params::New().Set("Offer_Level", record->UnlockLevel);
  Quilm::Event("challenge_play", LevelPlusOne(), &p);
  OnPressButton();
  GemManager::AddGem(-cost, 0);
  Transaction transaction(ResourceTypes::Gem);
  transaction.Type = TransactionType::ig_challenge_enter;
  transaction.TransactionAmount = -cost;
  TransactionEventUtility::Event(transaction);
  StartChallenge(record);
}

void ChallengeActionButton::PlayWithAd(const std::shared_ptr<CustomEventProgress>& record, RewardType rewardType) {
  if (rewardType == RewardType::ChallengeEntry) Quilm::Event("challenge_enter_with_add", record->UnlockLevel);
  OnPressButton();
  // The callbacks can run after this component is gone, so each tests this reference before it
  // touches a member.
  const engine::Ref<ChallengeActionButton> self = this;
  // Gives the button back when the video ends in one of the three ways that start no challenge.
  auto again = [this, self] { if (self) SetButtonInteractable(true); };
  const bool sent = Ads::ShowRewarded(
      rewardType, [this, self] { if (self) SetButtonInteractable(false); }, again, again, again,
      [this, self, record, rewardType] {
        if (!self) return;  // the list went away while the ad ran
        StartChallenge(record);
        // A first entry also hides the intro; a replay leaves it as it is.
        if (rewardType == RewardType::ChallengeEntry && IntroManager::Instance) IntroManager::Instance->Hide(false);
      });
  // When no video was sent the button has to be enabled here, or it would stay dead after
  // OnPressButton.
  if (!sent) SetButtonInteractable(true);
}

}  // namespace pruxa
