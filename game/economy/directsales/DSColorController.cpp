/*
 * Colours an image by campaign: Awake loads the campaign before GetColor reads Type, while Apply
 * takes its campaign from the caller and leaves Type as it was.
 */
#include "game/economy/directsales/DSColorController.h"

namespace pruxa {

void DSColorController::Awake() {
  SetUpConfig();
  if (Image) Image->SetColor(GetColor());
}

void DSColorController::Apply(DSType type) {
  const DSColorSerializable* look = FindLook(SerializableList, type);
  if (look && Image) Image->SetColor(look->Color);
}

engine::Color DSColorController::GetColor(DSType type) const {
  const DSColorSerializable* look = FindLook(SerializableList, type);
  return look ? look->Color : engine::Color::White();
}

}  // namespace pruxa
