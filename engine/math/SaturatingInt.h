#pragma once
#include <climits>

namespace engine {

// Counters and wallets that stop at the ends of int instead of wrapping, as a save must never turn negative.
constexpr int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? INT_MAX : INT_MIN;
}

}  // namespace engine
