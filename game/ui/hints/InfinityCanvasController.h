#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace pruxa {

// A hand that runs along a loop of waypoints, drawing an infinity sign, forever.
class InfinityCanvasController : public engine::Component {
  ENGINE_TYPE(InfinityCanvasController)
 public:
  // Editor data.
  std::vector<engine::Ref<engine::RectTransform>> Waypoints;
  engine::Ref<engine::CanvasGroup> TutorialCanvas;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> Hand;

  void Awake() override;
  void Activate();
  // Hides the hint; its path keeps running unseen, and a later Activate starts another one.
  void Deactivate();
  void PlayTutorial();
};

}  // namespace pruxa
