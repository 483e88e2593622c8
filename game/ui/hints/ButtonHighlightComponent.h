#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace pruxa {

// Draws attention to a button: a shine stripe sweeps across and back, then the icon jumps, grows and wiggles;
// the cycle repeats until stopped. A stop lets the running cycle finish.
class ButtonHighlightComponent : public engine::Component {
  ENGINE_TYPE(ButtonHighlightComponent)
 public:
  // Editor data.
  engine::Ref<engine::RectTransform> Icon, Shine;
  engine::Ref<engine::Image> ShineImage;
  engine::Vector2 Limits{-300, 300};  // anchored x where the sweep starts and ends
  engine::Vector2 Speeds{0.5f, 0.5f};  // seconds of the forward and of the backward sweep
  float IconAnimationWaitTime = 0;
  float StopTime = 0;
  float LoopWaitTime = 1;
  float IconScale = 1.2f;
  float IconAnimationTime = 0.6f;
  engine::Vector2 IconTargetPos{0, 20};
  engine::Vector2 IconRotationLimits{-10, 10};

  void Awake() override;
  void StartShine();
  void StopShine() { _shineActive = false; }
  bool IsShineActive() const { return _shineActive; }

 private:
  engine::Routine ShineRoutine();
  void ForwardAnimation();
  void BackwardAnimation();
  void IconAnimation();
  void PlaceStripe(float x, float scaleX, float alpha);

  bool _shineActive = false;
  engine::Vector2 _iconBasePos;
};

}  // namespace pruxa
