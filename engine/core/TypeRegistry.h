#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Bare type names of every ENGINE_TYPE class. Screens are looked up by bare name, so two classes sharing one
// would silently alias: the first World refuses to start when that happens.
class TypeRegistry {
 public:
  static bool Register(const char* name);
  static std::vector<std::string> Duplicates();
  static void CheckUnique();  // aborts with the clashing names
};

namespace detail {
template <class T>
std::unique_ptr<Object> CloneOf(const T& source) {
  if constexpr (std::is_copy_constructible_v<T>)
    return std::make_unique<T>(source);
  else
    return nullptr;
}
}  // namespace detail

}  // namespace engine

// In the body of a class derived from engine::Object: its bare name, its most-derived TypeName() and Clone.
#define ENGINE_TYPE(T) ENGINE_TYPE_NAMED(T, #T)
#define ENGINE_TYPE_NAMED(T, NAME)                                                               \
 public:                                                                                         \
  static constexpr const char* StaticTypeName() { return NAME; }                                 \
  const char* TypeName() const override { return NAME; }                                         \
  std::unique_ptr<::engine::Object> CloneObject() const override {                               \
    return ::engine::detail::CloneOf<T>(*this);                                                  \
  }                                                                                              \
                                                                                                 \
 private:                                                                                        \
  inline static const bool engineTypeRegistered_ = ::engine::TypeRegistry::Register(NAME);      \
                                                                                                 \
 public:

// For plain records (not Objects) that need a stable name, e.g. in JSON errors.
#define ENGINE_RECORD_NAME(T) \
  static constexpr const char* StaticTypeName() { return #T; }
