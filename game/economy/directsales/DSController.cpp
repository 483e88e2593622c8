/*
 * Copies the running campaign and its item ids from DSManager into the skin.
 */
#include "game/economy/directsales/DSController.h"

namespace pruxa {

void DSController::SetUpConfig() {
  DSManager& campaign = DSManager::GetInstance();
  Type = campaign.GetDsType();
  ItemIdList = campaign.GetItemIdList();
}

}  // namespace pruxa
