#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "engine/core/Transform.h"
#include "game/gameplay/HeelController.h"


namespace pruxa {

// Draws the heel stack: one column of pieces under each shoe, one piece per unit of height, in the worn heel's
// colour.
class HeelEffectController : public engine::Component {
  ENGINE_TYPE(HeelEffectController)
 public:
  static constexpr float kPieceSpacing = 1.0f;
  static constexpr const char* kDefaultMaterial = "Materials/Character/Heel";

  engine::Ref<engine::Transform> LeftColumn;   // under the left shoe, on the model
  engine::Ref<engine::Transform> RightColumn;  // under the right shoe

  void SetExtensionId(ItemType gridId, ItemId itemId, bool updateInstant);
  ItemId CurrentItemId() const { return itemId_; }
  int PieceCount() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnHeightChanged(int amount);
  void UpdatePieces();
  void Fill(engine::Transform& column, std::vector<engine::Ref<engine::GameObject>>& pieces, int count);
  std::string MaterialPath() const;

  engine::Ref<HeelController> heelController_;
  ItemId itemId_ = ItemId::EMPTY;
  std::vector<engine::Ref<engine::GameObject>> leftPieces_, rightPieces_;  // top piece first
};

}  // namespace pruxa
