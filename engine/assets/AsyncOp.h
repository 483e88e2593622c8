#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace engine {

enum class AsyncStatus { None, Pending, Succeeded, Failed };

namespace detail {
struct AddressEntry;

// What every copy of one load operation shares.
struct AsyncOpState {
  std::string address;
  AsyncStatus status = AsyncStatus::Pending;
  bool valid = true;  // false once released
  std::string error;
  bool wantsTemplate = false;
  bool (*isA)(Object*) = nullptr;
  std::shared_ptr<AddressEntry> entry;  // the read or loaded asset this operation holds a reference on
  Object* object = nullptr;
  Template* tpl = nullptr;
  std::vector<std::function<void()>> callbacks;
};

// Runs a completion callback; an exception is logged and the others still run.
void RunGuarded(const std::function<void()>& fn);
}  // namespace detail

// A load by address. Copies share one operation; Release through AddressLoader invalidates all of them.
class AsyncOpBase {
 public:
  AsyncOpBase() = default;
  explicit AsyncOpBase(std::shared_ptr<detail::AsyncOpState> s) : state_(std::move(s)) {}

  AsyncStatus Status() const { return state_ ? state_->status : AsyncStatus::None; }
  bool IsDone() const { return Status() == AsyncStatus::Succeeded || Status() == AsyncStatus::Failed; }
  bool IsValid() const { return state_ && state_->valid; }
  const std::string& Error() const;
  const std::shared_ptr<detail::AsyncOpState>& State() const { return state_; }

 protected:
  std::shared_ptr<detail::AsyncOpState> state_;
};

template <class T>
class AsyncOp : public AsyncOpBase {
 public:
  using AsyncOpBase::AsyncOpBase;

  // Null unless succeeded and not released.
  T* Result() const {
    if (!IsValid() || Status() != AsyncStatus::Succeeded) return nullptr;
    if constexpr (std::is_same_v<T, Template>)
      return state_->tpl;
    else
      return dynamic_cast<T*>(state_->object);
  }

  // Runs at completion, or at once when already done (failures included); never after a release.
  void OnCompleted(std::function<void(AsyncOp&)> fn) {
    if (!IsValid() || !fn) return;
    if (IsDone()) {
      AsyncOp self(state_);
      detail::RunGuarded([&] { fn(self); });
      return;
    }
    std::weak_ptr<detail::AsyncOpState> weak = state_;
    state_->callbacks.push_back([weak, fn = std::move(fn)] {
      if (auto s = weak.lock()) {
        AsyncOp self(std::move(s));
        fn(self);
      }
    });
  }
};

namespace Wait {
// Resumes once the load is done (or released, which would otherwise leave the routine waiting forever).
WaitAwaiter For(const AsyncOpBase& op);
}  // namespace Wait

}  // namespace engine
