/*
 * Keeps two columns of cubes as long as the heel stack is high. HeelController's height event
 * leads to UpdatePieces, which reads the current height and lets Fill add or remove only the
 * difference in each column. A change of worn item destroys the pieces and fills the columns
 * again, because Fill gives a material only to the pieces it creates.
 */
#include "game/gameplay/HeelEffectController.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "game/gameplay/HeelController.h"

namespace pruxa {

using engine::Resources;

void HeelEffectController::Awake() { heelController_ = GetComponentInParent<HeelController>(); }

void HeelEffectController::OnEnable() {
  if (!heelController_) return;
  heelController_->OnHeightChanged.Add(this, &HeelEffectController::OnHeightChanged);
  // Height changes go unheard while the component is disabled, so the columns are brought up to
  // date here.
  UpdatePieces();
}

void HeelEffectController::OnDisable() {
  if (heelController_) heelController_->OnHeightChanged.Remove(this, &HeelEffectController::OnHeightChanged);
}

void HeelEffectController::SetExtensionId(ItemType, ItemId itemId, bool) {
  // Stored before the refill, since MaterialPath builds its path from this id.
  itemId_ = itemId;
  // New colour: the columns are rebuilt with the worn heel's material.
  for (auto* pieces : {&leftPieces_, &rightPieces_}) {
    for (auto& piece : *pieces)
      if (piece) engine::Destroy(*piece);
    pieces->clear();
  }
  UpdatePieces();
}

int HeelEffectController::PieceCount() const { return static_cast<int>(leftPieces_.size()); }

void HeelEffectController::OnHeightChanged(int) { UpdatePieces(); }

std::string HeelEffectController::MaterialPath() const {
  const std::string own = "Materials/Heel/" + std::to_string(static_cast<int>(itemId_));
  // An item without a material of its own falls back to the default path.
  return Resources::Load<engine::Material>(own) ? own : kDefaultMaterial;
}

void HeelEffectController::UpdatePieces() {
  // A missing controller or a negative height counts as zero, which empties the columns.
  const int count = heelController_ ? std::max(0, heelController_->Height) : 0;
  if (LeftColumn) Fill(*LeftColumn, leftPieces_, count);
  if (RightColumn) Fill(*RightColumn, rightPieces_, count);
}

void HeelEffectController::Fill(engine::Transform& column, std::vector<engine::Ref<engine::GameObject>>& pieces,
                                int count) {
  // The lowest pieces go first, so the ones right under the shoe stay.
  while (static_cast<int>(pieces.size()) > count) {
    if (pieces.back()) engine::Destroy(*pieces.back());
    pieces.pop_back();
  }
  if (static_cast<int>(pieces.size()) >= count) return;
  auto* material = Resources::Load<engine::Material>(MaterialPath());
  for (int i = static_cast<int>(pieces.size()); i < count; ++i) {
    engine::GameObject* piece = engine::CreatePrimitive(engine::PrimitiveType::Cube, &column);
    piece->SetName("HeelPiece");
    // Each piece is centred half a step into its slot: with a spacing of 1, piece 0 sits at -0.5
    // and piece 2 at -2.5, so the column grows downwards.
    piece->transform()->SetLocalPosition({0, -(static_cast<float>(i) + 0.5f) * kPieceSpacing, 0});
    piece->transform()->SetLocalScale({0.16f, kPieceSpacing * 0.92f, 0.22f});
    if (material) piece->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    pieces.emplace_back(piece);
  }
}

}  // namespace pruxa
