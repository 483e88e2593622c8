#pragma once
#include <cstdint>
#include <unordered_map>

namespace engine {

class Object;

// Active while Instantiate copies a live hierarchy: Refs copied meanwhile are recorded and, once every
// copy exists, those pointing into the source hierarchy are pointed at the matching copy.
class CloneContext {
 public:
  using Fixup = void (*)(void* ref, Object* copy);

  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* Active() { return active_; }
  // A Ref copied while cloning; re-tracking the same Ref replaces its entry.
  void Track(void* ref, uint32_t slot, uint32_t generation, Fixup fixup);
  // A tracked Ref that is reassigned or destroyed before Resolve must not be written to.
  void Untrack(void* ref) { pending_.erase(ref); }
  void Map(const Object& source, Object& copy);
  // Remaps every tracked Ref whose target was copied; ends tracking.
  void Resolve();

 private:
  struct Pending {
    uint32_t slot, generation;
    Fixup fixup;
  };
  inline static CloneContext* active_ = nullptr;
  std::unordered_map<void*, Pending> pending_;
  std::unordered_map<uint64_t, Object*> map_;
  CloneContext* previous_;
};

}  // namespace engine
