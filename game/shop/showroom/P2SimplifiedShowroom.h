#pragma once
#include "game/shop/showroom/IShowroomService.h"

namespace pruxa {

// The simplified layout: the model stands in her room, filmed full screen and turned by dragging.
class P2SimplifiedShowroom : public IShowroomService {
 public:
  void OnEnter() override;
  void OnExit() override;
  void OnGameCharacterUpdate(const UserActiveGameState& state) override;
  void OnShowroomCharacterUpdate(const UserActiveGameState& state, ItemType type) override;
  void OnCameraRender(ItemType shopPageId) override;
  void OnPageButton(ItemType type) override;
  void OnSectionButton(ItemType type, RareType rareType) override;

  void SetRoom(const UserActiveGameState& state);
  ItemType PreviousShopPageId() const { return _previousShopPageId; }

 private:
  void FinishRoomView();

  ItemType _previousShopPageId = ItemType::EMPTY;
  ModelId _previousModelId = ModelId::Empty;
  RoomId _previousModelRoomId = RoomId::Default;
};

}  // namespace pruxa
