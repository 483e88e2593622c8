#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/packs/ShopRow.h"

namespace pruxa {

// Two model-skin cards; the template carries everything they show.
class PairRow : public ShopRow {
  ENGINE_TYPE(PairRow)
};

}  // namespace pruxa
