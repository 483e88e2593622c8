#include "engine/core/CloneContext.h"

#include "engine/core/Object.h"

namespace engine {
namespace {
CloneContext* g_active = nullptr;
uint64_t Key(uint32_t slot, uint32_t generation) { return (uint64_t(slot) << 32) | generation; }
}  // namespace

CloneContext::CloneContext() : previous_(g_active) { g_active = this; }
CloneContext::~CloneContext() {
  if (g_active == this) g_active = previous_;
}

CloneContext* CloneContext::Active() { return g_active; }

void CloneContext::Track(void* ref, uint32_t slot, uint32_t generation, Fixup fixup) {
  pending_.push_back({ref, slot, generation, fixup});
}

void CloneContext::Map(const Object& source, Object& copy) {
  map_[Key(source.Slot(), source.Generation())] = &copy;
}

void CloneContext::Resolve() {
  if (g_active == this) g_active = previous_;
  for (const Pending& p : pending_) {
    auto it = map_.find(Key(p.slot, p.generation));
    if (it != map_.end()) p.fixup(p.ref, it->second);
  }
  pending_.clear();
}

}  // namespace engine
