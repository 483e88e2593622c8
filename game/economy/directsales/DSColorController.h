#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/economy/directsales/DSController.h"
#include "game/economy/directsales/DSSerializable.h"

namespace pruxa {

// An image's colour per campaign: white at creation for a campaign it has no colour for, unchanged in `Apply`.
class DSColorController : public DSController {
  ENGINE_TYPE(DSColorController)
 public:
  engine::Ref<engine::Image> Image;
  std::vector<DSColorSerializable> SerializableList;

  void Awake() override;
  void Apply(DSType type) override;
  engine::Color GetColor() const { return GetColor(Type); }
  engine::Color GetColor(DSType type) const;
};

}  // namespace pruxa
