#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/DSManager.h"

namespace pruxa {

// The showroom stage: its camera, platform, backdrops and model. So far the switches the screens and the
// showroom call, each logged; the lift view and the direct-sales groups come with the stage.
class ShopShowroomManager : public engine::Component {
  ENGINE_TYPE(ShopShowroomManager)
 public:
  static constexpr const char* kTag = "[SHOWROOM_STAGE] ";
  static inline engine::Ref<ShopShowroomManager> Instance;

  // Editor data.
  engine::Ref<engine::GameObject> ShowRoomCamera;
  engine::Ref<engine::GameObject> CylinderPlatform;
  engine::Ref<engine::GameObject> ShopItemHolder;
  engine::Ref<engine::GameObject> Character;
  engine::Ref<engine::GameObject> CollectableBackground;
  engine::Ref<engine::GameObject> FashionWeekBackground;
  engine::Ref<engine::GameObject> BonusLevelBackground;

  void Awake() override;
  void Start() override;
  void OpenShowRoomCamera(bool platformState);
  void CloseShowRoomCamera();
  void ActivateBackground(bool state);
  void ActivateFashionWeekBackground(bool state);
  void ActivateBonusLevelBackground(bool state);
  void ActivateCharacter(bool state);
  void SetDirectSalesItem(DSType dsType);
  void SetRoomItemSelection();
  void CloseRoomItemSelection();
  bool IsCameraOpen() const;

 private:
  static void Say(const std::string& line);
  static void Show(const engine::Ref<engine::GameObject>& go, bool state);
};

}  // namespace pruxa
