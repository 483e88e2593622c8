#include "game/ui/levelend/P2SimplifiedWinUiDecorator.h"

#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "game/core/DirectionalLightManager.h"
#include "game/core/GameConstants.h"
#include "game/core/ProgressionManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {

void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void P2SimplifiedWinUiDecorator::OnShow(engine::CanvasGroup* canvasGroup, Action onDecorateComplete,
                                        engine::GameObject* production, engine::GameObject* alternative,
                                        bool isMagazine) {
  isMagazine_ = isMagazine;
  if (!GameConstants::IsV2Simplified() || isMagazine) {
    SetShown(production, true);
    SetShown(alternative, false);
    if (onDecorateComplete) onDecorateComplete();
    return;
  }
  SetShown(alternative, true);
  SetShown(production, false);
  if (canvasGroup) canvasGroup->SetAlpha(0);
  OnShowroomEnter();
  UpgradeRoom();
  Stage(engine::Ref<engine::CanvasGroup>(canvasGroup), std::move(onDecorateComplete));
}

void P2SimplifiedWinUiDecorator::OnHide() {
  if (GameConstants::IsV2Simplified() && !isMagazine_) OnShowroomExit();
}

void P2SimplifiedWinUiDecorator::OnShowroomEnter() {
  ShowroomLocator::GetShowroom().OnEnter();
  SetRoom();
}

void P2SimplifiedWinUiDecorator::OnShowroomExit() {
  ShowroomLocator::GetShowroom().OnExit();
}

void P2SimplifiedWinUiDecorator::SetRoom() {
  if (DirectionalLightManager::Instance) DirectionalLightManager::Instance->SetRoomValue();
}

// Raises the worn model one level (the room's next piece or her next skin) unless she is at her maximum.
void P2SimplifiedWinUiDecorator::UpgradeRoom() {
  if (!InventoryManager::Instance || !ProgressionManager::Instance) return;
  ModelSerializable* model = InventoryManager::Instance->GetSelectedModel();
  if (!model || ProgressionManager::Instance->IsMaxLevel(*model)) return;
  ProgressionManager::Instance->UpgradeLevel(*model);
}

void P2SimplifiedWinUiDecorator::Stage(engine::Ref<engine::CanvasGroup> canvasGroup, Action onDecorateComplete) {
  std::weak_ptr<bool> alive = alive_;
  auto reveal = [alive, canvasGroup, onDecorateComplete = std::move(onDecorateComplete)] {
    if (alive.expired()) return;
    if (auto* bar = UiLocator::GetUi<ProgressBarUiController>()) {
      bar->Show(true);
      bar->PlayLevelEndEffect();
    }
    if (canvasGroup) engine::Tweens::Fade(*canvasGroup, 1.0f, FadeDuration);
    if (onDecorateComplete) onDecorateComplete();
  };
  engine::Tweens::DelayedCall(UpgradeDelay, [] {}, true).OnComplete([reveal = std::move(reveal)] {
    engine::Tweens::DelayedCall(StagingDelay, reveal);
  });
}

}  // namespace pruxa
