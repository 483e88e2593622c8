#pragma once
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace pruxa {

// A popup the popup queue shows one at a time. It must raise OnUiHidden once it has hidden, whatever the exit.
class IPopup {
 public:
  virtual ~IPopup() = default;
  virtual engine::Event<>& OnUiHidden() = 0;
  // The popup's show, returning its show tween or none; named apart from the base screen's Show, which returns
  // nothing.
  virtual engine::Tween ShowPopup() = 0;
};

}  // namespace pruxa
