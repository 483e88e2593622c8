/*
 * Prepares the win screen in one of two layouts. The standard one is shown and reported complete
 * within OnShow. The simplified one enters the showroom, sets the model's room, asks for its
 * upgrade and then runs two chained delays before the layout fades in and the completion action is
 * called. The room work hangs on the active asset loader's callbacks, while the reveal runs on
 * timers alone. OnHide leaves the showroom again for the simplified layout.
 */
#include "game/ui/levelend/P2SimplifiedWinUiDecorator.h"

#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "game/core/DirectionalLightManager.h"
#include "game/core/GameConstants.h"
#include "game/core/ProgressionManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/economy/InventoryUtility.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShowRoomManuelRotation.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {

void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

void ManualRotation(bool on) {
  if (ShowRoomManuelRotation* drag = ShowRoomManuelRotation::Instance.Get()) drag->SetEnable(on);
}

}  // namespace

void P2SimplifiedWinUiDecorator::OnShow(engine::CanvasGroup* canvasGroup, Action onDecorateComplete,
                                        engine::GameObject* production, engine::GameObject* alternative,
                                        bool isMagazine) {
  // Kept for OnHide, because a magazine show never enters the showroom and so must not leave it.
  isMagazine_ = isMagazine;
  if (!GameConstants::IsV2Simplified() || isMagazine) {
    SetShown(production, true);
    SetShown(alternative, false);
    if (onDecorateComplete) onDecorateComplete();
    return;
  }
  SetShown(alternative, true);
  SetShown(production, false);
  // Made transparent at once, since the fade in Stage starts only after both delays and the layout
  // is already active until then.
  if (canvasGroup) canvasGroup->SetAlpha(0);
  // This comes before UpgradeRoom because that call subscribes to the room manager's active asset
  // loader, which should be asked for only after SetRoom has requested the room.
  OnShowroomEnter();
  ManualRotation(false);
  UpgradeRoom();
  Stage(engine::Ref<engine::CanvasGroup>(canvasGroup), std::move(onDecorateComplete));
}

void P2SimplifiedWinUiDecorator::OnHide() {
  if (GameConstants::IsV2Simplified() && !isMagazine_) OnShowroomExit();
}

void P2SimplifiedWinUiDecorator::OnShowroomEnter() {
  ShowroomLocator::GetShowroom().OnEnter();
  SetRoom();
  if (RoomManager* rooms = RoomManager::Instance.Get()) rooms->SetRoomCamera(false);
}

void P2SimplifiedWinUiDecorator::OnShowroomExit() {
  ShowroomLocator::GetShowroom().OnExit();
  ManualRotation(false);
}

// Dresses the showroom model, loads her room at its level and, once it is there, films it without the fog.
void P2SimplifiedWinUiDecorator::SetRoom() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return;
  const UserActiveGameState state = inventory->GetUserActiveGameState();
  if (ShopShowRoomCharacterManager* characters = ShopShowRoomCharacterManager::Instance.Get())
    characters->SetExtension(state, ShopShowRoomCharacterManager::UseCase::Shop, ItemType::SKIN);
  if (DirectionalLightManager::Instance) DirectionalLightManager::Instance->SetRoomValue();
  RoomManager* rooms = RoomManager::Instance.Get();
  ModelSerializable* model = inventory->GetModel(state.modelId);
  // The room's level depends on the model, so without a model or a progression manager no room is
  // requested, though a loader that is already active is still subscribed to below.
  if (rooms && model && ProgressionManager::Instance)
    rooms->SetRoom(model->GetRoomId(), ProgressionManager::Instance->GetRoomLevel(*model), false, false);
  if (auto* loader = rooms ? rooms->GetActiveAssetLoader() : nullptr)
    loader->Subscribe([](engine::Template*) {
      // The callback captures nothing and looks each singleton up again, because it may run after
      // this call has returned and any of them may be gone by then.
      if (RenderCameraController* camera = RenderCameraController::Instance.Get()) camera->ActivateRenderTexture(false);
      if (DirectionalLightManager::Instance) DirectionalLightManager::Instance->SetRoomValue();
      if (RoomManager* rooms = RoomManager::Instance.Get()) rooms->SetRoomFog(false);
    });
}

// The model's next upgrade (her room's next pieces or her next skin) once her room is there.
void P2SimplifiedWinUiDecorator::UpgradeRoom() {
  RoomManager* rooms = RoomManager::Instance.Get();
  if (auto* loader = rooms ? rooms->GetActiveAssetLoader() : nullptr)
    loader->Subscribe([](engine::Template*) { InventoryUtility::UpgradeRoomAction(); });
}

void P2SimplifiedWinUiDecorator::Stage(engine::Ref<engine::CanvasGroup> canvasGroup, Action onDecorateComplete) {
  // The reveal holds a weak pointer to the token instead of relying on `this`. The decorator owns
  // the only lasting strong reference, so its destruction makes expired() true. Copying is
  // deleted, since a copy would share the token and keep it alive.
  std::weak_ptr<bool> alive = alive_;
  auto reveal = [alive, canvasGroup, onDecorateComplete = std::move(onDecorateComplete)] {
    if (alive.expired()) return;
    if (auto* bar = UiLocator::GetUi<ProgressBarUiController>()) {
      bar->Show(true);
      bar->PlayLevelEndEffect();
    }
    // The group is tested when the reveal runs, not when it was captured, as the screen may have
    // gone during the delays.
    if (canvasGroup) engine::Tweens::Fade(*canvasGroup, 1.0f, FadeDuration);
    if (onDecorateComplete) onDecorateComplete();
    // Runs after the completion action, so manual rotation ends up off even if that action
    // switched it on.
    ManualRotation(false);
  };
  // An empty call serves as the first timer, and its completion starts the second: 0.3 seconds of
  // real time, then 1.5 of game time. At normal time scale the reveal comes about 1.8 seconds
  // after OnShow, and later when game time is slowed.
  engine::Tweens::DelayedCall(UpgradeDelay, [] {}, true).OnComplete([reveal = std::move(reveal)] {
    engine::Tweens::DelayedCall(StagingDelay, reveal);
  });
}

}  // namespace pruxa
