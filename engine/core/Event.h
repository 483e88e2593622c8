#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"

namespace engine {

// Token returned by Event::Add(fn) for a later Remove.
struct Subscription {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Synchronous multicast event. A raise walks the handler list as it was when the raise began: a handler added
// meanwhile waits for the next raise, one removed before its turn is skipped. An exception in a handler ends
// the raise and reaches the raiser. A copy is a new event with no handlers, so a cloned component never shares
// or duplicates its source's subscribers, and assigning one event to another keeps the target's own handlers.
template <class... A>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  virtual ~Event() = default;

  Subscription Add(std::function<void(A...)> fn) {
    auto e = std::make_shared<Entry>();
    e->id = NextId();
    e->fn = std::move(fn);
    entries_.push_back(e);
    return Subscription{e->id};
  }

  // Member handler. When the owner is an engine Object its handler drops once the owner is gone.
  template <class T>
  Subscription Add(T* obj, void (T::*m)(A...)) {
    auto e = std::make_shared<Entry>();
    e->id = NextId();
    e->owner = obj;
    e->method = KeyOf(m);
    if constexpr (std::is_base_of_v<Object, T>) {
      e->ownerSlot = obj->Slot();
      e->ownerGeneration = obj->Generation();
    }
    e->fn = [obj, m](A... args) { (obj->*m)(std::forward<A>(args)...); };
    entries_.push_back(e);
    return Subscription{e->id};
  }

  // Drops the latest matching handler.
  template <class T>
  void Remove(T* obj, void (T::*m)(A...)) {
    auto key = KeyOf(m);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      if ((*it)->owner == obj && (*it)->method == key) {
        (*it)->alive = false;
        entries_.erase(std::next(it).base());
        return;
      }
  }

  void Remove(Subscription s) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if ((*it)->id == s.id) {
        (*it)->alive = false;
        entries_.erase(it);
        return;
      }
  }

  void Raise(A... args) {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (!e->alive) continue;
      if (e->ownerSlot && !ObjectTable::Resolve(e->ownerSlot, e->ownerGeneration)) {
        e->alive = false;
        std::erase(entries_, e);
        continue;
      }
      e->fn(args...);
    }
  }
  void operator()(A... args) { Raise(args...); }

  size_t Count() const { return entries_.size(); }
  // Expires with the event, so a holder of a Subscription can tell whether removing it is still safe.
  std::weak_ptr<void> Lifetime() {
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
  }
  void Clear() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
  }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    uint64_t id = 0;
    std::function<void(A...)> fn;
    const void* owner = nullptr;
    MethodKey method{};
    uint32_t ownerSlot = 0, ownerGeneration = 0;
    bool alive = true;
  };
  template <class M>
  static MethodKey KeyOf(M m) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey k{};
    std::memcpy(k.data(), &m, sizeof(M));
    return k;
  }
  static uint64_t NextId() {
    static uint64_t next = 1;
    return next++;
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  std::shared_ptr<void> lifetime_;  // made on first Lifetime(); a copy starts without one
};

// An event that lives in static storage: cleared by Statics::ResetAll between tests.
template <class... A>
class StaticEvent : public Event<A...> {
 public:
  StaticEvent() {
    Statics::Register([this] { this->Clear(); });
  }
};

}  // namespace engine
