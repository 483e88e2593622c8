#pragma once
#include "game/economy/InventoryIds.h"
#include "game/economy/UserActiveGameState.h"

namespace pruxa {

// What the shop, the offers and the simplified win screen tell the showroom.
class IShowroomService {
 public:
  virtual ~IShowroomService() = default;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void OnGameCharacterUpdate(const UserActiveGameState& state) = 0;
  virtual void OnShowroomCharacterUpdate(const UserActiveGameState& state, ItemType type) = 0;
  virtual void OnCameraRender(ItemType shopPageId) = 0;
  virtual void OnPageButton(ItemType type) = 0;
  virtual void OnSectionButton(ItemType type, RareType rareType) = 0;
};

}  // namespace pruxa
