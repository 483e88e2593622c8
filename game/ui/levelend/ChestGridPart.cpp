/*
 * Switches one chest between its closed look and two opened looks, gems or an item picture, and
 * makes the closed picture breathe while the button takes taps. SetLocked closes the chest;
 * SetGemData and SetSpecial both go through ShowOpened, which sets opened_ and hides the chest
 * picture. A tap is only passed on to the room, which decides what the chest holds.
 */
#include "game/ui/levelend/ChestGridPart.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/ui/levelend/ChestUnlockController.h"

namespace pruxa {

namespace {

void SetShown(engine::Graphic* graphic, bool shown) {
  if (graphic) graphic->gameObject()->SetActive(shown);
}

}  // namespace

void ChestGridPart::Start() {
  if (!Button) return;
  // Emptied first so that one tap makes one OnChestOpen call.
  Button->onClick.Clear();
  Button->onClick.Add([this] {
    if (ChestUnlockController* room = controller_.Get()) room->OnChestOpen(*this);
  });
}

void ChestGridPart::OnDisable() { StopPulse(); }

void ChestGridPart::SetLocked() {
  opened_ = false;
  SetShown(SpecialImage.Get(), false);
  SetShown(GemAmount.Get(), false);
  SetShown(GemImage.Get(), false);
  SetShown(ChestImage.Get(), true);
  // The running campaign's tile and colour; without one (or without a campaign tile) the chest's own.
  if (BackgroundImage) {
    BackgroundImage->SetColor(DSColorController ? DSColorController->GetColor() : engine::Color::White());
    engine::Sprite* campaignTile = DSSpriteController ? DSSpriteController->GetSprite() : nullptr;
    BackgroundImage->SetSprite(campaignTile ? campaignTile : TileSprite.Get());
  }
}

void ChestGridPart::ShowOpened() {
  opened_ = true;
  if (BackgroundImage) BackgroundImage->SetColor(UnlockedColor);
  SetShown(ChestImage.Get(), false);
}

void ChestGridPart::SetGemData(int cashAmount) {
  ShowOpened();
  if (GemAmount) GemAmount->SetText(std::to_string(cashAmount));
  SetShown(GemAmount.Get(), true);
  SetShown(GemImage.Get(), true);
  SetShown(SpecialImage.Get(), false);
}

void ChestGridPart::SetSpecial(engine::Sprite* specialSprite) {
  ShowOpened();
  SetShown(GemAmount.Get(), false);
  SetShown(GemImage.Get(), false);
  if (SpecialImage) SpecialImage->SetSprite(specialSprite);
  SetShown(SpecialImage.Get(), true);
}

void ChestGridPart::SetButtonInteractable(bool active) {
  if (Button) Button->SetInteractable(active);
  // The old pulse ends before a new one may start, so repeated calls don't leave two loops scaling
  // the same picture.
  StopPulse();
  if (active && gameObject()->ActiveInHierarchy()) pulseRoutine_ = StartRoutine(Pulse());
}

// Stopping the routine alone would leave its last scale tween running, so that is killed too, and
// the size goes back to 1 from wherever the breath had got to.
void ChestGridPart::StopPulse() {
  if (pulseRoutine_.IsRunning()) StopRoutine(pulseRoutine_);
  if (!ChestImage) return;
  engine::Transform& picture = *ChestImage->transform();
  engine::Tweens::Kill(picture);
  picture.SetLocalScale(engine::Vector3::One());
}

// The loop has no exit of its own and relies on StopPulse. Each one-second round starts a growth
// to 1.05 and then a shrink to 0.9, testing the picture again after each wait.
engine::Routine ChestGridPart::Pulse() {
  engine::Ref<engine::Image> picture = ChestImage;
  while (true) {
    co_await engine::Wait::Seconds(0.5f);
    if (picture) engine::Tweens::Scale(*picture->transform(), 1.05f, 0.5f);
    co_await engine::Wait::Seconds(0.5f);
    if (picture) engine::Tweens::Scale(*picture->transform(), 0.9f, 0.5f);
  }
}

}  // namespace pruxa
