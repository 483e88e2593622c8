/*
 * Moves an element to its campaign's anchored position. Awake must run SetUpConfig first, since
 * GetPosition looks up Type; Apply uses the campaign it is given and does not store it.
 */
#include "game/economy/directsales/DSPositionController.h"

namespace pruxa {

void DSPositionController::Awake() {
  SetUpConfig();
  if (ObjectTransform) ObjectTransform->SetAnchoredPosition(GetPosition());
}

void DSPositionController::Apply(DSType type) {
  const DSPositionSerializable* look = FindLook(SerializableList, type);
  if (look && ObjectTransform) ObjectTransform->SetAnchoredPosition(look->Position);
}

engine::Vector2 DSPositionController::GetPosition() const {
  const DSPositionSerializable* look = FindLook(SerializableList, Type);
  return look ? look->Position : engine::Vector2{0, 0};
}

}  // namespace pruxa
