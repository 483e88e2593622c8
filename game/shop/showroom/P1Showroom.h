#pragma once
#include "game/shop/showroom/IShowroomService.h"

namespace pruxa {

// The standard layout: the model turns on her platform inside the shop screen's picture.
class P1Showroom : public IShowroomService {
 public:
  void OnEnter() override;
  void OnExit() override;
  void OnGameCharacterUpdate(const UserActiveGameState& state) override;
  void OnShowroomCharacterUpdate(const UserActiveGameState& state, ItemType type) override;
  void OnCameraRender(ItemType shopPageId) override;
  void OnPageButton(ItemType type) override;
  void OnSectionButton(ItemType type, RareType rareType) override;

  // Shared with the simplified layout: the runway character and what depends on her outfit.
  static void DressGameCharacter(const UserActiveGameState& state);
};

}  // namespace pruxa
