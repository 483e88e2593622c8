#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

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

  static CloneContext* Active();
  void Track(void* ref, uint32_t slot, uint32_t generation, Fixup fixup);
  void Map(const Object& source, Object& copy);
  // Remaps every tracked Ref whose target was copied; ends tracking.
  void Resolve();

 private:
  struct Pending {
    void* ref;
    uint32_t slot, generation;
    Fixup fixup;
  };
  std::vector<Pending> pending_;
  std::unordered_map<uint64_t, Object*> map_;
  CloneContext* previous_;
};

}  // namespace engine
