/*
 * Turns the height events of HeelController into visible pieces. Each event is applied to every
 * column, and each column places, drops and re-dresses its own pieces, with its Height telling
 * where the next one goes. The item chosen in SetExtensionId is stored, so pieces added later wear
 * it too. Apart from the columns, the feet opening is worked out from the stack height on every
 * update and every height change.
 */
#include "game/gameplay/heels/HeelEffectController.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/gameplay/finish/BonusFinisher.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/services/Audio.h"
#include "game/shop/wardrobe/ShopExtensionController.h"

namespace pruxa {

using engine::Ease;
using engine::GameObject;
using engine::Resources;
using engine::Tweens;

void SetHeelExtension(GameObject& piece, ItemType type, ItemId itemId) {
  if (auto* wardrobe = piece.GetComponent<ShopExtensionController>()) wardrobe->SetExtension(type, itemId);
}

// Creates and dresses one piece under the lowest one and books it in Stack and Height. The third
// piece sits 2 * 1.035 = 2.07 below the parent, measured along the parent's own up axis. The
// vertical scale is left to the caller, which either tweens it or sets it. Without a parent or
// template nothing is added and null is returned.
GameObject* Stackable::Place(ItemType shopPageId, ItemId itemId) {
  if (!StackableParent || !StackableTemplate) return nullptr;
  engine::Transform& parent = *StackableParent;
  GameObject* piece = engine::Instantiate(*StackableTemplate, &parent);
  SetHeelExtension(*piece, shopPageId, itemId);
  piece->transform()->SetPositionAndRotation(parent.Position() - parent.Up() * Height, parent.Rotation());
  Stack.emplace_back(piece);
  Height += kPieceHeight;
  return piece;
}

void Stackable::AddStack(ItemType shopPageId, ItemId itemId) {
  GameObject* piece = Place(shopPageId, itemId);
  if (!piece) return;
  // The handle is overwritten with each piece, so it refers to the newest one.
  ActiveHeelScaleTween = Tweens::ScaleY(*piece->transform(), kGrownScaleY, kGrowSeconds).SetEase(Ease::OutQuart);
}

void Stackable::AddStackInstant(ItemType shopPageId, ItemId itemId) {
  GameObject* piece = Place(shopPageId, itemId);
  if (!piece) return;
  engine::Vector3 scale = piece->transform()->LocalScale();
  scale.y = kGrownScaleY;
  piece->transform()->SetLocalScale(scale);
}

void Stackable::RemoveStack(int count) {
  // Ends the newest piece's growth, which would otherwise compete with the shrink tween below for
  // its scale.
  if (ActiveHeelScaleTween) ActiveHeelScaleTween.Kill();
  GameManager* game = GameManager::Instance.Get();
  engine::Transform* dropParent = game ? game->DefaultParent.Get() : nullptr;
  // A column never pops more pieces than it holds.
  int popped = 0;
  for (; popped < count && !Stack.empty(); ++popped) {
    engine::Ref<GameObject> piece = Stack.back();
    Stack.pop_back();
    // A piece destroyed elsewhere still counts as popped, because its place was included in
    // Height.
    if (!piece) continue;
    // The piece leaves the shoe before it gets a body, so it can fall without following the
    // character.
    piece->transform()->SetParent(dropParent, true);
    piece->AddComponent<engine::Rigidbody>();
    Tweens::Scale(*piece->transform(), 0.0f, kShrinkSeconds)
        .SetDelay(kShrinkDelay)
        .SetEase(Ease::InQuart)
        .OnComplete([piece] {
          // The reference is checked because the piece may already be gone when the tween ends, 5
          // s after the drop.
          if (piece) engine::Destroy(*piece);
        });
  }
  // Uses the number popped, not the number asked for: with 2 pieces and a count of 3, Height drops
  // by 2.07 and the column is back at its start.
  Height -= static_cast<float>(popped) * kPieceHeight;
}

// Re-dresses the column from the top down, the first piece at once and the others 0.3 s apart, so
// five pieces take 1.2 s.
engine::Routine Stackable::UpdateStack(ItemId itemId) {
  // The column may lose pieces between steps, so every step re-reads it.
  for (size_t i = 0; i < Stack.size(); ++i) {
    if (i > 0) {
      co_await engine::Wait::Seconds(kReskinInterval);
      // The loop condition was tested before the wait, so the index is checked again before it is
      // used.
      if (i >= Stack.size()) break;
    }
    if (GameObject* piece = Stack[i].Get()) SetHeelExtension(*piece, ItemType::HEELS, itemId);
  }
}

void Stackable::UpdateStackInstant(ItemId itemId) {
  for (auto& piece : Stack)
    if (piece) SetHeelExtension(*piece, ItemType::HEELS, itemId);
}

void HeelEffectController::Awake() {
  heel_ = GetComponent<HeelController>();
  animator_ = GetComponent<engine::Animator>();
}

void HeelEffectController::Start() {
  // FinishManager reads its switch in Awake, so the answer is settled only after that has run.
  if (animator_) animator_->SetBool("NewFinish", FinishManager::IsNewPodium());
}

void HeelEffectController::Update() { UpdateFeetOpening(); }

void HeelEffectController::OnEnable() {
  if (heel_) {
    subscriptions_.Add(heel_->OnHeightAdded, this, &HeelEffectController::ExtendHeels);
    subscriptions_.Add(heel_->OnCheckpointHeightAdded, this, &HeelEffectController::ExtendHeelsInstant);
    subscriptions_.Add(heel_->OnHeightRemoved, this, &HeelEffectController::BreakHeels);
    subscriptions_.Add(heel_->OnHeightChanged, this, &HeelEffectController::UpdateFeetOpening);
  }
  // This event is static and does not depend on a heel controller, so it is subscribed even
  // without one.
  subscriptions_.Add(BonusFinisher::BonusFinished, this, &HeelEffectController::ResetFeetOpening);
}

void HeelEffectController::OnDisable() { subscriptions_.Clear(); }

void HeelEffectController::ExtendHeels(int extendAmount) {
  for (int i = 0; i < extendAmount; ++i)
    for (auto& column : StackableHeels) column.AddStack(pageId_, itemId_);
}

void HeelEffectController::ExtendHeelsInstant(int extendAmount) {
  for (int i = 0; i < extendAmount; ++i)
    for (auto& column : StackableHeels) column.AddStackInstant(pageId_, itemId_);
}

void HeelEffectController::BreakHeels(int height) {
  for (auto& column : StackableHeels) column.RemoveStack(height);
  // Played once for the whole break, however many columns and pieces fall.
  Audio::Play(AudioType::HeelBreak);
}

void HeelEffectController::UpdateFeetOpening(int) {
  const float height = heel_ ? static_cast<float>(heel_->Height) : 0.0f;
  // The opening grows quickly at first and then levels off towards 1: with the default 6, a height
  // of 0 gives 0, 6 gives about 0.63 and 12 about 0.86. HeelOpeningMultiplier must not be zero, as
  // a height of 0 would then give NaN.
  const float x = std::exp(-height / HeelOpeningMultiplier);
  ikWeight_ = 1 - x;
  if (FeetOpeningRig) FeetOpeningRig->SetWeight(ikWeight_);
  if (animator_) animator_->SetFloat("Height", ikWeight_);
}

void HeelEffectController::ResetFeetOpening() {
  if (FeetOpeningRig) FeetOpeningRig->SetWeight(0);
}

void HeelEffectController::SetExtensionId(ItemType gridId, ItemId itemId, bool updateInstant) {
  // Stored before the re-dressing starts, so a piece added while the slow update is still running
  // already wears the new item.
  itemId_ = itemId;
  pageId_ = gridId;
  if (updateInstant)
    UpdateExtensionInstant(itemId);
  else
    UpdateExtension(itemId);
}

void HeelEffectController::UpdateExtensionInstant(ItemId itemId) {
  for (auto& column : StackableHeels) column.UpdateStackInstant(itemId);
}

void HeelEffectController::UpdateExtension(ItemId itemId) {
  // Each routine goes on working on its column inside StackableHeels, so that vector must not be
  // resized or reordered while one is running.
  for (auto& column : StackableHeels) StartRoutine(column.UpdateStack(itemId));
}

int HeelEffectController::PieceCount() const {
  // Columns are extended and broken by the same amounts, so the first one stands for all.
  return StackableHeels.empty() ? 0 : static_cast<int>(StackableHeels.front().Stack.size());
}

}  // namespace pruxa
