#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/economy/directsales/DSController.h"

namespace pruxa {

// The chest room's campaign skin, in one of three states: plain, with the campaign item as the best prize, or
// with another prize.
class DSChestController : public engine::Component {
  ENGINE_TYPE(DSChestController)
 public:
  enum class DSState { Standard = 0, Contains = 1, NotContains = 2 };

  std::vector<engine::Ref<DSController>> StandardState, DirectSalesState, CustomDirectSalesState;
  engine::Ref<engine::GridLayoutGroup> GridLayout;  // may be empty

  // Every skin back to `None`, then the running campaign on the state's list; a value outside the three throws.
  void SetupState(DSState state);
};

}  // namespace pruxa
