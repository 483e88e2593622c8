/*
 * Builds the level progress row from the current level, the reward and offer managers and remote
 * config. Awake reads which of two designs is on, and OnEnable ties the matching builder to level
 * initialization. A builder turns a window of levels into slot data and hands it to
 * ProgressBarUiController, which draws it. The V2 path may first load the sprite of the next
 * queued reward item and then builds its row in the load callback. Custom event levels hide the
 * bar instead, and so does the start of a level.
 */
#include "game/ui/levelend/ProgressBarManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RewardedDataStore.h"
#include "game/core/VurnGameManager.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/DSManager.h"
#include "game/economy/InGameRewardManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/gameplay/pet/PetOfferManager.h"
#include "game/modes/FashionWeekManager.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/levelend/ProgressBarV2MaskAnimator.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {

void SetActive(engine::GameObject* element, bool active) {
  if (element) element->SetActive(active);
}

bool IsPetOfferLevel(int level) {
  PetOfferManager* pets = PetOfferManager::Instance.Get();
  return pets && pets->IsPetOfferLevel(level);
}

bool IsHeelLevel(int level) {
  InGameRewardManager* rewards = InGameRewardManager::Instance.Get();
  return rewards && rewards->IsLevelInGameRewarded(level);
}

}  // namespace

// Asks remote config on each call and needs no manager instance, so ProgressBarUiController can
// use it through IsBarEnabled. The instance's own builders go by the flags cached in Awake.
bool ProgressBarManager::IsV1BarEnabled() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::PROGRESS_BAR_ACTIVE, false, true);
}

bool ProgressBarManager::IsV2BarEnabled() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::PROGRESS_BAR_V2_ACTIVE, false, true);
}

void ProgressBarManager::Awake() {
  Instance = this;
  progressBarEnabled_ = IsV1BarEnabled();
  progressBarV2Enabled_ = IsV2BarEnabled();
  // The level rect stands in for the bar, so it is visible only when neither design is on.
  SetActive(_levelRect.Get(), !progressBarEnabled_ && !progressBarV2Enabled_);
  SetProgressBarSlots(true);
}

void ProgressBarManager::OnEnable() {
  // A second enable without a disable would otherwise subscribe twice and build the row twice for
  // each level.
  if (listening_) return;
  listening_ = true;
  // V2 wins when both flags are on, and the plain builder is subscribed when both are off. The
  // choice is made at enable time from the flags Awake cached, so those must be set first.
  if (progressBarV2Enabled_)
    subscriptions_.Add(GameManager::OnLevelInitialized, this, &ProgressBarManager::UpdateBarV2);
  else
    subscriptions_.Add(GameManager::OnLevelInitialized, this, &ProgressBarManager::UpdateBar);
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &ProgressBarManager::DisableBar);
}

void ProgressBarManager::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  subscriptions_.Clear();
}

void ProgressBarManager::OnDestroy() {
  // Cleared only while it still points here, so that a newer manager which has already registered
  // itself is not wiped out.
  if (Instance.Get() == this) Instance = nullptr;
}

void ProgressBarManager::SetProgressBarSlots(bool status) {
  SetActive(_progressBarV1.Get(), status && progressBarEnabled_);
  SetActive(_progressBarV2.Get(), status && progressBarV2Enabled_);
}

int ProgressBarManager::CurrentLevel() { return GameManager::Instance ? GameManager::Instance->GetLevel() : 0; }

bool ProgressBarManager::IsSpecialLevel() { return GameManager::Instance && GameManager::Instance->IsCustomEventLevel(); }

void ProgressBarManager::DisableBar() { UiLocator::HideUi<ProgressBarUiController>(); }

void ProgressBarManager::UpdateBar() {
  if (IsSpecialLevel()) return DisableBar();
  SetBar();
  SetBackground();
}

// Earlier levels are told by number, the others by slot. For current level 7 and 5 slots the
// window is levels 5 to 9 and the current slot is 2: levels 5 and 6 are Previous, slot 2 is
// Current, and slots 3 and 4 are Next.
ProgressBarSlotState ProgressBarManager::GetLevelState(int dataLevel, int currentLevel, int slot, int currentSlot) {
  if (dataLevel < currentLevel) return ProgressBarSlotState::Previous;
  return slot == currentSlot ? ProgressBarSlotState::Current : ProgressBarSlotState::Next;
}

engine::Color ProgressBarManager::GetContentColor(ProgressBarSlotState state) const {
  switch (state) {
    case ProgressBarSlotState::Previous: return _previousColor;
    case ProgressBarSlotState::Current: return _currentColor;
    case ProgressBarSlotState::Next: break;
  }
  return _nextColor;
}

bool ProgressBarManager::IsDirectSalesBonus(int level) {
  // A question only: the offer lookup would make the record active and use up the campaign's offer.
  FashionWeekManager* weeks = FashionWeekManager::Instance.Get();
  return weeks && weeks->IsDirectSalesOfferLevel(level);
}

void ProgressBarManager::SetBar() {
  ProgressBarUiController* bar = UiLocator::GetUi<ProgressBarUiController>();
  if (!bar) return;
  // Levels are 0-based here. The n > 0 test avoids a remainder by zero when the bar has no slots,
  // and the loop then adds no data.
  const int a = CurrentLevel(), n = bar->Count(), k = n > 0 ? a % n : 0;
  std::vector<ProgressBarSlotData> data;
  for (int i = 0; i < n; ++i) {
    const int level = WindowStart(a, n) + i;
    const ProgressBarSlotState state = GetLevelState(level, a, i, k);
    const engine::Color color = GetContentColor(state);
    CollectableOfferManager* jewels = CollectableOfferManager::Instance.Get();
    // The first match wins, in the order sales, pet, heel, jewel, number. The sales and pet checks
    // take the 1-based number that a label would show, while heel and jewel take the 0-based
    // level: for level 7 they are asked about 8 and 7. Mixing these up would shift an icon by one
    // slot.
    if (IsDirectSalesBonus(level + 1))
      data.push_back(ProgressBarSlotData::Icon(_directSalesBonus.Get(), engine::Color::White(), state, nullptr, false));
    else if (IsPetOfferLevel(level + 1))
      data.push_back(ProgressBarSlotData::Icon(_petSprite.Get(), color, state, nullptr, false));
    else if (IsHeelLevel(level))
      data.push_back(ProgressBarSlotData::Icon(_heelSprite.Get(), color, state, nullptr, true));
    else if (jewels && jewels->IsLevelJewelRewarded(level))
      data.push_back(ProgressBarSlotData::Icon(_jewelSprite.Get(), color, state, nullptr, false));
    else
      data.push_back(ProgressBarSlotData::Label(std::to_string(level + 1), color, state, nullptr));
  }
  bar->UpdateProgressBarData(data);
  bar->Show();
}

void ProgressBarManager::SetBackground() {
  if (engine::Image* bg = _bg.Get()) {
    bg->gameObject()->SetActive(true);
    bg->SetColor(engine::RenderSettings::FogColor());
  }
}

void ProgressBarManager::UpdateBarV2() {
  if (IsSpecialLevel()) return DisableBar();
  // Hidden until SetV2Bar turns it on again, because the sprite load may finish later and the row
  // would show its old contents meanwhile.
  SetActive(_progressBarV2.Get(), false);
  SetCharacterSprite();
}

void ProgressBarManager::SetCharacterSprite() {
  RewardedDataStore* queue = GameManager::Instance ? GameManager::Instance->rewardedDataStore.Get() : nullptr;
  const ItemId next = queue ? queue->GetItemId() : ItemId::EMPTY;
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ItemSerializable* item = next == ItemId::EMPTY || !inventory ? nullptr : inventory->GetItem(next);
  // An empty queue, a missing inventory and an unknown item all end up here. The row is then built
  // at once with the character sprite already held, which may be null.
  if (!item) return SetV2Bar();
  // The load may finish after this manager is destroyed, so the callback goes through a Ref and
  // checks it instead of capturing `this`.
  engine::Ref<ProgressBarManager> self = this;
  item->GetSpriteLoader().OnCompleted([self](engine::AsyncOp<engine::Sprite>& op) {
    ProgressBarManager* manager = self.Get();
    if (!manager) return;
    if (op.Status() == engine::AsyncStatus::Failed) {
      engine::Log::Error(op.Error() + ":" + "sprite load of the next unlock item");
      return;
    }
    manager->_characterSprite = op.Result();
    manager->SetV2Bar();
  });
}

void ProgressBarManager::SetV2Bar() {
  SetBackground();
  SetActive(_progressBarV2.Get(), true);
  ProgressBarUiController* bar = UiLocator::GetUi<ProgressBarUiController>();
  if (!bar) return;
  const int a = CurrentLevel(), n = bar->V2Count(), k = n > 0 ? a % n : 0;
  std::vector<ProgressBarSlotData> data;
  for (int i = 0; i < n; ++i) {
    const int level = WindowStart(a, n) + i;
    const ProgressBarSlotState state = GetLevelState(level, a, i, k);
    const engine::Color color = GetContentColor(state);
    const bool heel = IsHeelLevel(level), pet = IsPetOfferLevel(level + 1);
    if (state == ProgressBarSlotState::Current) {
      // The mask width follows the current slot, and CurrentPart keeps that slot for
      // PlayLevelEndEffect, which runs later without access to this build.
      if (ProgressBarV2MaskAnimator* mask = ProgressBarV2MaskAnimator::Instance.Get()) mask->SetMaskPosition(i);
      CurrentPart = i;
    }
    // This row has icons for heels and pets only. A level that is both counts as a heel, since the
    // heel flag alone picks the sprite.
    if (heel || pet) {
      data.push_back(ProgressBarSlotData::Icon(GetCurrentSprite(state, heel), color, state, _characterSprite.Get(), heel));
      // The last slot's data has already taken its own reference, so this row still gets the
      // sprite, while a later build starts without it unless a new one is loaded.
      if (i == n - 1) _characterSprite = nullptr;
    } else {
      data.push_back(ProgressBarSlotData::Label(std::to_string(level + 1), color, state, _characterSprite.Get()));
    }
  }
  bar->UpdateProgressBarV2Data(data);
  bar->Show();
}

// Previous is handled after the switch, which also gives any unexpected state value a sprite set
// to fall back on.
engine::Sprite* ProgressBarManager::GetCurrentSprite(ProgressBarSlotState state, bool isHeel) const {
  const ProgressBarV2SpriteSO& s = v2SpriteSo;
  switch (state) {
    case ProgressBarSlotState::Next: return (isHeel ? s.NextHeel : s.NextPet).Get();
    case ProgressBarSlotState::Current: return (isHeel ? s.CurrentHeel : s.CurrentPet).Get();
    case ProgressBarSlotState::Previous: break;
  }
  return (isHeel ? s.PreviousHeel : s.PreviousPet).Get();
}

}  // namespace pruxa
