#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/levelend/KeyUIController.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The in-level key counter: slides in with the held keys when a key is picked up and hides itself 3 s later.
class ChestInGameUIController : public UiController {
  ENGINE_TYPE(ChestInGameUIController)
 public:
  static constexpr float ShownX = 39, HiddenX = 214, SlideDuration = 0.3f, ShowDuration = 3;

  engine::Ref<KeyUIController> KeyTemplate;
  engine::Ref<engine::RectTransform> VerticalGroup;

  void Show() override;
  void Hide() override;

  const std::vector<engine::Ref<KeyUIController>>& KeyIcons() const { return keys_; }
  // Shows so far.
  int shownCount = 0;

 private:
  std::vector<engine::Ref<KeyUIController>> keys_;
  bool created_ = false;
};

}  // namespace pruxa
