/*
 * Checks SubtractiveRandom against fixed values and against Reference, a second implementation of
 * the same arithmetic, and then checks Random against SubtractiveRandom. Both sides start from one
 * seed and make the same draws in the same order. Since each draw changes the generator's table,
 * one draw too many or too few on either side shifts what follows, so the comparisons also prove
 * how many draws a call takes. The tests on fresh seeds install a manual clock to make the tick
 * count known.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/SubtractiveRandom.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A second, deliberately plain reading of the generator: 64-bit sums folded back to int32 by hand.
class Reference {
 public:
  explicit Reference(int32_t seed) {
    // The sign is dropped, so -42 seeds like 42. The negation of kMin does not fit an int32, so
    // kMbig takes its place.
    const int64_t s = seed == kMin ? kMbig : (seed < 0 ? -int64_t{seed} : seed);
    // May go below zero: seed 161803399 gives -1. The value is stored as it is and only the later
    // steps fold negatives back.
    int64_t mj = Wrap(kMseed - s);
    a_[55] = mj;
    int64_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
      // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once,
      // beginning 21, 42, 8. Slot 55 was filled above and slot 0 stays unused.
      const int ii = (21 * i) % 55;
      a_[ii] = mk;
      mk = Wrap(mj - mk);
      if (mk < 0) mk = Wrap(mk + kMbig);
      mj = a_[ii];
    }
    for (int round = 0; round < 4; ++round) {
      for (int i = 1; i <= 55; ++i) {
        // The partner lies 31 slots ahead and wraps from 55 to 1: i = 1 reads slot 32, i = 24
        // reads slot 55 and i = 25 reads slot 1. From 25 on it reads slots already changed in this
        // round, so the loop must run upwards.
        a_[i] = Wrap(a_[i] - a_[1 + (i + 30) % 55]);
        if (a_[i] < 0) a_[i] = Wrap(a_[i] + kMbig);
      }
    }
  }

  int64_t Sample() {
    // Both indexes circle through 1 to 55 and keep their distance of 21; the first draw takes slot
    // 1 minus slot 22.
    inext_ = inext_ == 55 ? 1 : inext_ + 1;
    inextp_ = inextp_ == 55 ? 1 : inextp_ + 1;
    int64_t r = Wrap(a_[inext_] - a_[inextp_]);
    // Left at kMbig, the sample would scale to 1.0 in NextDouble, and Next(n) could return n
    // itself.
    if (r == kMbig) --r;
    if (r < 0) r = Wrap(r + kMbig);
    a_[inext_] = r;
    return r;
  }
  double NextDouble() { return static_cast<double>(Sample()) * (1.0 / kMbig); }
  int64_t Next(int64_t n) { return static_cast<int64_t>(NextDouble() * static_cast<double>(n)); }
  int64_t Next(int64_t lo, int64_t hi) {
    const int64_t range = hi - lo;
    // One draw covers a range up to kMbig. A wider one takes two, the first for the size and the
    // second for the sign, so the width decides how far the stream moves.
    if (range <= kMbig) return static_cast<int64_t>(NextDouble() * static_cast<double>(range)) + lo;
    int64_t r = Sample();
    if (Sample() % 2 == 0) r = -r;
    // r lies between -2147483646 and 2147483646. The shift makes that 0 to 4294967292, so the
    // quotient stays below 1 and the result below hi.
    const double large = (static_cast<double>(r) + 2147483646.0) / 4294967293.0;
    return static_cast<int64_t>(large * static_cast<double>(range)) + lo;
  }

 private:
  static constexpr int64_t kMbig = 2147483647;
  static constexpr int64_t kMseed = 161803398;
  // Two's-complement int32 wrap of any 64-bit value.
  static int64_t Wrap(int64_t v) {
    // The mask leaves 0 to 4294967295, and the upper half then moves down by 2 to the 32nd:
    // 2147483648 becomes -2147483648, as an overflowing int32 would, but without undefined
    // behaviour.
    v &= 0xFFFFFFFF;
    return v >= 0x80000000LL ? v - 0x100000000LL : v;
  }

  int64_t a_[56] = {};
  int inext_ = 0;
  int inextp_ = 21;
};

// Includes the edges of the seeding: 161803398 makes the first table value 0, 161803399 makes it
// -1, and kMin is the one seed that cannot be negated.
const int32_t kSeeds[] = {0, 1, -1, 42, -42, 100, 12345, 161803398, 161803399, -161803398, kMax, kMin, kMin + 1};

TEST(SubtractiveRandom, KnownFirstValues) {
  struct Case {
    int32_t seed;
    std::vector<int32_t> first;
  } cases[] = {
      {0, {1559595546, 1755192844, 1649316166}},
      {1, {534011718, 237820880, 1002897798}},
      {42, {1434747710, 302596119, 269548474}},
      {kMin, {1559595546, 1755192844, 1649316172}},
  };
  for (const Case& c : cases) {
    SubtractiveRandom r(c.seed);
    std::vector<int32_t> got;
    for (size_t i = 0; i < c.first.size(); ++i) got.push_back(r.Next());
    EXPECT_EQ(got, c.first) << "seed " << c.seed;
  }
  SubtractiveRandom hundred(100);
  std::vector<int32_t> tens;
  for (int i = 0; i < 5; ++i) tens.push_back(hundred.Next(10));
  EXPECT_EQ(tens, (std::vector<int32_t>{9, 1, 6, 9, 3}));
  // The sign of a seed does not matter.
  SubtractiveRandom minus(-42);
  EXPECT_EQ(minus.Next(), 1434747710);
}

// Long runs wrap the 55-entry table many times; every draw kind is checked against the reference.
TEST(SubtractiveRandom, MatchesTheReferenceOverLongRuns) {
  for (const int32_t seed : kSeeds) {
    SubtractiveRandom r(seed);
    Reference ref(seed);
    // ASSERT ends the test at the first difference, since the draws after it would differ as well.
    // The two generators are kept through all the loops below, so each loop goes on from where the
    // last one stopped.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(r.Next(), ref.Sample()) << "seed " << seed << " draw " << i;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(r.NextDouble(), ref.NextDouble()) << "seed " << seed;
    for (const int32_t n : {1, 2, 7, 10, 1000, kMax}) {
      for (int i = 0; i < 20; ++i) ASSERT_EQ(r.Next(n), ref.Next(n)) << "seed " << seed << " n " << n;
    }
    // {0, kMax} is kMbig wide and the last to need one draw; {-1, kMax} is one wider and needs
    // two.
    const std::pair<int32_t, int32_t> ranges[] = {{-5, 5}, {1, 6}, {0, kMax}, {-1, kMax}, {kMin, kMax}, {kMin, 0},
                                                  {kMin, 1}};
    for (const auto& [lo, hi] : ranges) {
      for (int i = 0; i < 20; ++i) {
        const int32_t got = r.Next(lo, hi);
        ASSERT_EQ(got, ref.Next(lo, hi)) << "seed " << seed << " [" << lo << ", " << hi << ")";
        ASSERT_GE(got, lo);
        ASSERT_LT(got, hi);
      }
    }
  }
}

// An empty or inverted range gives its lower end and still takes a draw, so later draws stay aligned.
TEST(SubtractiveRandom, EmptyRangesGiveTheLowerEndAndStayAligned) {
  SubtractiveRandom r(7);
  Reference ref(7);
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(-3), 0);
  EXPECT_EQ(r.Next(5, 5), 5);
  EXPECT_EQ(r.Next(9, 2), 9);
  // One sample for each of the four calls above.
  for (int i = 0; i < 4; ++i) ref.Sample();
  EXPECT_EQ(r.Next(), ref.Sample());
}

TEST(SubtractiveRandom, FreshSeedsFromTheTickCount) {
  Clock::SetCurrent(std::make_shared<ManualClock>());
  static_cast<ManualClock&>(Clock::Current()).Advance(4.2);  // tick count 4200
  SubtractiveRandom fresh = SubtractiveRandom::Fresh();
  SubtractiveRandom seeded(4200);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(fresh.Next(), seeded.Next());
  // Takes the manual clock out again, so that later tests do not run on it.
  Clock::SetCurrent(nullptr);
}

TEST(Random, RunsOnTheSeededGenerator) {
  test::HeadlessWorld hw;
  Random::InitState(42);
  // Follows Random draw for draw, so the calls on both sides must stay in step to the end of the
  // comparisons.
  SubtractiveRandom same(42);
  EXPECT_EQ(Random::Value(), static_cast<float>(same.NextDouble()));
  EXPECT_EQ(Random::Range(3, 9), same.Next(3, 9));
  const float a = Random::Range(2.0f, 4.0f);
  EXPECT_EQ(a, 2.0f + 2.0f * static_cast<float>(same.NextDouble()));
  // An empty range takes no draw.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
  // Matches only if the two empty ranges above left the stream alone, unlike Next(5, 5) on the
  // generator itself, which uses up a draw.
  EXPECT_EQ(Random::Range(0, 1000), same.Next(0, 1000));

  // Radius from the first draw, angle from the second.
  const float radius = std::sqrt(static_cast<float>(same.NextDouble()));
  const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(same.NextDouble());
  const Vector2 p = Random::InsideUnitCircle();
  EXPECT_NEAR(p.x, radius * std::cos(angle), 1e-5f);
  EXPECT_NEAR(p.y, radius * std::sin(angle), 1e-5f);

  for (int i = 0; i < 1000; ++i) {
    const Vector2 q = Random::InsideUnitCircle();
    ASSERT_LE(q.x * q.x + q.y * q.y, 1.0f + 1e-6f);
    const int k = Random::Range(-3, 3);
    ASSERT_GE(k, -3);
    ASSERT_LT(k, 3);
  }
}

TEST(Random, ReseedsFromTheClockAfterAReset) {
  test::HeadlessWorld hw;
  Random::InitState(99);
  Statics::ResetAll();
  // ResetAll drops the installed clock as well, so the reseed gets a clock with a known tick count.
  auto clock = std::make_shared<ManualClock>();
  clock->Advance(1.5);
  // Must come before Generator(), which takes its new seed from the tick count, here 1500, when it
  // is next used. The earlier seed 99 must leave no trace.
  Clock::SetCurrent(clock);
  SubtractiveRandom expected(1500);
  EXPECT_EQ(Random::Generator().Next(), expected.Next());
}

}  // namespace
