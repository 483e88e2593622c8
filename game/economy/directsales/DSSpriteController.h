#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/economy/directsales/DSController.h"
#include "game/economy/directsales/DSSerializable.h"

namespace pruxa {

// An image's sprite, place and size per campaign; a campaign without an entry (or one without a sprite) leaves
// the image as it is.
class DSSpriteController : public DSController {
  ENGINE_TYPE(DSSpriteController)
 public:
  engine::Ref<engine::Image> Image;
  std::vector<DSSpriteSerializable> SpriteSerializableList;

  void Awake() override;
  void Apply(DSType type) override { ApplySerializable(GetSerializable(type)); }
  engine::Sprite* GetSprite() const { return GetSprite(Type); }
  engine::Sprite* GetSprite(DSType type) const;
  const DSSpriteSerializable* GetSerializable(DSType type) const { return FindLook(SpriteSerializableList, type); }
  void ApplySerializable(const DSSpriteSerializable* entry);
};

}  // namespace pruxa
