#pragma once
#include <cstddef>

#include "game/ui/popups/IPopup.h"

namespace pruxa {

// First-in, first-out queue of the popups the game raises on its own: one on screen at a time, the next shown
// when the current one reports that it has hidden. Entries are weak: a popup destroyed while it waits is
// skipped, and one destroyed while on screen no longer blocks the queue.
class PopupManager {
 public:
  // The same popup may be queued more than once; each entry shows it once.
  static void AddToQueue(IPopup& popup);
  static IPopup* ActivePopup();
  static size_t QueuedCount();

 private:
  static void ShowPopup(IPopup& popup);
  static void ShowNext();
};

}  // namespace pruxa
