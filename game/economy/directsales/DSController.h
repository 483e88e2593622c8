#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/DSManager.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// Base of the campaign skins: each holds one look per campaign and shows the running campaign's when created.
class DSController : public engine::Component {
 public:
  DSType Type = DSType::None;
  std::vector<ItemId> ItemIdList;

  // Takes the running campaign and its items.
  void SetUpConfig();
  // Shows the look of `type` (screens switch a skin back to `None` or on to the campaign).
  virtual void Apply(DSType /*type*/) {}
};

}  // namespace pruxa
