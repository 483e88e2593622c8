/*
 * Switches the chest room's skins by resetting all three lists and then applying the running
 * campaign to the one list chosen by the state. The list names differ from the state names:
 * Contains uses CustomDirectSalesState and NotContains uses DirectSalesState.
 */
#include "game/economy/directsales/DSChestController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/core/GameConstants.h"

namespace pruxa {

namespace {

void ApplyAll(const std::vector<engine::Ref<DSController>>& list, DSType type) {
  for (const auto& skin : list)
    if (skin) skin->Apply(type);
}

}  // namespace

void DSChestController::SetupState(DSState state) {
  ApplyAll(StandardState, DSType::None);
  ApplyAll(CustomDirectSalesState, DSType::None);
  ApplyAll(DirectSalesState, DSType::None);
  const DSType type = GameConstants::DIRECT_SALES_TYPE();
  switch (state) {
    case DSState::Standard: ApplyAll(StandardState, type); break;
    case DSState::Contains: ApplyAll(CustomDirectSalesState, type); break;
    case DSState::NotContains: ApplyAll(DirectSalesState, type); break;
    // The lists are already reset here, so an invalid state leaves the skins on None.
    default: throw std::out_of_range("dsState");
  }
  // Hidden and shown again, the grid lays its cells out anew.
  if (GridLayout) {
    GridLayout->gameObject()->SetActive(false);
    GridLayout->gameObject()->SetActive(true);
  }
}

}  // namespace pruxa
