/*
 * Turns calls on a weak handle into changes of the TweenCore behind it. Live filters out expired
 * and dead tweens, and Own also filters out nested ones. Settings and playback control go through
 * Own, while queries and added callbacks go through Live and so work on nested tweens too. The raw
 * pointers these return hold no ownership, so calls that may run user callbacks keep a Shared
 * reference meanwhile.
 */
#include "engine/tween/Tween.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"


namespace engine {

TweenCore* Tween::Live() const {
  TweenCore* c = core_.lock().get();  // owners keep it alive; the lock only tests expiry
  return c && !c->dead ? c : nullptr;
}

std::shared_ptr<TweenCore> Tween::Shared() const {
  auto c = core_.lock();
  return c && !c->dead ? c : nullptr;
}

TweenCore* Tween::Own() const {
  TweenCore* c = Live();
  return c && !c->parent ? c : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenCore* c = Own()) {
    c->ease = ease;
    // EaseAt prefers a curve over the ease, so a curve left in place would hide the new ease.
    c->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  if (TweenCore* c = Own()) {
    c->ease = ease;
    c->overshoot = overshoot;
    c->period = period;
    c->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  // Stores its own copy, so later edits to the caller's curve do not reach the tween.
  if (TweenCore* c = Own()) c->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenCore* c = Own()) c->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenCore* c = Own()) {
    // Folds every negative count into -1. A 0 is stored as it is, and Goto plays it as one loop.
    c->loops = loops < 0 ? -1 : loops;
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(UpdatePhase phase, bool unscaled) {
  if (TweenCore* c = Own()) {
    c->unscaled = unscaled;
    // The tween system keeps a list per phase, so it has to move the tween itself. Without a
    // system, setting the field is enough: Add picks the list from it.
    World* w = World::Current();
    if (TweenSystem* s = w ? w->FindSystem<TweenSystem>() : nullptr)
      s->SetPhase(*c, phase);
    else
      c->phase = phase;
  }
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  // The target also bounds the tween's life: Update kills the tween once the target is gone.
  if (TweenCore* c = Own()) c->target = const_cast<Object*>(&target);
  return *this;
}

Tween& Tween::SetId(const void* id) {
  if (TweenCore* c = Own()) c->id = id;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* c = Own()) c->relative = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenCore* c = Own()) c->autoKill = autoKill;
  return *this;
}

// Callbacks may be added to nested tweens too: they keep their callbacks inside the sequence.
Tween& Tween::AddCallback(std::vector<std::function<void()>> TweenCore::*list, std::function<void()> fn) {
  // Fire rereads the list size as it goes, so a callback added to the list being fired still runs
  // in that round.
  if (TweenCore* c = Live()) (c->*list).push_back(std::move(fn));
  return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) { return AddCallback(&TweenCore::onStart, std::move(fn)); }
Tween& Tween::OnUpdate(std::function<void()> fn) { return AddCallback(&TweenCore::onUpdate, std::move(fn)); }
Tween& Tween::OnStepComplete(std::function<void()> fn) { return AddCallback(&TweenCore::onStepComplete, std::move(fn)); }
Tween& Tween::OnComplete(std::function<void()> fn) { return AddCallback(&TweenCore::onComplete, std::move(fn)); }
Tween& Tween::OnKill(std::function<void()> fn) { return AddCallback(&TweenCore::onKill, std::move(fn)); }

void Tween::Kill(bool complete) {
  auto keep = Shared();  // the system may drop it while its callbacks run
  TweenCore* c = Own();
  if (!c) return;
  if (complete)
    c->Complete(true);
  else
    c->Kill();
}

void Tween::Complete(bool withCallbacks) {
  // Holds the tween through its callbacks, since c is a bare pointer.
  auto keep = Shared();
  if (TweenCore* c = Own()) c->Complete(withCallbacks);
}

void Tween::Pause() {
  // Update stops before the delay count, so a pause holds the delay as well.
  if (TweenCore* c = Own()) c->paused = true;
}
void Tween::Play() {
  if (TweenCore* c = Own()) c->paused = false;
}
void Tween::Restart() {
  // Also revives a tween that finished with auto-kill off, because the reset clears reachedEnd.
  if (TweenCore* c = Own()) c->Restart();
}

bool Tween::IsActive() const { return Live() != nullptr; }
bool Tween::IsPlaying() const {
  TweenCore* c = Live();
  // True during the delay too.
  return c && !c->paused && !c->reachedEnd;
}
float Tween::Elapsed() const {
  TweenCore* c = Live();
  return c ? static_cast<float>(c->Position()) : 0.0f;
}
float Tween::Duration() const {
  TweenCore* c = Live();
  return c ? c->duration : 0.0f;
}

}  // namespace engine
