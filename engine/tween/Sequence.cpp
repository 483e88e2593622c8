/*
 * Forwards timeline-building calls to the SequenceCore behind the handle, which does nothing when
 * Own finds no live, top-level tween.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

SequenceCore* Sequence::Seq() const { return dynamic_cast<SequenceCore*>(Own()); }

Sequence& Sequence::Append(const Tween& t) {
  if (SequenceCore* s = Seq()) s->Insert(s->Length(), t.Shared());
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  // The last start is 0 while the sequence is empty. Callbacks move it too, so a Join after
  // AppendCallback starts together with that callback.
  if (SequenceCore* s = Seq()) s->Insert(s->LastStart(), t.Shared());
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) {
  if (SequenceCore* s = Seq()) s->Insert(at, t.Shared());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Extend has no check of its own, so Frozen is asked here. The last start stays put: a later
  // Join still lines up with the item before the gap.
  if (SequenceCore* s = Seq(); s && !s->Frozen() && seconds > 0) s->Extend(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceCore* s = Seq()) s->Shift(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (SequenceCore* s = Seq()) s->InsertCallback(s->Length(), std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (SequenceCore* s = Seq()) s->InsertCallback(at, std::move(fn));
  return *this;
}

}  // namespace engine
