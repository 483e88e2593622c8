/*
 * Joins references copied during a clone to the copies of their targets, matching both sides on
 * the source object's slot and generation.
 */
#include "engine/core/CloneContext.h"

#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t Key(uint32_t slot, uint32_t generation) { return (uint64_t(slot) << 32) | generation; }
}  // namespace

CloneContext::CloneContext() : previous_(active_) { active_ = this; }
CloneContext::~CloneContext() {
  if (active_ == this) active_ = previous_;
}

void CloneContext::Track(void* ref, uint32_t slot, uint32_t generation, Fixup fixup) {
  pending_[ref] = Pending{slot, generation, fixup};
}

void CloneContext::Map(const Object& source, Object& copy) {
  map_[Key(source.Slot(), source.Generation())] = &copy;
}

void CloneContext::Resolve() {
  // Active() stops returning this context before the walk, since an insertion into pending_ during
  // it could invalidate the iteration.
  if (active_ == this) active_ = previous_;
  for (const auto& [ref, p] : pending_) {
    auto it = map_.find(Key(p.slot, p.generation));
    if (it != map_.end()) p.fixup(ref, it->second);
  }
  pending_.clear();
}

}  // namespace engine
