/*
 * Raises a reduction level step by step while the game runs below its target frame rate, and
 * passes each level to the scene's OptimizationComponents. Update applies the player's quality
 * preference once through InitializeOptimization, which also reads the frame-rate limits. In
 * adaptive mode, QualityLevelUpdated starts Sample; it measures a stretch of play and hands the
 * result to DecideOptimizationLevel, which may raise the level and sample again.
 */
#include "game/services/device/OptimizationManager.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/EventName.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/Params.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/services/device/DeviceQualityManager.h"
#include "game/services/device/OptimizationComponent.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/SettingsToggleButton.h"
#include "game/ui/menu/TopBarUiController.h"

namespace pruxa {

// Preference 0 lets the measurements decide; 1 fixes level 0 and -1 the strongest reduction.
bool OptimizationManager::Adaptive() { return SettingsToggleButton::GetQualityPreference() == 0; }

void OptimizationManager::Awake() {
  if (Instance && Instance.Get() != this) engine::Log::Error("This component has been destroyed");
  ClaimInstance(this, Instance);
}

void OptimizationManager::OnEnable() {
  // A duplicate, the editor and a fixed preference all stop here, so they get neither adaptive
  // sampling nor the level reports of FpsController.
  if (Instance.Get() != this || engine::Application::IsEditor() || !Adaptive()) return;
  subscriptions_.Add(DeviceQualityManager::QualityLevelUpdated, this, &OptimizationManager::StartOptimization);
  _fpsController = std::make_unique<FpsController>(*this);
}

void OptimizationManager::OnDisable() {
  subscriptions_.Clear();
  if (_fpsController) _fpsController->Disable();
}

void OptimizationManager::OnDestroy() {
  _fpsController.reset();
  // Only the current holder clears Instance, so destroying a duplicate leaves the real one in
  // place.
  if (Instance.Get() == this) Instance = nullptr;
}

// The preference is applied at the second frame, once every reducible component of the scene has started.
void OptimizationManager::Update() {
  // No branch matches 3, so the preference is applied once.
  if (_frameCount == 1) {
    _frameCount = 2;
  } else if (_frameCount == 2) {
    _frameCount = 3;
    InitializeOptimization(false, false);
  }
}

// With preference 0, forceAdaptive returns to level 0 and measures afresh, keeping the limits
// already read. Without it, that preference only loads the limits, and sampling waits for
// QualityLevelUpdated.
void OptimizationManager::InitializeOptimization(bool forceAdaptive, bool notif) {
  const int preference = SettingsToggleButton::GetQualityPreference();
  if (preference == 0 && forceAdaptive) {
    engine::Log::Error("forceAdaptive");
    OnOptimizationLevelChanged(0, false);
    StartSampling(kFirstDelay, true);
    return;
  }
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  remote.GetRemoteWithKey(RemoteKey::OPTIMIZATION_ENABLED, true, true);  // read with the others; switches nothing yet
  _targetFps = remote.GetRemoteWithKey(RemoteKey::TARGET_FPS, 50.0f, true);
  _optimizeMinFps = remote.GetRemoteWithKey(RemoteKey::OPTIMIZE_MIN_FPS, 36.0f, true);
  if (preference == 1)
    OnOptimizationLevelChanged(0, notif);
  else if (preference == -1)
    OnOptimizationLevelChanged(kStrongestReduction, notif);
}

void OptimizationManager::StartOptimization() { StartSampling(kFirstDelay, true); }

// A new loop replaces one still running, so two never raise the level side by side.
void OptimizationManager::StartSampling(float startDelay, bool isFirstTime) {
  sampling_.Stop();
  sampling_ = StartRoutine(Sample(startDelay, isFirstTime));
}

engine::Routine OptimizationManager::Sample(float startDelay, bool isFirstTime) {
  co_await engine::Wait::Seconds(startDelay);
  int frames = 0;
  float sum = 0;
  while (true) {
    // A frame that took no time has no rate and is left out.
    const float dt = engine::Time::UnscaledDeltaTime();
    if (FpsController::Timed(dt)) {
      ++frames;
      sum += dt;
    }
    if (sum >= kSampleWindow) break;
    co_await engine::Wait::Frame();
  }
  // Frames over total time, so long frames weigh in fully: 100 timed frames in 2 s give 50.
  const float fps = static_cast<float>(frames) / sum;
  engine::Log::Info("FPS " + std::to_string(fps));
  // The first measurement needs a worse rate to act than later ones. With the fallback limits of
  // 36 and 50, a first reading of 40 ends the sampling, but 40 after a raise leads to another
  // raise.
  if (isFirstTime && fps > _optimizeMinFps) co_return;
  DecideOptimizationLevel(fps);
}

void OptimizationManager::DecideOptimizationLevel(float fps) {
  if (fps < _targetFps && ActiveOptimizationLevel < kStrongestReduction) {
    OnOptimizationLevelChanged(ActiveOptimizationLevel + 1, true);
    // Started directly, because StartSampling would first stop the routine this call comes from.
    sampling_ = StartRoutine(Sample(kNextDelay, false));
    return;
  }
  // Reached once the target is met or no stronger level is left, so the event reports the level
  // settled on, not each step.
  GameManager* game = GameManager::Instance.Get();
  EventUtility::Event(EventName::OPTIMIZATION_LEVEL, game ? game->GetLevelPlusOne() : 1,
                      Params::New().Set("optimizationLevel", static_cast<int32_t>(ActiveOptimizationLevel)));
}

void OptimizationManager::OnOptimizationLevelChanged(int level, bool notif) {
  notice_ = notif;
  if (notif)
    if (TopBarUiController* topBar = UiLocator::GetUi<TopBarUiController>()) topBar->SetQualityNotif();
  // Stored before the components are told, so that one starting later reads the current level in
  // its Start.
  ActiveOptimizationLevel = level;
  for (OptimizationComponent* component : engine::FindObjectsOfType<OptimizationComponent>(true))
    component->OptimizationLevelChanged(level);
}

}  // namespace pruxa
