#pragma once
#include "game/shop/showroom/IShowroomService.h"

namespace pruxa {

// The showroom of a scene without one: every call is logged and does nothing.
class NullShowroom : public IShowroomService {
 public:
  static constexpr const char* kTag = "[NULL_SHOWROOM] ";
  void OnEnter() override;
  void OnExit() override;
  void OnGameCharacterUpdate(const UserActiveGameState& state) override;
  void OnShowroomCharacterUpdate(const UserActiveGameState& state, ItemType type) override;
  void OnCameraRender(ItemType shopPageId) override;
  void OnPageButton(ItemType type) override;
  void OnSectionButton(ItemType type, RareType rareType) override;
};

}  // namespace pruxa
