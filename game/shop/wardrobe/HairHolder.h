#pragma once
#include "game/shop/wardrobe/BoneHolder.h"

namespace pruxa {

// A hair slot: the part of a hair style it is for.
class HairHolder : public BoneHolder {
  ENGINE_TYPE(HairHolder)
 public:
  HairHolder() { Type = ItemType::HAIR; }
  HairParts HairPart = HairParts::Base;
};

}  // namespace pruxa
