/*
 * Shows a short floating message on three stacked texts: the main one and two shadows, one of them
 * translucent. Each public show method writes the string to all three, then calls Restart, which
 * swaps the running animation for a new one. Animate drives position and alpha frame by frame and
 * turns the canvas off at the end.
 */
#include "game/ui/popups/HoveringTextCanvasController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

void HoveringTextCanvasController::Awake() {
  // Reads the alpha set up in the scene before any animation overwrites it; it later serves as the
  // translucent shadow's starting value and ceiling.
  if (engine::Text* t = HoveringTextShadowWithAlpha.Get()) shadowAlpha_ = t->color().a;
}

// Changes alpha alone and keeps each text's colour; the plain shadow shares the main text's alpha.
void HoveringTextCanvasController::SetAlphas(float text, float shadowWithAlpha) {
  for (auto [ref, a] : {std::pair{HoveringText, text}, std::pair{HoveringTextShadow, text},
                        std::pair{HoveringTextShadowWithAlpha, shadowWithAlpha}})
    if (engine::Text* t = ref.Get()) {
      engine::Color c = t->color();
      c.a = a;
      t->SetColor(c);
    }
}

void HoveringTextCanvasController::PlayAnimation(const std::string& text) {
  for (const auto& ref : {HoveringText, HoveringTextShadow, HoveringTextShadowWithAlpha})
    if (engine::Text* t = ref.Get()) t->SetText(text);
  Restart();
}

void HoveringTextCanvasController::ShowWithTerm(const std::string& term, const std::string& param) {
  for (const auto& ref : {HoveringText, HoveringTextShadow, HoveringTextShadowWithAlpha})
    if (engine::Text* t = ref.Get()) LocalizationHelper::SetTextWithParams(*t, term, param, "i", true);
  Restart();
}

void HoveringTextCanvasController::ShowWithReplaceParam(const std::string& term, const std::string& param) {
  for (const auto& ref : {HoveringText, HoveringTextShadow, HoveringTextShadowWithAlpha})
    if (engine::Text* t = ref.Get()) LocalizationHelper::SetParamUsingReplace(*t, term, param, "i");
  Restart();
}

void HoveringTextCanvasController::Restart() {
  // The old routine must stop first, or two of them would write the same position and alphas, and
  // the older would switch the canvas off under the new message.
  StopRoutine(animationRoutine_);
  animationRoutine_ = StartRoutine(Animate());
}

engine::Routine HoveringTextCanvasController::Animate() {
  running_ = true;
  const engine::Vector3 start(0, 0, 0);
  if (engine::Transform* t = TargetTransform.Get()) t->SetLocalPosition(start);
  // Undoes the zero alphas left by a finished run or the partial fade of an interrupted one.
  SetAlphas(1, shadowAlpha_);
  if (engine::Canvas* c = ParentCanvas.Get()) c->SetEnabled(true);
  float elapsed = 0, fadeElapsed = 0;
  while (elapsed <= Duration) {
    // Fading has its own clock, which starts once the delay has passed; the upper bound keeps the
    // alpha from going below 0.
    if (elapsed >= FadeDelay && fadeElapsed <= TransparencyDuration) {
      float value = 1 - fadeElapsed / TransparencyDuration;
      // The translucent shadow gets a third of the text's alpha, capped at its scene value: 0.75 s
      // into the fade the text is at 0.5 and the shadow at about 0.17.
      SetAlphas(value, std::clamp(value / 3, 0.0f, shadowAlpha_));
      fadeElapsed += engine::Time::DeltaTime();
    }
    // Linear drift in local space: at 1.25 s of 2.5 the text is halfway to TargetPosition.
    if (engine::Transform* t = TargetTransform.Get())
      t->SetLocalPosition(start + (TargetPosition - start) * std::min(elapsed / Duration, 1.0f));
    elapsed += engine::Time::DeltaTime();
    co_await engine::Wait::Frame();
  }
  if (engine::Canvas* c = ParentCanvas.Get()) c->SetEnabled(false);
  SetAlphas(0, 0);
  running_ = false;
}

}  // namespace pruxa
