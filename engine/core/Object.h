#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The only exceptions the engine throws (besides BridgeError on the platform side).
struct MissingReference : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct ArgumentOutOfRange : std::out_of_range {
  using std::out_of_range::out_of_range;
};

// Base of everything a Ref can point at. Each object holds a slot in a process-wide table; the slot's
// generation moves on when the object is torn down, which is how a Ref learns that its target is gone.
class Object {
 public:
  Object();
  Object(const Object& other);  // a copy is a new object: new id and slot, same name
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  uint32_t Id() const { return id_; }  // creation order, never reused
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool IsPendingDestroy() const { return pendingDestroy_; }
  virtual const char* TypeName() const { return "Object"; }
  // Deep copy used by Instantiate of a live object; types declared with ENGINE_TYPE provide it.
  virtual std::unique_ptr<Object> CloneObject() const { return nullptr; }

  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return generation_; }

 protected:
  friend class World;
  friend class GameObject;
  void MarkPendingDestroy() { pendingDestroy_ = true; }
  // From here on every Ref to this object reads empty (teardown or DestroyImmediate).
  void ReleaseSlot();

 private:
  uint32_t id_;
  uint32_t slot_;
  uint32_t generation_;
  bool released_ = false;
  bool pendingDestroy_ = false;
  std::string name_;
};

// The slot table behind Ref.
class ObjectTable {
 public:
  static Object* Resolve(uint32_t slot, uint32_t generation);
  static size_t LiveCount();

 private:
  friend class Object;
  static void Acquire(Object* o, uint32_t& slot, uint32_t& generation);
  static void Release(uint32_t slot);
};

}  // namespace engine
