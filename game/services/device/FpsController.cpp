/*
 * Samples frame rates while a level is played and sends them with its duration when it ends. The
 * level-start event runs Sample on the host component, which fills _fpsArray and keeps a running
 * average. The complete and fail events both lead to SendEvents, which ends the sampling and
 * reports. The subscriptions point at this object, so they must be cleared before it goes.
 */
#include "game/services/device/FpsController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "game/core/EventName.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/Params.h"
#include "game/core/QuilmCore.h"
#include "game/core/VurnGameManager.h"

namespace pruxa {

FpsController::FpsController(engine::Component& host) : host_(&host) {
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &FpsController::StartFpsSampling);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &FpsController::SendLevelSuccessFpsEvent);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &FpsController::SendLevelFailFpsEvent);
}

FpsController::~FpsController() { Disable(); }

// OptimizationManager calls this when disabled and the destructor calls it again, so it must stay
// repeatable. The routine is stopped only while its host still exists.
void FpsController::Disable() {
  subscriptions_.Clear();
  if (host_.Get()) routine_.Stop();
}

// The clock starts before the short wait in Sample, so the duration includes that wait while the
// frame rates do not. A level started again without ending stops the old routine, so two never
// fill the same array.
void FpsController::StartFpsSampling() {
  _startTime = engine::Time::Now();
  _calculateFps = true;
  if (host_.Get()) routine_.Stop();
  if (engine::Component* host = host_.Get()) routine_ = host->StartRoutine(Sample());
}

engine::Routine FpsController::Sample() {
  _fpsArray.clear();
  co_await engine::Wait::Seconds(0.15f);
  bool first = true;
  int frames = 0;
  float time = 0;
  while (_calculateFps) {
    // A frame that took no time has no rate and is left out.
    const float dt = engine::Time::UnscaledDeltaTime();
    if (Timed(dt)) {
      // Timed lets through only frames above 0.0001 s, so rates stay below 10000 and fit 16 bits;
      // the cap matters if that threshold is ever lowered.
      const float rate = std::min(1.0f / dt, static_cast<float>(std::numeric_limits<int16_t>::max()));
      _fpsArray.push_back(static_cast<int16_t>(WholeRate(rate)));
      // The first frame provides an average by itself but is left out of the running one. Two
      // further frames of 0.02 s give 2 / 0.04, an average of 50.
      if (first) {
        _averageFps = WholeRate(rate);
        first = false;
      } else {
        ++frames;
        time += dt;
        _averageFps = WholeRate(static_cast<float>(frames) / time);
      }
    }
    co_await engine::Wait::Frame();
  }
}

// A level that ends before any frame was sampled sends neither event, not even its duration.
void FpsController::SendEvents(const std::string& finishType) {
  _calculateFps = false;
  if (_fpsArray.empty()) return;
  // A copy is sorted so that Samples() keeps the order of play. The median is the upper of two
  // middle values: 30, 40, 50, 60 gives 50.
  std::vector<int16_t> sorted = _fpsArray;
  std::sort(sorted.begin(), sorted.end());
  // Without a manager the report still goes out, as level 1, Standard type or an empty name.
  GameManager* game = GameManager::Instance.Get();
  const int level = game ? game->GetLevel() + 1 : 1;
  const std::string levelType = engine::EnumName(game ? game->GetLevelType() : LevelType::Standard);
  MapManager* map = MapManager::Instance.Get();
  const std::string levelName = map ? map->GetLevelName() : std::string();
  EventUtility::Event(EventName::LEVEL_FPS_DATA, level,
                      Params::New()
                          .Set("minFps", static_cast<int32_t>(sorted.front()))
                          .Set("maxFps", static_cast<int32_t>(sorted.back()))
                          .Set("averageFps", static_cast<double>(_averageFps))
                          .Set("median", static_cast<int32_t>(sorted[sorted.size() / 2]))
                          .Set("finishType", finishType)
                          .Set("levelType", levelType)
                          .Set("levelName", levelName)
                          .Set("is_remote_config", static_cast<int32_t>(QuilmCore::IS_REMOTE_CONFIG)));
  // Single precision to one decimal, a tie going to the even digit.
  const float seconds = std::nearbyint((engine::Time::Now() - _startTime) * 10.0f) / 10.0f;
  EventUtility::Event(EventName::LEVEL_TIME, level,
                      Params::New()
                          .Set("time", static_cast<double>(seconds))
                          .Set("finishType", finishType)
                          .Set("levelType", levelType)
                          .Set("levelName", levelName));
}

}  // namespace pruxa
