/*
 * Makes a heel pickup show as many layers as the amount in its level data. LoadData parses the
 * amount and has UpdateModel rebuild the stack; ResetObject brings the pickup back at the scale
 * that Awake recorded.
 */
#include "game/gameplay/HeelPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

void HeelPart::Awake() { defaultScale_ = transform()->LocalScale(); }

void HeelPart::ResetObject() {
  disabled_ = false;
  gameObject()->SetActive(true);
  transform()->SetLocalScale(defaultScale_);
}

std::string HeelPart::GetData() { return engine::JsonUtility::ToJson(HeelData{IncreaseAmount}); }

void HeelPart::LoadData(const std::string& data) {
  auto parsed = engine::JsonUtility::FromJson<HeelData>(data);
  if (!parsed) {
    engine::Log::Error("HeelPart level data does not parse: " + data, gameObject()->Name());
    // Unreadable data leaves the earlier amount and model as they were.
    return;
  }
  IncreaseAmount = parsed->Amount;
  UpdateModel();
}

void HeelPart::UpdateModel() {
  // The model needs two children: the first holds the template pieces, the second their copies.
  if (transform()->ChildCount() < 2) return;
  engine::Transform* pieces = transform()->GetChild(0);
  engine::Transform* copies = transform()->GetChild(1);
  for (engine::Transform* old : copies->Children()) engine::Destroy(*old->gameObject());
  const std::vector<engine::Transform*> templates = pieces->Children();
  // The templates form the top layer themselves, so only the layers below are copied. For an
  // amount of 3, copies go at kPieceBase and one kPieceStep above it, and the templates at two
  // steps above it; an amount of 1 makes no copies.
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
