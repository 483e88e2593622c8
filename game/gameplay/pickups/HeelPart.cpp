/*
 * Adds heel height to the character that touches it, then shrinks away with a sound pitched by the
 * new height. Level data carries just the amount; loading it rebuilds the stacked model to match.
 * ResetObject makes a used part collectable again.
 */
#include "game/gameplay/pickups/HeelPart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/economy/DSManager.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/pickups/LevelData.h"
#include "game/gameplay/pickups/PickupMotion.h"
#include "game/services/Audio.h"
#include "game/services/TapticVurn.h"
#include "game/shop/ShopHeelExtension.h"

namespace pruxa {

void HeelPart::Awake() { defaultScale_ = transform()->LocalScale(); }

void HeelPart::OnInteracted(Interactor& interactor) {
  // The object stays active while it shrinks, so the flag is what keeps a second touch from adding
  // the height twice.
  if (disabled_) return;
  disabled_ = true;
  TapticVurn::Heavy();
  HeelController* heels = interactor.HeelController();
  if (heels) heels->AddHeight(IncreaseAmount);
  // Read after AddHeight, so the pitch reflects the height including this part; without a heel
  // controller the curve is evaluated at 0.
  const float pitch = pitchCurve.Evaluate(static_cast<float>(heels ? heels->Height : 0));
  Audio::Play(AudioType::CollectHeel, pitch);
  // The callback keeps a reference to the object, so the object must outlive the tween or the
  // tween must be stopped first.
  engine::GameObject& go = *gameObject();
  engine::Tweens::Scale(*transform(), 0.0f, kShrinkSeconds)
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([&go] { go.SetActive(false); });
  if (auto* heel = GetComponentInChildren<ShopHeelExtension>()) {  // the worn variant is the active one
    // The campaign event goes out only when the worn heel is one of the campaign's items.
    const std::vector<ItemId> campaign = DSManager::GetInstance().GetItemIdList();
    if (std::find(campaign.begin(), campaign.end(), heel->ItemId) != campaign.end())
      DSManager::GetInstance().SendDsEvent(kCampaignEvent, "");
  }
}

void HeelPart::ResetObject() {
  StopPickupMotion(*this);  // a shrink still running would switch the reused copy off
  disabled_ = false;
  gameObject()->SetActive(true);
  transform()->SetLocalScale(defaultScale_);
}

std::string HeelPart::GetData() { return engine::JsonUtility::ToJson(HeelData{IncreaseAmount}); }

void HeelPart::LoadData(const std::string& data) {
  IncreaseAmount = LevelData::Read<HeelData>(data, "HeelPart on " + gameObject()->Name()).Amount;
  UpdateModel();
}

// Child 0 holds the template pieces and child 1 their copies; with fewer than two children there
// is nothing to build from.
void HeelPart::UpdateModel() {
  if (transform()->ChildCount() < 2) return;
  engine::Transform* pieces = transform()->GetChild(0);
  engine::Transform* copies = transform()->GetChild(1);
  // Destroy takes effect later, so pieces from a rebuild shortly before may still be listed; those
  // already marked are skipped.
  for (engine::Transform* old : copies->Children())
    if (!old->gameObject()->IsPendingDestroy()) engine::Destroy(*old->gameObject());
  const std::vector<engine::Transform*> templates = pieces->Children();
  // The copies fill the lower layers and the templates themselves move to the top. Amount 3 puts
  // copies at kPieceBase and one kPieceStep above it, and the templates two steps above it; amount
  // 1 makes no copies and leaves the templates at kPieceBase.
  for (int i = 0; i <= IncreaseAmount - 2; ++i)
    for (engine::Transform* piece : templates) {
      engine::GameObject* copy = engine::Instantiate(*piece->gameObject(), copies, false);
      engine::Vector3 p = piece->LocalPosition();
      copy->transform()->SetLocalPosition({p.x, i * kPieceStep + kPieceBase, p.z});
    }
  const float top = (IncreaseAmount - 1) * kPieceStep + kPieceBase;
  for (engine::Transform* piece : templates) {
    engine::Vector3 p = piece->LocalPosition();
    piece->SetLocalPosition({p.x, top, p.z});
  }
}

}  // namespace pruxa
