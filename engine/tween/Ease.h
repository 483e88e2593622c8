#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash, InOutFlash,
  Flash,
  Default,  // OutQuad
};

enum class LoopType { Restart, Yoyo, Incremental };
enum class UpdatePhase { Normal, Late, Fixed };
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// The standard easing equations over a normalized time t in [0, 1].
struct Easing {
  static constexpr float kBackOvershoot = 1.70158f;
  // overshoot: Back's overshoot, Elastic's amplitude (NaN = the ease's default). period: Elastic's period as a
  // fraction of the duration (0 = 0.3, or 0.45 for InOut).
  static float Evaluate(Ease ease, float t, float overshoot, float period = 0.0f);
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
