/*
 * Fades the menu's top part through its canvas group, while the hint view switches at once.
 * Interaction comes on only when the fade-in completes, but is cut off as soon as hiding starts.
 * Without a canvas group both directions leave the top part untouched.
 */
#include "game/ui/menu/IntroShared.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void IntroShared::SetTutorial(bool shown) {
  if (engine::GameObject* view = TutorialView.Get()) view->SetActive(shown);
}

void IntroShared::Show() {
  if (engine::GameObject* view = TutorialView.Get())
    if (auto* rect = dynamic_cast<engine::RectTransform*>(view->transform())) rect->SetAnchoredPosition({0, 0});
  SetTutorial(true);
  UiLocator::HideUi<TopBarUiController>([](TopBarUiController& bar) { bar.SetLevelText(); });
  engine::CanvasGroup* group = TopBarPartCanvasGroup.Get();
  if (!group) return;
  // The callback runs after the fade, so it holds Refs and checks that the objects still exist.
  engine::Ref<engine::CanvasGroup> groupRef = group;
  engine::Ref<engine::Canvas> canvas = TopBarPartCanvas;
  engine::Tweens::Fade(*group, 1.0f, kFade).OnComplete([groupRef, canvas] {
    if (engine::CanvasGroup* g = groupRef.Get()) g->SetInteractable(true);
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
  });
}

void IntroShared::Hide() {
  SetTutorial(false);
  engine::CanvasGroup* group = TopBarPartCanvasGroup.Get();
  if (!group) return;
  engine::Tweens::Complete(*group);
  group->SetInteractable(false);  // after the completed fade-in, which made it interactable
  // The canvas stays enabled through the fade-out and goes off at its end; disabling it now would
  // cut the fade short.
  engine::Ref<engine::Canvas> canvas = TopBarPartCanvas;
  engine::Tweens::Fade(*group, 0.0f, kFade).OnComplete([canvas] {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
  });
}

}  // namespace pruxa
