#pragma once
#include <array>
#include <cstdint>

namespace engine {

// The classic subtractive generator, reproduced exactly: saved league boards and endless segments are
// regenerated from their seeds, so a seed must give the same sequence on every build.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);
  static SubtractiveRandom Fresh();  // seeded from Clock::TickCount()

  int32_t Next();                                    // [0, INT32_MAX)
  int32_t Next(int32_t maxExclusive);                // [0, maxExclusive); 0 when maxExclusive <= 0
  int32_t Next(int32_t minInclusive, int32_t maxExclusive);  // [min, max); min when max <= min
  double NextDouble();                               // [0, 1)

 private:
  int32_t Sample();
  double LargeRangeSample();

  std::array<int32_t, 56> a_{};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace engine
