#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/shop/showroom/RenderCameraPresets.h"

namespace pruxa {

// The camera filming the showroom character, into the render texture the screens show or straight to the
// screen. It moves between named poses at once or with a tween.
class RenderCameraController : public engine::Component {
  ENGINE_TYPE(RenderCameraController)
 public:
  static inline engine::Ref<RenderCameraController> Instance;

  RenderCameraPresets Presets;  // editor data
  int DefaultFar = 50;
  int DirectSalesFar = 120;
  engine::AssetHandle<engine::RenderTexture> UiRenderTexture;

  void Awake() override;

  // A fov of -1 is DefaultFOV. Each move first stops the running one where it is.
  void SetPositionAndRotation(engine::Vector3 position, engine::Vector3 rotation, int fov);
  void TweenPositionAndRotation(engine::Vector3 position, engine::Vector3 rotation, float tweenTime, int fov);

  void SetRewardedShoe();
  void SetRewardedBody();
  void SetCollectableItemShoes();
  void SetCollectableItemJewel();
  void SetFashionWeek();
  void SetFashionCoverWeek();
  void SetBonusLevel();
  void SetDirectSalesBonusLevel();
  void SetCollectablePet();
  void SetShopPet();
  void SetShop();
  void SetShopShoe();
  void SetShopBody(bool instant);
  void SetShopItem();
  void SetModelsShoe();
  void SetModelsBody(bool instant);
  void SetModelsItem();
  void SetSimpPet();
  void SetRoomUpgrade();

  // The unlock screen's alternative body pose, kept for the rest of the session.
  void SetUnlockCam();
  void ActivateRenderTexture(bool active);
  void SetDSCamera();
  void ResetDSCamera();

  // The remote switch for the unlock screen's alternative layout, read once at creation.
  bool ChangeBodyCam() const { return _changeBodyCam; }
  engine::Camera* Camera() const { return _camera.Get(); }

 private:
  void StopMoves();
  static void DragHint(int index);

  engine::Sequence _activeSequence;
  engine::Tween _fovTween;
  engine::Ref<engine::Camera> _camera;
  bool _changeBodyCam = false;
};

}  // namespace pruxa
