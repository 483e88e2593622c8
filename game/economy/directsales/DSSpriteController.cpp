/*
 * Dresses an image for a campaign; Awake and Apply both go through ApplySerializable, which
 * accepts a null entry.
 */
#include "game/economy/directsales/DSSpriteController.h"

#include "engine/ui/RectTransform.h"

namespace pruxa {

void DSSpriteController::Awake() {
  SetUpConfig();
  ApplySerializable(GetSerializable(Type));
}

engine::Sprite* DSSpriteController::GetSprite(DSType type) const {
  const DSSpriteSerializable* entry = GetSerializable(type);
  return entry ? entry->Sprite.Get() : nullptr;
}

void DSSpriteController::ApplySerializable(const DSSpriteSerializable* entry) {
  if (!entry || !Image) return;
  engine::Sprite* sprite = entry->Sprite.Get();
  // Leaving before any change keeps the old sprite together with its old place and size, so the
  // two never mix.
  if (!sprite) return;
  Image->SetSprite(sprite);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(Image->transform())) {
    rect->SetAnchoredPosition(entry->Position);
    rect->SetSizeDelta(entry->Size);
  }
}

}  // namespace pruxa
