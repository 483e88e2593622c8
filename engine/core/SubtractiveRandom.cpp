#include "engine/core/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr int32_t MBig = std::numeric_limits<int32_t>::max();
constexpr int32_t MSeed = 161803398;

// int32 arithmetic that wraps, as the reference generator's does.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  const int32_t s = seed == std::numeric_limits<int32_t>::min() ? MBig : std::abs(seed);
  int32_t mj = MSeed - s;
  a_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = 21 * i % 55;
    a_[ii] = mk;
    mk = Sub(mj, mk);
    if (mk < 0) mk = Add(mk, MBig);
    mj = a_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      a_[i] = Sub(a_[i], a_[1 + (i + 30) % 55]);
      if (a_[i] < 0) a_[i] = Add(a_[i], MBig);
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

SubtractiveRandom SubtractiveRandom::Fresh() { return SubtractiveRandom(Clock::Current().TickCount()); }

int32_t SubtractiveRandom::Sample() {
  if (++inext_ >= 56) inext_ = 1;
  if (++inextp_ >= 56) inextp_ = 1;
  int32_t r = Sub(a_[inext_], a_[inextp_]);
  if (r == MBig) --r;
  if (r < 0) r = Add(r, MBig);
  a_[inext_] = r;
  return r;
}

int32_t SubtractiveRandom::Next() { return Sample(); }

double SubtractiveRandom::NextDouble() { return Sample() * (1.0 / MBig); }

// Empty and inverted ranges still consume a draw, as an empty range does in the reference, so the sequence
// stays aligned with the saved one.
int32_t SubtractiveRandom::Next(int32_t maxExclusive) {
  return static_cast<int32_t>(NextDouble() * (maxExclusive > 0 ? maxExclusive : 0));
}

double SubtractiveRandom::LargeRangeSample() {
  // Two draws give the extra bits a range wider than int32 needs.
  int32_t r = Sample();
  if (Sample() % 2 == 0) r = -r;
  return (r + 2147483646.0) / 4294967293.0;
}

int32_t SubtractiveRandom::Next(int32_t minInclusive, int32_t maxExclusive) {
  const int64_t range = maxExclusive > minInclusive ? int64_t{maxExclusive} - minInclusive : 0;
  if (range <= std::numeric_limits<int32_t>::max())
    return static_cast<int32_t>(NextDouble() * static_cast<double>(range)) + minInclusive;
  return static_cast<int32_t>(static_cast<int64_t>(LargeRangeSample() * static_cast<double>(range)) + minInclusive);
}

}  // namespace engine
