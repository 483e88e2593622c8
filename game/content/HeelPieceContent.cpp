#include "game/content/HeelPieceContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/PrimitivePart.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/shop/ShopHeelExtension.h"

namespace pruxa {

const engine::Template& HeelPieceTemplate() {
  static const engine::Template tpl{"HeelPiece", [](engine::GameObject& root) {
    root.transform()->SetLocalScale({1, 0.001f, 1});
    root.AddComponent<ShopHeelExtension>();
    // Part sizes are in the grown space: y is multiplied by 0.01.
    constexpr float kTall = Stackable::kPieceHeight / Stackable::kGrownScaleY;
    AddPart(root, "Top", engine::PrimitiveType::Cube, {0, -kTall * 0.3f, 0}, {0.16f, kTall * 0.6f, 0.22f},
            HeelEffectController::kDefaultMaterial);
    AddPart(root, "Tip", engine::PrimitiveType::Cube, {0, -kTall * 0.8f, 0}, {0.1f, kTall * 0.4f, 0.14f},
            HeelEffectController::kDefaultMaterial);
  }};
  return tpl;
}

}  // namespace pruxa
