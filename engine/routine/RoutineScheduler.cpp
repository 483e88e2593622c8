/*
 * Runs the coroutines of a World, each held as a shared RoutineState in list_. Start runs a body
 * at once up to its first suspension; from then on the body arms a wait, and a pass for the
 * matching phase resumes it when that wait is over. Completion, an exception and a stop all end in
 * Finish, which destroys the coroutine frame and resumes the routines waiting on it. Ended entries
 * stay in list_ until the pass compacts it, because passes walk it by index while bodies start and
 * stop other routines.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
void ArmWait(RoutineState& state, WaitSpec spec) { state.world->Routines().Arm(state, std::move(spec)); }
}  // namespace detail

bool RoutineHandle::IsRunning() const { return state_ && state_->running; }

void RoutineHandle::Stop() {
  if (state_ && state_->running) state_->world->Routines().Stop(*state_);
}

namespace Wait {
namespace {
WaitAwaiter Make(WaitKind kind, double seconds = 0, std::function<bool()> predicate = {}) {
  WaitSpec spec;
  spec.kind = kind;
  spec.seconds = seconds;
  spec.predicate = std::move(predicate);
  return {std::move(spec)};
}
}  // namespace
WaitAwaiter Frame() { return Make(WaitKind::Frame); }
WaitAwaiter Seconds(float s) { return Make(WaitKind::Seconds, s); }
WaitAwaiter SecondsRealtime(float s) { return Make(WaitKind::SecondsRealtime, s); }
WaitAwaiter Until(std::function<bool()> p) { return Make(WaitKind::Until, 0, std::move(p)); }
WaitAwaiter While(std::function<bool()> p) { return Make(WaitKind::While, 0, std::move(p)); }
WaitAwaiter EndOfFrame() { return Make(WaitKind::EndOfFrame); }
WaitAwaiter FixedStep() { return Make(WaitKind::FixedStep); }
// Hands the same handle back, so no WaitSpec is built here.
RoutineHandle For(RoutineHandle routine) { return routine; }
}  // namespace Wait

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  auto s = std::make_shared<RoutineState>();
  s->handle = routine.Release();
  if (!s->handle) return {};
  s->handle.promise().state = s;
  s->world = &world_;
  s->owner = owner;
  // The count lets StopOwnedBy return early for a component with nothing running; Finish lowers it
  // again.
  if (owner) ++owner->routineCount_;
  list_.push_back(s);
  // The state must be in list_ before this, because a first wait on another routine makes Arm look
  // it up there.
  Resume(s);
  return RoutineHandle(s);
}

void RoutineScheduler::Arm(RoutineState& s, WaitSpec spec) {
  s.wait = std::move(spec);
  const TimeState& t = world_.Time();
  s.waitFrame = t.frameCount;
  s.waitEpoch = epoch_;
  if (s.wait.kind == WaitKind::SecondsRealtime)
    s.waitStart = t.unscaledTime;
  else
    s.waitStart = t.time;
  if (s.wait.kind == WaitKind::Routine && s.wait.child) {
    // Find our shared state through the list to register as a waiter of the child.
    for (auto& p : list_)
      if (p.get() == &s) {
        s.wait.child->waiters.push_back(p);
        break;
      }
  }
}

void RoutineScheduler::Stop(RoutineState& s) {
  if (!s.running) return;
  if (s.executing) {
    // Stopped from inside: the body runs on to its next co_await, then ends.
    s.stopRequested = true;
    return;
  }
  for (auto& p : list_)
    if (p.get() == &s) {
      // Finish can resume parents that start routines, and a growing list_ would invalidate p, so
      // a copy is passed.
      auto keep = p;
      Finish(keep);
      return;
    }
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
  if (owner.routineCount_ == 0) return;
  // Walked by index because Stop can resume parents that append to list_.
  for (size_t i = 0; i < list_.size(); ++i) {
    auto s = list_[i];
    if (s && s->running && s->owner == &owner) Stop(*s);
  }
}

void RoutineScheduler::StopAll() {
  for (size_t i = 0; i < list_.size(); ++i) {
    auto s = list_[i];
    if (s && s->running) {
      s->executing = false;
      Finish(s);
    }
  }
  list_.clear();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  if (!s->running) return;
  // Cleared before the body runs, so the wait found afterwards is one armed during this step.
  s->wait = WaitSpec{};
  s->executing = true;
  s->handle.resume();
  s->executing = false;
  // The promise holds what the body threw; rethrowing it here recovers its type for the log.
  if (auto ex = s->handle.promise().exception) {
    s->handle.promise().exception = nullptr;
    try {
      std::rethrow_exception(ex);
    } catch (const std::exception& e) {
      Log::Exception(e, s->owner ? s->owner->TypeName() : "Routine");
    } catch (...) {
      Log::Error("Unknown exception in a routine", s->owner ? s->owner->TypeName() : "Routine");
    }
    Finish(s);
    return;
  }
  if (s->handle.done() || s->stopRequested) Finish(s);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
  if (!s->running) return;
  // Set before anything is torn down, so a nested call, such as one from a destructor run by
  // destroy(), returns at once.
  s->running = false;
  if (s->owner && s->owner->routineCount_ > 0) --s->owner->routineCount_;
  s->owner = nullptr;
  if (s->handle) {
    s->handle.promise().state.reset();
    s->handle.destroy();
    s->handle = {};
  }
  s->wait = WaitSpec{};
  dirty_ = true;
  // Parents awaiting this routine resume in the same pass.
  auto waiters = std::move(s->waiters);
  // A parent may have ended or moved on to another wait since it registered, so both are checked.
  // A stopped or failed child releases its parents just as a completed one does.
  for (auto& w : waiters)
    if (w->running && w->wait.kind == WaitKind::Routine && w->wait.child == s) Resume(w);
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
  const TimeState& t = world_.Time();
  switch (s.wait.kind) {
    case WaitKind::Frame: return t.frameCount > s.waitFrame;
    case WaitKind::Seconds:
      // The frame test makes even a zero wait last until a later frame, and 1e-6 absorbs rounding
      // in the clock. A 0.5 second wait armed at 10.0 is over once time reaches 10.499999.
      return t.frameCount > s.waitFrame && t.time - s.waitStart >= s.wait.seconds - 1e-6;
    case WaitKind::SecondsRealtime:
      return t.frameCount > s.waitFrame && t.unscaledTime - s.waitStart >= s.wait.seconds - 1e-6;
    // With no predicate, Until is never ready, while While ends on the next frame.
    case WaitKind::Until: return t.frameCount > s.waitFrame && s.wait.predicate && s.wait.predicate();
    case WaitKind::While: return t.frameCount > s.waitFrame && !(s.wait.predicate && s.wait.predicate());
    // A wait on another routine is ended by that routine's Finish, not by polling.
    default: return false;
  }
}

void RoutineScheduler::RunPass(bool (*accept)(WaitKind)) {
  // With epoch_ at 5, this pass takes 5 and a wait armed inside it is stamped 6, so it is skipped
  // now and can be met in the next pass. Without this, a body looping on FixedStep could be
  // resumed again by a nested start order within one pass.
  uint64_t passEpoch = epoch_++;
  size_t n = list_.size();  // routines started during the pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    auto s = list_[i];
    if (!s || !s->running || s->executing || !accept(s->wait.kind) || s->waitEpoch > passEpoch) continue;
    bool ready = s->wait.kind == WaitKind::EndOfFrame || s->wait.kind == WaitKind::FixedStep || Ready(*s);
    if (!ready) continue;
    try {
      Resume(s);
    } catch (const std::exception& e) {
      Log::Exception(e, "Routine");
    }
  }
  // Entries are dropped only after the loop, which keeps its indices valid.
  Compact();
}

void RoutineScheduler::RunNormal() {
  RunPass([](WaitKind k) {
    return k == WaitKind::Frame || k == WaitKind::Seconds || k == WaitKind::SecondsRealtime ||
           k == WaitKind::Until || k == WaitKind::While;
  });
}
void RoutineScheduler::RunFixedStep() {
  RunPass([](WaitKind k) { return k == WaitKind::FixedStep; });
}
void RoutineScheduler::RunEndOfFrame() {
  RunPass([](WaitKind k) { return k == WaitKind::EndOfFrame; });
}

size_t RoutineScheduler::RunningCount() const {
  size_t n = 0;
  // Ended routines can still be listed until the next Compact, so the flag decides.
  for (auto& s : list_)
    if (s && s->running) ++n;
  return n;
}

void RoutineScheduler::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  std::erase_if(list_, [](const std::shared_ptr<RoutineState>& s) { return !s || !s->running; });
}

}  // namespace engine
