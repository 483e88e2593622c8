/*
 * Plays a timeline of tweens and callbacks as if it were a single tween. Insert and InsertCallback
 * place items and stretch duration; during play Goto calls Show, which works out the time inside
 * the loop and hands it to Seek to move the items. innerPrev_ remembers how far the last Seek got,
 * so that callbacks fire when passed, and shownLoop_ reveals a change of loop. Items must not
 * change once play starts, because Seek walks them while user code runs; Frozen enforces that.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

bool SequenceCore::Frozen() const {
  if (started || dead) {
    Log::Warning("A sequence that has started or was killed takes no more items");
    return true;
  }
  return false;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& t) {
  if (Frozen()) return false;
  if (!t || t->dead || t.get() == this) return false;
  if (t->parent || t->started) {
    Log::Warning("A tween that is nested or already running cannot join a sequence");
    return false;
  }
  if (t->loops < 0) {
    Log::Warning("A tween with infinite loops plays once inside a sequence");
    t->loops = 1;
  }
  // From here the tween system skips this tween and drops its reference on its next pass; the
  // item's shared_ptr keeps it alive.
  t->parent = this;
  at = std::max(0.0, at);
  items_.push_back({at, t, nullptr});
  lastStart_ = at;
  // A tween placed at 2 with delay 0.5 and two loops of 1 s needs a duration of at least 4.5.
  duration = static_cast<float>(std::max<double>(duration, at + t->NestedLength()));
  return true;
}

void SequenceCore::InsertCallback(double at, Callback fn) {
  if (Frozen()) return;
  at = std::max(0.0, at);
  items_.push_back({at, nullptr, std::move(fn)});
  lastStart_ = at;
  duration = static_cast<float>(std::max<double>(duration, at));
}

void SequenceCore::Shift(double by) {
  if (Frozen() || by <= 0) return;
  for (auto& it : items_) it.at += by;
  lastStart_ += by;
  Extend(by);
}

void SequenceCore::Show(int64_t loop, float f, bool forward) {
  const float tf = Mirrored(loop, f);
  const bool mirrored = loopType == LoopType::Yoyo && (loop % 2) == 1;
  // Stays 0 for a sequence without length. With an ease or curve the result may run outside [0,
  // duration], as the eased fraction can.
  double inner = 0;
  if (duration > 0 && ease == Ease::Linear && !curve)
    inner = mirrored ? duration - loopTime_ : loopTime_;  // exact item times on a linear timeline
  else if (duration > 0)
    inner = static_cast<double>(EaseAt(tf)) * duration;
  if (loop != shownLoop_) {
    // Finish the loop it was in, in that loop's direction, then start the new one.
    const bool wasBackward = loopType == LoopType::Yoyo && (shownLoop_ % 2) == 1;
    Seek(wasBackward ? 0.0 : duration, !wasBackward);
    if (dead) return;
    shownLoop_ = loop;
    if (loopType != LoopType::Yoyo) RewindItems();
    // Back before the start, so callbacks at time 0 fire again. An odd yoyo loop skips this
    // because it runs back from the end.
    if (loopType != LoopType::Yoyo || (loop % 2) == 0) innerPrev_ = -1;
  }
  const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
  Seek(inner, forward && !backward);
}

void SequenceCore::Seek(double inner, bool forward) {
  // By index: callbacks run user code, but items are frozen once the sequence started.
  for (size_t i = 0; i < items_.size() && !dead; ++i) {
    Item& it = items_[i];
    if (it.callback) {
      // Fires for times after innerPrev_ up to and including inner: a callback at 2 fires on the
      // step from 1.9 to 2.0 and not on the next one.
      if (forward && it.at <= inner + kTimeEpsilon && it.at > innerPrev_ + kTimeEpsilon) {
        try {
          Callback fn = it.callback;
          fn();
        } catch (const std::exception& e) {
          Log::Exception(e, "Sequence");
        }
      }
      continue;
    }
    // Negative for an item not reached yet; SeekNested sorts that out.
    it.tween->SeekNested(inner - it.at, forward);
  }
  innerPrev_ = inner;
}

void SequenceCore::RewindItems() {
  // Last added goes first, so when several tweens drive the same value, the start captured by the
  // earliest one is written last and stays.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->tween) it->tween->RewindNested();
  innerPrev_ = -1;
}

void SequenceCore::RewindNested() {
  if (!started) return;
  RewindItems();
  shownLoop_ = 0;
  ResetProgress();
}

}  // namespace engine
