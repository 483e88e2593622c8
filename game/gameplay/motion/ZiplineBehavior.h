#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/runner/BaseBehavior.h"
#include "game/gameplay/pickups/CollectorColliderController.h"
#include "game/gameplay/heels/ModelHeightController.h"
#include "game/gameplay/camera/NewCameraConfig.h"
#include "game/gameplay/motion/PathFollower.h"

namespace pruxa {

// The zipline: the body leaves physics, is moved to the path's start and carried along it by the path
// follower until its end, while the drag opens and closes her feet.
class ZiplineBehavior : public BaseBehavior {
 public:
  static constexpr const char* kFeetOpening = "FeetOpening";
  static constexpr float kMoveToStartDuration = 0.5f;
  static constexpr float kStartSpeed = 4;

  float Sensitivity = 0.01f;
  float Smoothing = 0.2f;
  engine::Ref<NewCameraConfig> ZiplineConfig;

  float FeetOpening() const { return feetOpening_; }
  bool Started() const { return started_; }

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  void SetupCharacter();
  void SetActive();

  engine::Ref<PathFollower> pathFollower_;
  engine::Ref<CollectorColliderController> colliderController_;
  engine::Ref<ModelHeightController> heightController_;
  engine::Ref<CharacterStateController> stateController_;
  float feetOpening_ = 0;
  bool started_ = false;
  std::shared_ptr<NewCameraConfig> cachedConfig_;
  engine::Tween moveToStart_;
};

}  // namespace pruxa
