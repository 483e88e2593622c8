#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/menu/LanguagePageController.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The language page: opening fills the list, closing applies the choice.
class LanguagePageCanvas : public UiController {
  ENGINE_TYPE(LanguagePageCanvas)
 public:
  engine::Ref<pruxa::LanguagePageController> LanguagePageController;
  engine::Ref<engine::Button> CloseButton;

  using UiController::Show;
  void Show() override;
  void Hide() override;
  void OnEnable() override;
};

}  // namespace pruxa
