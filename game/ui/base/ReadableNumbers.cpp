#include "game/ui/base/ReadableNumbers.h"

#include <cmath>

#include "engine/text/Culture.h"

namespace pruxa {

namespace {

// `units` (a count of the last shown digit) rounded half away from zero, trailing zero decimals and a bare
// point dropped.
std::string Shown(double units, int decimals) {
  long long scaled = std::llround(units);
  long long scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 100;
  std::string out = std::to_string(scaled / scale);
  long long frac = std::llabs(scaled % scale);
  if (frac == 0) return out;
  std::string digits = std::to_string(frac);
  digits.insert(0, decimals - digits.size(), '0');
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return out + "." + digits;
}

}  // namespace

std::string ReadableNumbers::FormatNumber(double n) {
  // Half a unit of the last shown digit is taken off first, so the rounding below cuts the number down.
  struct Row {
    double below, half, digit;  // digit: the value of the last shown digit
    int decimals;
    const char* unit;
  };
  static constexpr Row kRows[] = {
      {100000, 50, 1e2, 1, "K"},        {1000000, 500, 1e3, 0, "K"},     {10000000, 5000, 1e4, 2, "M"},
      {100000000, 50000, 1e5, 1, "M"},  {1000000000, 500000, 1e6, 0, "M"},
  };
  if (n <= 99999) return engine::Culture::ToString(n);
  for (const Row& row : kRows)
    if (n < row.below) return Shown((n - row.half) / row.digit, row.decimals) + row.unit;
  return Shown((n - 5000000) / 1e7, 2) + "B";
}

}  // namespace pruxa
