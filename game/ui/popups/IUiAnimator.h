#pragma once
#include <functional>

#include "game/ui/popups/UiHideType.h"

namespace pruxa {

// A popup's show and hide animations, found as a component on the popup's own object.
class IUiAnimator {
 public:
  virtual ~IUiAnimator() = default;
  virtual void PlayShowAnimation(std::function<void()> onComplete) = 0;
  virtual void PlayHideAnimation(std::function<void()> onComplete, UiHideType hideType) = 0;
};

}  // namespace pruxa
