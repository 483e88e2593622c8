#pragma once
#include <string>

namespace pruxa {

// Large counts cut down to K, M or B with at most two decimals ("123K", "1.23M").
class ReadableNumbers {
 public:
  static std::string FormatNumber(double n);
};

}  // namespace pruxa
