/*
 * Runs the room page from display to upgrade. Show fades the shop's parts out and fills in the
 * buttons and texts from the selected model; Hide fades the parts back in. A tap on the upgrade
 * button slides the holders away, then asks for a rewarded ad, whose last callback performs the
 * upgrade, refreshes the page and slides the holders back. The positions taken by RecordStarts are
 * the base of every slide, so it has to run before the first one. Delayed callbacks hold a Ref to
 * the page and check it, since the page can be gone by then.
 */
#include "game/shop/rooms/RoomUpgradeUiController.h"

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/Params.h"
#include "game/core/ProgressionManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ModelSerializable.h"
#include "game/services/AdUtility.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/popups/HoveringTextCanvasController.h"

namespace pruxa {

namespace {

ModelSerializable* SelectedModel() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  return inventory ? inventory->GetSelectedModel() : nullptr;
}

// Gives -1 without a RoomManager as well as for an unconfigured room.
int LevelCount(const ModelSerializable& model) {
  RoomManager* rooms = RoomManager::Instance.Get();
  return rooms ? rooms->GetRoomLevelCount(model.GetRoomId()) : -1;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

}  // namespace

// Runs once, while the holders are still at rest; a later reading could catch them in mid-slide
// and make that their home. The first child is taken as the lower holder, so the child order
// matters.
void RoomUpgradeUiController::RecordStarts() {
  if (_started) return;
  _started = true;
  // The shop's own parts live in the shop's template; it names them.
  if (HideList.empty())
    if (auto* page = UiLocator::GetUi<ModelsPageUiProvider>())
      if (auto* shop = page->GetComponent<ShopCanvasController>()) HideList = shop->RoomViewHideList;
  if (transform()->ChildCount() > 0) _downHolders = transform()->GetChild(0);
  if (engine::Transform* down = _downHolders.Get()) _downHolderStart = down->LocalPosition();
  if (engine::Transform* right = RightHolders.Get()) _rightHolderStart = right->LocalPosition();
  if (engine::Transform* left = LeftHolders.Get()) _leftHolderStart = left->LocalPosition();
}

// RecordStarts comes first because it may fill the HideList that the fade then walks.
void RoomUpgradeUiController::Show() {
  RecordStarts();
  HideListApply(0, false, ListFade);
  InitButtons();
  SetTexts();
  UiController::Show();
}

void RoomUpgradeUiController::Hide() {
  HideListApply(1, true, ListFade);
  UiController::Hide();
}

int RoomUpgradeUiController::GetRoomLevel(const ModelSerializable& model) {
  return ProgressionManager::Instance ? ProgressionManager::Instance->GetRoomLevel(model) : 0;
}

// Missing data counts as the maximum, so no upgrade is offered: without a model the answer is
// true, and a level count of -1 is below even level 0.
bool RoomUpgradeUiController::IsMaxRoomLevel() const {
  ModelSerializable* model = SelectedModel();
  return !model || GetRoomLevel(*model) >= LevelCount(*model);
}

void RoomUpgradeUiController::HideListApply(float fade, bool isActive, float duration) {
  for (const auto& ref : HideList) {
    engine::CanvasGroup* group = ref.Get();
    if (!group) continue;
    // An inactive object is switched on before its fade in, while a fade out switches it off only
    // at the end.
    if (isActive) group->gameObject()->SetActive(true);
    // Stops a fade still running on this group, so a quick Show and Hide do not leave two tweens
    // working on it.
    engine::Tweens::Kill(*group);
    engine::Ref<engine::GameObject> go(group->gameObject());
    engine::Tweens::Fade(*group, fade, duration).SetTarget(*group).OnComplete([go, isActive] {
      if (!isActive && go) go->SetActive(false);
    });
  }
}

void RoomUpgradeUiController::InitButtons() {
  if (IsMaxRoomLevel()) {
    SetShown(UpgradeButton, false);
    SetShown(MaxButton, true);
    if (engine::Button* max = MaxButton.Get()) {
      // InitButtons runs at each Show and after each upgrade; without the clear, handlers would
      // pile up and one tap would run several.
      max->onClick.Clear();
      max->onClick.Add([] {
        if (auto* toast = UiLocator::GetUi<HoveringTextCanvasController>()) toast->PlayAnimation(kMaxText);
      });
    }
    return;
  }
  SetShown(MaxButton, false);
  SetShown(UpgradeButton, true);
  if (engine::Button* upgrade = UpgradeButton.Get()) {
    upgrade->onClick.Clear();
    upgrade->onClick.Add(this, &RoomUpgradeUiController::HideObjectAndUpgrade);
  }
}

void RoomUpgradeUiController::SetTexts() {
  ModelSerializable* model = SelectedModel();
  if (!model) return;
  if (engine::Text* room = RoomText.Get()) room->SetText(model->GetModelName() + kRoomSuffix);
  if (engine::Text* level = RoomLevelText.Get())
    level->SetText(std::to_string(GetRoomLevel(*model)) + "/" + std::to_string(LevelCount(*model)));
}

void RoomUpgradeUiController::HideObjectAndUpgrade() {
  engine::Button* upgrade = UpgradeButton.Get();
  // Off from the tap, not from the ad's start: a second tap during the slide would ask for a second ad.
  if (upgrade && !upgrade->Interactable()) return;
  SetInteractable(UpgradeButton, false);
  RecordStarts();
  // The target is counted from the recorded start, not from the current place, so repeated slides
  // do not add up: a start of 400 goes to 650 each time.
  if (engine::Transform* right = RightHolders.Get()) engine::Tweens::LocalMoveX(*right, _rightHolderStart.x + SideSlide, SlideOut);
  if (engine::Transform* left = LeftHolders.Get()) engine::Tweens::LocalMoveX(*left, _leftHolderStart.x - SideSlide, SlideOut);
  engine::Transform* down = _downHolders.Get();
  // The lower holder's slide is what starts the upgrade, so without that holder it starts at once.
  if (!down) {
    UpgradeRoomAction();
    return;
  }
  engine::Ref<RoomUpgradeUiController> self(this);
  engine::Tweens::MoveY(*down, _downHolderStart.y - DownSlide, SlideOut).OnComplete([self] {
    if (self) self->UpgradeRoomAction();
  });
}

void RoomUpgradeUiController::UpgradeRoomAction() {
  ModelSerializable* model = SelectedModel();
  const int level = model ? GetRoomLevel(*model) : 0;
  engine::Log::Info("[UpgradeRoomAction] " + std::to_string(level));
  Params params = Params::New();
  if (model) params.Set("model", engine::EnumName(model->GetModelId()));
  // Read before the ad, so an upgrade from 2 to 3 reports 2; without a model it reports 0.
  params.Set("onRoomLevel", level);
  engine::Ref<RoomUpgradeUiController> self(this);
  // The way back when no upgrade happens: the button works again and the holders return. It serves
  // a missing AdUtility and three of the ad's callbacks.
  auto restore = [self] {
    if (!self) return;
    SetInteractable(self->UpgradeButton, true);
    self->ShowObjects();
  };
  AdUtility* ads = AdUtility::Instance.Get();
  if (!ads) {
    restore();
    return;
  }
  ads->DisplayRewarded(
      RewardType::RoomUpgrade, [self] { if (self) SetInteractable(self->UpgradeButton, false); }, restore, restore,
      restore,
      [self] {
        // Called without checking the page, so the upgrade goes ahead even if the page was
        // destroyed during the ad; only the refresh needs the page.
        engine::Tween upgrade = InventoryUtility::UpgradeRoomAction();
        auto done = [self] {
          if (!self) return;
          self->SetTexts();
          SetInteractable(self->UpgradeButton, true);
          // Chooses the button again, since the new level may be the last: at 4 of 4 the upgrade
          // button gives way to the max button.
          self->InitButtons();
          engine::Tweens::DelayedCall(ShowObjectsDelay, [self] {
            if (self) self->ShowObjects();
          });
        };
        // Without a running tween there is no completion to wait for, so the refresh is run
        // directly.
        if (upgrade.IsActive()) upgrade.OnComplete(done);
        else done();
      },
      params);
}

void RoomUpgradeUiController::ShowObjects() {
  if (engine::Transform* down = _downHolders.Get()) engine::Tweens::LocalMove(*down, _downHolderStart, SlideBack);
  if (engine::Transform* right = RightHolders.Get()) engine::Tweens::LocalMove(*right, _rightHolderStart, SlideBack);
  if (engine::Transform* left = LeftHolders.Get()) engine::Tweens::LocalMove(*left, _leftHolderStart, SlideBack);
}

}  // namespace pruxa
