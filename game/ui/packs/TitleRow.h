#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/packs/ShopRow.h"

namespace pruxa {

// A block title on its ribbon.
class TitleRow : public ShopRow {
  ENGINE_TYPE(TitleRow)
 public:
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Image> RibbonImage;

  void SetData(const ShopData& row) override;
};

}  // namespace pruxa
