#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/economy/DSManager.h"
#include "game/economy/directsales/DirectSalesObjectGroupController.h"

namespace pruxa {

// The showroom stage: its camera, platform, light, backdrops and model, and the raised item view of the
// simplified layout that lifts the model and her platform out of the room.
class ShopShowroomManager : public engine::Component {
  ENGINE_TYPE(ShopShowroomManager)
 public:
  static constexpr const char* kTag = "[SHOWROOM_STAGE] ";
  static constexpr float kRaiseSeconds = 1;
  static constexpr float kLowerSeconds = 0.4f;
  static inline engine::Ref<ShopShowroomManager> Instance;

  // Editor data.
  engine::Ref<engine::GameObject> ShowRoomCamera;
  engine::Ref<engine::GameObject> CylinderPlatform;
  engine::Ref<engine::GameObject> ShopItemHolder;
  engine::Ref<engine::GameObject> Character;
  engine::Ref<engine::Transform> RotateParent;
  engine::Ref<engine::GameObject> MainLight;
  engine::Ref<engine::GameObject> CollectableBackground;
  engine::Ref<engine::GameObject> FashionWeekBackground;
  engine::Ref<engine::GameObject> BonusLevelBackground;
  std::vector<engine::Ref<engine::GameObject>> UIs;  // drag hints: body, item, shoe
  engine::Ref<pruxa::DirectSalesObjectGroupController> DirectSalesObjectGroupController;  // may be empty

  void Awake() override;
  void Start() override;
  void OpenShowRoomCamera(bool platformState);
  void CloseShowRoomCamera();
  void ActivateBackground(bool state);
  void ActivateFashionWeekBackground(bool state);
  void ActivateBonusLevelBackground(bool state);
  void ActivateCharacter(bool state);
  void SetDirectSalesItem(DSType dsType);
  void SetShopItemHolderAs(bool state);
  void SetRoomItemSelection();
  void CloseRoomItemSelection();
  engine::Transform* GetRotateParent() const { return RotateParent.Get(); }
  const std::vector<engine::Ref<engine::GameObject>>& GetRotationUis() const { return UIs; }
  bool IsCameraOpen() const;
  bool IsItemSelecting() const { return _itemSelecting; }

 private:
  static void Say(const std::string& line);
  static void Show(const engine::Ref<engine::GameObject>& go, bool state);
  // Where the stage's parts stand now and where they stand raised: the lift is measured once, at creation.
  void RememberPositions();
  void Lift(engine::Vector3 cylinderTo, engine::Vector3 characterTo, float seconds, bool raise);

  engine::Sequence _itemSectionSequence;
  bool _itemSelecting = false;
  bool _positionsKnown = false;
  engine::Vector3 _itemInitialCharacterPosition, _itemInitialCylinderPosition;
  engine::Vector3 _itemSelectingCharacterPosition, _itemSelectingCylinderPosition;
};

}  // namespace pruxa
