#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/directsales/DSController.h"
#include "game/economy/directsales/DSSerializable.h"

namespace pruxa {

// An element's anchored position per campaign: zero at creation for a campaign it has no entry for, unchanged in
// `Apply`. The recorded size is not applied.
class DSPositionController : public DSController {
  ENGINE_TYPE(DSPositionController)
 public:
  engine::Ref<engine::RectTransform> ObjectTransform;
  std::vector<DSPositionSerializable> SerializableList;

  void Awake() override;
  void Apply(DSType type) override;
  engine::Vector2 GetPosition() const;
};

}  // namespace pruxa
