#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace pruxa {

// The parameters of one analytics event: up to four values of each kind, kept in the order they were set,
// and one free-form text.
class Params {
 public:
  static constexpr size_t kMaxPerKind = 4;

  static Params New() { return Params(); }

  // A fifth value of a kind is refused with an error line, even when it would replace an existing key.
  Params& Set(std::string_view key, std::string_view value);
  Params& Set(std::string_view key, const char* value) { return Set(key, std::string_view(value ? value : "")); }
  Params& Set(std::string_view key, int32_t value);
  Params& Set(std::string_view key, double value);
  Params& CustomString(std::string_view data);

  const engine::OrderedMap<std::string, std::string>& StringVals() const { return stringVals_; }
  const engine::OrderedMap<std::string, int32_t>& IntVals() const { return intVals_; }
  const engine::OrderedMap<std::string, double>& DoubleVals() const { return doubleVals_; }
  const std::string& CustomData() const { return customData_; }

 private:
  engine::OrderedMap<std::string, std::string> stringVals_;
  engine::OrderedMap<std::string, int32_t> intVals_;
  engine::OrderedMap<std::string, double> doubleVals_;
  std::string customData_;
};

}  // namespace pruxa
