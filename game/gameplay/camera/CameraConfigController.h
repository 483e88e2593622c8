/*
 * Declares the per-event preset slots and the state that decides between them. The setters are
 * public and take no arguments, so the level events can call them directly, and the chosen preset
 * goes to the rig cached in Awake. Subscriptions live from enable to disable.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/camera/NewCameraConfig.h"
#include "game/gameplay/camera/SimpleCameraController.h"

namespace pruxa {

// Applies the camera preset of each level event to the rig on the same object.
class CameraConfigController : public engine::Component {
  ENGINE_TYPE(CameraConfigController)
 public:
  // Claimed by the first controller to wake; OnEnable compares against it before subscribing.
  static inline engine::Ref<CameraConfigController> Instance;
  // Remote switch for gameplayAbConfig; it counts as off when no value is set.
  static constexpr const char* kDeprecatedCameraKey = "deprecated_camera";
  // Where the camera waits, idle, until the first level of the session starts.
  static constexpr engine::Vector3 kFirstSessionPosition{1.0535935e-6f, 6.02f, -5.6549993f};
  static constexpr engine::Quaternion kFirstSessionRotation{0.23938085f, 0.0f, 0.0f, 0.97092575f};

  // Editor data.
  engine::Ref<NewCameraConfig> startConfig, newIntroZoomOutConfig, CheckpointStartConfig, CheckpointGameplayConfig,
      gameplayConfig, gameplayAbConfig, failConfig, winConfig, podiumConfig, newPodiumConfig, directSalesPodiumConfig;

  void SetStartConfig();
  void SetCheckpoint();
  void SetGameplayConfig();
  void SetFailConfig();
  void SetWinConfig();
  void SetPodiumConfig();
  void SetupNewIntroStart();

  bool IsFirstSession() const { return isFirstSession_; }
  bool IsCheckpoint() const { return checkpoint_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(const engine::Ref<NewCameraConfig>& config);

  engine::Ref<SimpleCameraController> cameraController_;
  // Set by the checkpoint event, read by the start and gameplay setters, and cleared by the
  // latter.
  bool checkpoint_ = false;
  // Goes false at the first gameplay start and is not set again, so the fixed waiting pose is used
  // only before that.
  bool isFirstSession_ = true;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
