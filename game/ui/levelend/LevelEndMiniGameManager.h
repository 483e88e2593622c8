#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "game/ui/base/IUiBase.h"
#include "game/ui/levelend/WinUiMultiplierManager.h"

namespace pruxa {

// The needle swinging over the multiplier slots, from +45 to -45 degrees and back, eased by the chosen curve.
class LevelEndMiniGameManager : public IUiBase {
  ENGINE_TYPE(LevelEndMiniGameManager)
 public:
  static constexpr float kSwing = 45.0f;

  engine::Ref<engine::Transform> Indicator;
  engine::Ref<WinUiMultiplierManager> MultiplierManager;
  std::vector<engine::AnimationCurve> Curves;

  // The curve settings are read at creation so that a swing started in the same call already uses them.
  void Awake() override;
  void Update() override;

  void IndicatorPlay();
  void IndicatorPause() { playing_ = false; }
  void IndicatorReset();
  bool IsPlaying() const { return playing_; }

  // The needle's angle in -180..180.
  float Angle() const { return angle_; }
  void SetAngle(float degrees);
  // Lights the slots under the needle and gives the last of them, or 1 when none is.
  float GetMultiplier();
  int CurveIndex() const { return curveIndex_; }
  float Speed() const { return speed_; }

  // A 0..360 (or any) angle as -180..180.
  static float SignedAngle(float degrees);
  // A curve type as an index into `count` curves, never negative; 0 with no curves.
  static int CurveIndexFor(float type, int count);

 private:
  float Ease(float t) const;

  float angle_ = kSwing, phase_ = 0, speed_ = 1.5f;
  int curveIndex_ = 0;
  bool changeCurve_ = false, playing_ = false;
};

}  // namespace pruxa
