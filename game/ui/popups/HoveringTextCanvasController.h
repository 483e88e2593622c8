#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ui/base/IUiBase.h"

namespace pruxa {

// The toast: a short text that drifts to its target over 2.5 s, opaque for 1 s, then fading over 1.5 s. A new
// toast replaces the running one at once.
class HoveringTextCanvasController : public IUiBase {
  ENGINE_TYPE(HoveringTextCanvasController)
 public:
  static constexpr float Duration = 2.5f;
  static constexpr float FadeDelay = 1.0f;
  static constexpr float TransparencyDuration = 1.5f;

  engine::Ref<engine::Text> HoveringText, HoveringTextShadow, HoveringTextShadowWithAlpha;
  engine::Ref<engine::Transform> TargetTransform;
  engine::Vector3 TargetPosition;
  engine::Ref<engine::Canvas> ParentCanvas;

  void Awake() override;
  void PlayAnimation(const std::string& text);
  // The term's translation with "i" = `param`; an unknown term shows as it is.
  void ShowWithTerm(const std::string& term, const std::string& param);
  // `term` itself with its "i" marker replaced by `param`.
  void ShowWithReplaceParam(const std::string& term, const std::string& param);
  bool IsRunning() const { return running_; }

 private:
  void Restart();
  engine::Routine Animate();
  void SetAlphas(float text, float shadowWithAlpha);

  float shadowAlpha_ = 0.5f;
  engine::RoutineHandle animationRoutine_;
  bool running_ = false;
};

}  // namespace pruxa
