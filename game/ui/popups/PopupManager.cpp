/*
 * Runs popups one after another from state shared by the whole process. AddToQueue starts a popup
 * at once when none is active; ShowPopup listens for its hide event, and that event calls
 * ShowNext, which lets go of the finished popup and starts the next live entry.
 */
#include "game/ui/popups/PopupManager.h"

#include <deque>

#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

namespace pruxa {

namespace {

struct QueueState {
  std::deque<engine::Ref<IPopup>> queue;
  engine::Ref<IPopup> active;
  engine::Subscription hidden;
};

QueueState& State() {
  static QueueState state;
  static engine::StaticReset reset([] { state = QueueState(); });
  return state;
}

}  // namespace

void PopupManager::AddToQueue(IPopup& popup) {
  QueueState& s = State();
  s.queue.emplace_back(&popup);
  // A popup destroyed on screen never reports its hide; the queue treats it as gone.
  if (s.active.Get()) return;
  ShowNext();
}

IPopup* PopupManager::ActivePopup() { return State().active.Get(); }

size_t PopupManager::QueuedCount() { return State().queue.size(); }

void PopupManager::ShowPopup(IPopup& popup) {
  QueueState& s = State();
  // Listener and active mark are set before the popup starts, so one that hides at once still
  // advances the queue.
  s.hidden = popup.OnUiHidden().Add([] { ShowNext(); });
  s.active = &popup;
  popup.ShowPopup();
}

void PopupManager::ShowNext() {
  QueueState& s = State();
  // The same popup may come up again, and a leftover listener would then advance the queue twice
  // for one hide.
  if (IPopup* active = s.active.Get()) active->OnUiHidden().Remove(s.hidden);
  s.active.Reset();
  s.hidden = {};
  while (!s.queue.empty()) {
    IPopup* next = s.queue.front().Get();
    s.queue.pop_front();
    if (next) {
      ShowPopup(*next);
      return;
    }
  }
}

}  // namespace pruxa
