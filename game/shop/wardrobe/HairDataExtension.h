#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/wardrobe/WardrobeEnums.h"

namespace pruxa {

// Marks the object of a hair style that draws one part of it, so a hat can hide that part.
class HairDataExtension : public engine::Component {
  ENGINE_TYPE(HairDataExtension)
 public:
  HairParts HairPart = HairParts::Base;
};

}  // namespace pruxa
