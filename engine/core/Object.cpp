/*
 * Gives each object an id and a slot in one shared table, where a slot and generation pair is
 * looked up. Release bumps the generation and frees the slot for reuse: once slot 5 at generation
 * 1 is released, the pair (5, 1) resolves to null and the next owner gets (5, 2).
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
struct Entry {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Table {
  std::vector<Entry> entries{Entry{}};  // slot 0 is never used, so a default Ref is empty
  std::vector<uint32_t> free;
  uint32_t nextId = 1;
  size_t live = 0;
};
Table& T() {
  // Never destroyed: assets held by other statics release their slots during exit, in any order.
  static Table* t = new Table;
  return *t;
}
}  // namespace

void ObjectTable::Acquire(Object* o, uint32_t& slot, uint32_t& generation) {
  Table& t = T();
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
  } else {
    slot = static_cast<uint32_t>(t.entries.size());
    t.entries.push_back(Entry{});
  }
  t.entries[slot].object = o;
  generation = t.entries[slot].generation;
  ++t.live;
}

void ObjectTable::Release(uint32_t slot) {
  Table& t = T();
  Entry& e = t.entries[slot];
  e.object = nullptr;
  ++e.generation;
  t.free.push_back(slot);
  --t.live;
}

Object* ObjectTable::Resolve(uint32_t slot, uint32_t generation) {
  Table& t = T();
  if (slot == 0 || slot >= t.entries.size()) return nullptr;
  const Entry& e = t.entries[slot];
  return e.generation == generation ? e.object : nullptr;
}

size_t ObjectTable::LiveCount() { return T().live; }

Object::Object() : id_(T().nextId++) { ObjectTable::Acquire(this, slot_, generation_); }

// The released and pending flags are not copied, so a copy of an object pending destruction starts
// with both false.
Object::Object(const Object& other) : id_(T().nextId++), name_(other.name_) {
  ObjectTable::Acquire(this, slot_, generation_);
}

Object::~Object() { ReleaseSlot(); }

void Object::ReleaseSlot() {
  // The slot may be released before the destructor calls this again; a second Release would put it
  // on the free list twice and give it to two objects.
  if (released_) return;
  released_ = true;
  ObjectTable::Release(slot_);
}

}  // namespace engine
