#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The handlers a component holds on events it does not own. Filled in OnEnable and cleared in OnDisable, it
// drops every one of them at once, so an Add never needs a matching Remove; destroying the set drops them too.
// A copy is an empty set: a cloned component subscribes on its own OnEnable.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) {}
  Subscriptions& operator=(const Subscriptions&) { return *this; }
  ~Subscriptions() { Clear(); }

  template <class T, class... A>
  void Add(Event<A...>& event, T* obj, void (T::*m)(A...)) {
    Keep(event, event.Add(obj, m));
  }
  template <class F, class... A>
  void Add(Event<A...>& event, F&& fn) {
    Keep(event, event.Add(std::function<void(A...)>(std::forward<F>(fn))));
  }

  // Removes every handler from its event; events already gone are skipped.
  void Clear() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& h : held)
      if (!h.lifetime.expired()) h.remove(h.event, h.subscription);
  }
  size_t Count() const { return held_.size(); }

 private:
  struct Held {
    void* event;
    Subscription subscription;
    std::weak_ptr<void> lifetime;
    void (*remove)(void*, Subscription);
  };
  template <class... A>
  void Keep(Event<A...>& event, Subscription s) {
    held_.push_back(Held{&event, s, event.Lifetime(),
                         [](void* e, Subscription sub) { static_cast<Event<A...>*>(e)->Remove(sub); }});
  }

  std::vector<Held> held_;
};

}  // namespace engine
