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
  UpdatePieces();
}

void HeelEffectController::OnDisable() {
  if (heelController_) heelController_->OnHeightChanged.Remove(this, &HeelEffectController::OnHeightChanged);
}

void HeelEffectController::SetExtensionId(ItemType, ItemId itemId, bool) {
  itemId_ = itemId;
  // New colour: the columns are rebuilt with the worn heel's material.
  for (auto* column : {LeftColumn.Get(), RightColumn.Get()})
    if (column)
      for (auto* child : column->Children()) engine::DestroyImmediate(*child->gameObject());
  UpdatePieces();
}

int HeelEffectController::PieceCount() const { return LeftColumn ? LeftColumn->ChildCount() : 0; }

void HeelEffectController::OnHeightChanged(int) { UpdatePieces(); }

std::string HeelEffectController::MaterialPath() const {
  const std::string own = "Materials/Heel/" + std::to_string(static_cast<int>(itemId_));
  return Resources::Load<engine::Material>(own) ? own : kDefaultMaterial;
}

void HeelEffectController::UpdatePieces() {
  const int count = heelController_ ? std::max(0, heelController_->Height) : 0;
  if (LeftColumn) Fill(*LeftColumn, count);
  if (RightColumn) Fill(*RightColumn, count);
}

void HeelEffectController::Fill(engine::Transform& column, int count) {
  // The lowest pieces go first, so the ones right under the shoe stay.
  while (column.ChildCount() > count) engine::DestroyImmediate(*column.GetChild(column.ChildCount() - 1)->gameObject());
  if (column.ChildCount() >= count) return;
  auto* material = Resources::Load<engine::Material>(MaterialPath());
  for (int i = column.ChildCount(); i < count; ++i) {
    engine::GameObject* piece = engine::CreatePrimitive(engine::PrimitiveType::Cube, &column);
    piece->SetName("HeelPiece");
    piece->transform()->SetLocalPosition({0, -(static_cast<float>(i) + 0.5f) * kPieceSpacing, 0});
    piece->transform()->SetLocalScale({0.16f, kPieceSpacing * 0.92f, 0.22f});
    if (material) piece->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  }
}

}  // namespace pruxa
