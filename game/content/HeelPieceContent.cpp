/*
 * Makes the two heel piece templates, left and right, each a single cube under a root that starts
 * almost flat. HeelPieceTemplate picks one by side; its build function hands the side to
 * BuildPiece, which sizes the cube for the grown scale and marks it with side, part and separator
 * material.
 */
#include "game/content/HeelPieceContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/PrimitivePart.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/shop/wardrobe/ShopExtensionController.h"
#include "game/shop/wardrobe/ShopExtensionHeelPart.h"

namespace pruxa {

namespace {
void BuildPiece(engine::GameObject& root, Direction side) {
  root.transform()->SetLocalScale({1, 0.001f, 1});
  // Part sizes are in the grown space: y is multiplied by 0.01.
  constexpr float kTall = Stackable::kPieceHeight / Stackable::kGrownScaleY;
  // kTall is 1.035 / 0.01 = 103.5, so a centre at -51.75 puts the cube's top on the root's origin.
  engine::GameObject* piece = AddPart(root, "Heel", engine::PrimitiveType::Cube, {0, -kTall * 0.5f, 0},
                                      {0.16f, kTall, 0.22f}, HeelEffectController::kDefaultMaterial);
  auto* part = piece->AddComponent<ShopExtensionHeelPart>();
  part->HeelDirection = side;
  part->HeelPart = Part::Heel;
  part->SeparatorMaterial = HeelEffectController::kDefaultMaterial;
  root.AddComponent<ShopExtensionController>();
}
}  // namespace

const engine::Template& HeelPieceTemplate(Direction side) {
  static const engine::Template left{"HeelPieceL", [](engine::GameObject& root) { BuildPiece(root, Direction::Left); }};
  static const engine::Template right{"HeelPieceR", [](engine::GameObject& root) { BuildPiece(root, Direction::Right); }};
  return side == Direction::Left ? left : right;
}

}  // namespace pruxa
