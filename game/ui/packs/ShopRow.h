#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CellView.h"
#include "game/economy/packs/ShopData.h"

namespace pruxa {

// A row view of the pack shop's list; each kind shows its own row record.
class ShopRow : public engine::CellView {
  ENGINE_TYPE(ShopRow)
 public:
  virtual void SetData(const ShopData& row) { (void)row; }
};

}  // namespace pruxa
