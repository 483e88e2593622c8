/*
 * Fills the parameter set of an event, one ordered map for each value kind plus one text. Each
 * setter returns the object itself, even after a refused value, so a chain of calls runs on.
 */
#include "game/core/Params.h"

#include "engine/core/Log.h"

namespace pruxa {
namespace {
template <class Map, class V>
void Put(Map& map, std::string_view key, V value, const char* kind) {
  // The message below spells out the 4, so it has to change together with kMaxPerKind.
  if (map.Size() >= Params::kMaxPerKind) {
    engine::Log::Error(std::string("You cannot set more than 4 ") + kind + " values for event parameters.");
    return;
  }
  map.Set(std::string(key), std::move(value));
}
}  // namespace

Params& Params::Set(std::string_view key, std::string_view value) {
  Put(stringVals_, key, std::string(value), "string");
  return *this;
}

Params& Params::Set(std::string_view key, int32_t value) {
  Put(intVals_, key, value, "int");
  return *this;
}

Params& Params::Set(std::string_view key, double value) {
  Put(doubleVals_, key, value, "double");
  return *this;
}

Params& Params::CustomString(std::string_view data) {
  customData_ = std::string(data);
  return *this;
}

}  // namespace pruxa
