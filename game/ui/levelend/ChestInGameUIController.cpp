/*
 * Slides a group of key icons in and out beside the level. Show builds the icons once, lights as
 * many as the wallet holds and books its own Hide, which slides the same group back.
 */
#include "game/ui/levelend/ChestInGameUIController.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/KeyManager.h"

namespace pruxa {

void ChestInGameUIController::Show() {
  ++shownCount;
  delay_ = 0;
  KeyManager* wallet = KeyManager::Instance.Get();
  // Later shows reuse these icons, so their number stays what GetMaxKeyAmount gave when they were
  // built.
  if (!created_ && KeyTemplate && VerticalGroup) {
    created_ = true;
    for (int i = 0; i < KeyManager::GetMaxKeyAmount(); ++i) {
      engine::GameObject* icon = engine::Instantiate(*KeyTemplate->gameObject(), VerticalGroup.Get());
      icon->SetActive(true);
      keys_.emplace_back(icon->GetComponent<KeyUIController>());
    }
  }
  const int held = wallet ? wallet->GetKeyAmount() : 0;
  // With 2 keys held, icons 0 and 1 are lit and the rest are not; no wallet counts as 0 keys.
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i]) keys_[i]->SetKey(static_cast<int>(i) < held, KeyUIController::NoAnimation);
  if (VerticalGroup) engine::Tweens::AnchorPos(*VerticalGroup, {ShownX, 0}, SlideDuration);
  // Each show hides on its own timer, so a later pickup's counter may go with the earlier timer.
  engine::Tweens::DelayedCall(ShowDuration, [this] { Hide(); }).SetTarget(*this);
  UiController::Show();
}

void ChestInGameUIController::Hide() {
  if (VerticalGroup) engine::Tweens::AnchorPos(*VerticalGroup, {HiddenX, 0}, SlideDuration);
  UiController::Hide();
}

}  // namespace pruxa
