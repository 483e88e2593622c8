#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace pruxa {

// Stages the win screen's simplified layout: the model's room, its upgrade and the level-end progress bar
// before the layout fades in. Off (or for the magazine cover) it shows the standard layout at once.
class P2SimplifiedWinUiDecorator {
 public:
  using Action = std::function<void()>;
  static constexpr float UpgradeDelay = 0.3f;   // real time
  static constexpr float StagingDelay = 1.5f;   // game time
  static constexpr float FadeDuration = 0.5f;

  P2SimplifiedWinUiDecorator() = default;
  P2SimplifiedWinUiDecorator(const P2SimplifiedWinUiDecorator&) = delete;
  P2SimplifiedWinUiDecorator& operator=(const P2SimplifiedWinUiDecorator&) = delete;

  void OnShow(engine::CanvasGroup* canvasGroup, Action onDecorateComplete, engine::GameObject* production,
              engine::GameObject* alternative, bool isMagazine);
  void OnHide();
  bool IsMagazine() const { return isMagazine_; }

 private:
  void OnShowroomEnter();
  void OnShowroomExit();
  void SetRoom();
  void UpgradeRoom();
  void Stage(engine::Ref<engine::CanvasGroup> canvasGroup, Action onDecorateComplete);

  bool isMagazine_ = false;
  // Staging callbacks may fire after the decorator is gone; they do nothing then.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pruxa
