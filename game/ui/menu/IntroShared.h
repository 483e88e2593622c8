#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/base/IUiBase.h"

namespace pruxa {

// The main menu's part of the top bar and its hint view: fades in and out over 0.1 s; its canvas is on only
// once a fade-in has ended.
class IntroShared : public IUiBase {
  ENGINE_TYPE(IntroShared)
 public:
  static constexpr float kFade = 0.1f;

  engine::Ref<engine::GameObject> TutorialView;
  engine::Ref<engine::Canvas> TopBarPartCanvas;
  engine::Ref<engine::CanvasGroup> TopBarPartCanvasGroup;

  void Show();
  // Completes a running fade-in first, so the canvas is switched on before it fades out.
  void Hide();
  void ShowTutorial() { SetTutorial(true); }
  void HideTutorial() { SetTutorial(false); }

 private:
  void SetTutorial(bool shown);
};

}  // namespace pruxa
