#pragma once
#include <functional>

#include "game/ui/IUiBase.h"

namespace pruxa {

// Base of the full-screen screens and popups: shown and hidden as a whole. Until each screen comes with its
// look and buttons, opening one keeps the actions it was given.
class UiController : public IUiBase {
 public:
  using Action = std::function<void()>;

  virtual void Show();
  virtual void Hide();
  bool IsShown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace pruxa
