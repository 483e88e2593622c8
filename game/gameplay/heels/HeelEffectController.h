#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/economy/InventoryIds.h"
#include "game/gameplay/heels/HeelController.h"

namespace pruxa {

// One column of heel pieces under one shoe; the last placed piece is the lowest.
struct Stackable {
  static constexpr float kPieceHeight = 1.035f;
  static constexpr float kGrownScaleY = 0.01f;
  static constexpr float kGrowSeconds = 0.35f;
  static constexpr float kShrinkDelay = 4.0f;
  static constexpr float kShrinkSeconds = 1.0f;
  static constexpr float kReskinInterval = 0.3f;

  engine::Ref<engine::Transform> StackableParent;
  const engine::Template* StackableTemplate = nullptr;  // static content, outlives every column
  std::vector<engine::Ref<engine::GameObject>> Stack;   // first placed first
  float Height = 0;
  engine::Tween ActiveHeelScaleTween;

  void AddStack(ItemType shopPageId, ItemId itemId);
  void AddStackInstant(ItemType shopPageId, ItemId itemId);
  void RemoveStack(int count);
  engine::Routine UpdateStack(ItemId itemId);
  void UpdateStackInstant(ItemId itemId);

 private:
  engine::GameObject* Place(ItemType shopPageId, ItemId itemId);
};

// Dresses a heel piece in the item through its wardrobe, the way the character is dressed.
void SetHeelExtension(engine::GameObject& piece, ItemType type, ItemId itemId);

// Draws the heel stack: a column of pieces under each shoe that grows, breaks off and re-skins with the stack,
// and opens the feet as the stack grows.
class HeelEffectController : public engine::Component {
  ENGINE_TYPE(HeelEffectController)
 public:
  static constexpr const char* kDefaultMaterial = "Materials/Character/Heel";

  engine::Ref<engine::Rig> FeetOpeningRig;
  float HeelOpeningMultiplier = 6;
  std::vector<Stackable> StackableHeels;  // one per foot

  void ExtendHeels(int extendAmount);
  void ExtendHeelsInstant(int extendAmount);
  void BreakHeels(int height);
  void UpdateFeetOpening(int = 0);
  void ResetFeetOpening();
  void SetExtensionId(ItemType gridId, ItemId itemId, bool updateInstant);
  void UpdateExtensionInstant(ItemId itemId);
  void UpdateExtension(ItemId itemId);

  ItemId CurrentItemId() const { return itemId_; }
  float IkWeight() const { return ikWeight_; }
  // Pieces on the first column.
  int PieceCount() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<HeelController> heel_;
  engine::Ref<engine::Animator> animator_;
  ItemId itemId_ = ItemId::EMPTY;
  ItemType pageId_ = ItemType::HEELS;
  float ikWeight_ = 0;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
