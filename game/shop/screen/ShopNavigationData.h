#pragma once
#include "game/economy/InventoryIds.h"

namespace pruxa {

// Where a shop opening goes: a page, a section of it and a page of its grid.
struct ShopNavigationData {
  pruxa::ItemType ItemType = pruxa::ItemType::SKIN;
  pruxa::RareType RareType = pruxa::RareType::CUTE;
  int PageNumber = 0;
};

}  // namespace pruxa
