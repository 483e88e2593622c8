/*
 * Shows one campaign's decorations and hides the others, either at Start, at each level start, or
 * both, as the two flags say. SetDSObjectGroups sets a given campaign directly, until the next
 * Initialize overrides it.
 */
#include "game/economy/directsales/DirectSalesObjectGroupController.h"

#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"

namespace pruxa {

void DirectSalesObjectGroupController::Start() {
  if (IsOnStart) Initialize(false);
  if (ListenOnLevelInitialized)
    subscriptions_.Add(GameManager::OnLevelInitialized, [this] { Initialize(); });
}

void DirectSalesObjectGroupController::Initialize(bool /*isAwake*/) {
  const DSType campaign = GameConstants::DIRECT_SALES_TYPE();
  GameManager* game = GameManager::Instance.Get();
  // Without a GameManager the level counts as a normal one.
  const bool excluded = game && (game->IsFashionWeekLevel() || game->IsChallengeLevel() || game->IsEndlessMode());
  for (const DirectSalesParentHolder& holder : ParentHolderList) {
    if (!holder.DSObjectParent) continue;
    // On a special level the running campaign is ignored: its holder is hidden and the None holder
    // is shown.
    const bool shown = excluded ? holder.DSType == DSType::None : holder.DSType == campaign;
    holder.DSObjectParent->SetActive(shown);
  }
}

void DirectSalesObjectGroupController::SetDSObjectGroups(DSType type) {
  for (const DirectSalesParentHolder& holder : ParentHolderList)
    if (holder.DSObjectParent) holder.DSObjectParent->SetActive(holder.DSType == type);
}

}  // namespace pruxa
