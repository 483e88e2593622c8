#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"

namespace engine {

// Weak handle to an Object (or to an interface an Object implements). Reads empty once the target is torn
// down; `->` then throws MissingReference. Copying a Ref while a hierarchy is being cloned remaps it to the
// copy of its target when the target lies inside the cloned hierarchy.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Assign(p); }
  Ref(T& p) { Assign(&p); }
  Ref(const Ref& o) : slot_(o.slot_), generation_(o.generation_), ptr_(o.ptr_) { TrackClone(); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {
    Assign(o.Get());
    TrackClone();
  }
  ~Ref() {
    if (CloneContext* c = CloneContext::Active()) c->Untrack(this);
  }
  Ref& operator=(const Ref& o) {
    slot_ = o.slot_;
    generation_ = o.generation_;
    ptr_ = o.ptr_;
    Retrack();
    return *this;
  }
  Ref& operator=(T* p) {
    Assign(p);
    Retrack();
    return *this;
  }

  T* Get() const { return ptr_ && ObjectTable::Resolve(slot_, generation_) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p) throw MissingReference("The object of type was destroyed but is still being accessed");
    return p;
  }
  T& operator*() const { return *operator->(); }
  void Reset() { *this = Ref(); }
  // Same target (both empty counts as equal).
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  // The object the handle was made from, alive or not: lets a holder tell "never set" from "gone".
  bool WasSet() const { return slot_ != 0; }

 private:
  template <class>
  friend class Ref;

  static Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
      return p;
    else
      return dynamic_cast<Object*>(p);
  }
  void Assign(T* p) {
    Object* o = p ? AsObject(p) : nullptr;
    if (!o) {
      slot_ = generation_ = 0;
      ptr_ = nullptr;
      return;
    }
    slot_ = o->Slot();
    generation_ = o->Generation();
    ptr_ = p;
  }
  // An assignment while cloning replaces what the Ref was copied from.
  void Retrack() {
    if (CloneContext* c = CloneContext::Active()) {
      c->Untrack(this);
      TrackClone();
    }
  }
  void TrackClone() {
    if (CloneContext* c = CloneContext::Active(); c && ptr_)
      c->Track(this, slot_, generation_, [](void* self, Object* copy) {
        auto* r = static_cast<Ref*>(self);
        T* p = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
          p = dynamic_cast<T*>(copy);
        else
          p = dynamic_cast<T*>(copy);
        if (p) r->Assign(p);
      });
  }

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  T* ptr_ = nullptr;
};

}  // namespace engine
