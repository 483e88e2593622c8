#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "game/services/device/FpsController.h"

namespace pruxa {

// The optimization level, 0 (nothing reduced) to 5 (everything reduced): forced by the player's quality choice
// or found by sampling the frame rate, and applied to every reducible component of the scene.
class OptimizationManager : public engine::Component {
  ENGINE_TYPE(OptimizationManager)
 public:
  static constexpr int kStrongestReduction = 5;
  static constexpr float kSampleWindow = 0.35f;
  static constexpr float kFirstDelay = 0.35f;
  static constexpr float kNextDelay = 0.25f;
  static inline engine::Ref<OptimizationManager> Instance;

  int ActiveOptimizationLevel = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  void InitializeOptimization(bool forceAdaptive, bool notif);
  void OnOptimizationLevelChanged(int level, bool notif);
  void StartOptimization();
  void DecideOptimizationLevel(float fps);

  FpsController* GetFpsController() const { return _fpsController.get(); }
  // Whether the last level change asked the top bar for its notice.
  bool NoticeRequested() const { return notice_; }
  bool IsSampling() const { return sampling_.IsRunning(); }

 private:
  static bool Adaptive();
  void StartSampling(float startDelay, bool isFirstTime);
  engine::Routine Sample(float startDelay, bool isFirstTime);

  float _targetFps = 50;
  float _optimizeMinFps = 36;
  std::unique_ptr<FpsController> _fpsController;
  int _frameCount = 1;
  bool notice_ = false;
  engine::RoutineHandle sampling_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
