/*
 * Checks the edge rules of two axis-aligned shapes that differ on purpose. Rect is half-open, so
 * its max edges and mere touching count as outside, while Bounds is closed, so points and boxes on
 * its faces count as inside. Rect is built from its min corner and a size, Bounds from its centre
 * and a full size. The setter tests are chains: each expectation depends on the state left by the
 * calls before it.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
  const Rect r(10, 20, 30, 40);
  struct Case {
    Vector2 p;
    bool inside;
  };
  const Case cases[] = {
      {{10, 20}, true},  {{25, 40}, true},   {{39.999f, 59.999f}, true}, {{40, 30}, false},
      {{20, 60}, false}, {{9.999f, 30}, false}, {{20, 19.999f}, false},   {{40, 60}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
  // A negative size holds nothing.
  EXPECT_FALSE(Rect(10, 10, -5, 5).Contains({8, 12}));
}

TEST(Rect, OverlapsNeedsSharedArea) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edge
  EXPECT_FALSE(r.Overlaps(Rect(0, -5, 10, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(20, 20, 1, 1)));
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
  Rect r(10, 20, 30, 40);
  // The right edge stays at 10 + 30 = 40, so moving the left edge from 10 to 0 widens the rect to
  // 40.
  r.SetXMin(0);
  EXPECT_EQ(r, Rect(0, 20, 40, 40));
  r.SetYMax(100);
  EXPECT_EQ(r, Rect(0, 20, 40, 80));
  r.SetCenter({0, 0});
  EXPECT_EQ(r, Rect(-20, -40, 40, 80));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
  EXPECT_EQ(Rect(1, 2, 3, 6).Max(), Vector2(4, 8));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
  // Half the size is (1, 2, 3), which gives corners (0, -1, -2) and (2, 3, 4).
  const Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
  EXPECT_EQ(b.Min(), Vector3(0, -1, -2));
  EXPECT_EQ(b.Max(), Vector3(2, 3, 4));
  EXPECT_TRUE(b.Contains({0, -1, -2}));
  EXPECT_TRUE(b.Contains({2, 3, 4}));
  EXPECT_FALSE(b.Contains({2.001f, 0, 0}));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(3, 1, 1), Vector3(2, 2, 2))));  // touching face at x = 2
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(3.01f, 1, 1), Vector3(2, 2, 2))));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(1, 1, 1), Vector3(0.1f, 0.1f, 0.1f))));
}

TEST(Bounds, EncapsulateClosestPointAndSetters) {
  Bounds b(Vector3::Zero(), Vector3::Zero());
  b.Encapsulate(Vector3(2, -1, 0));
  // This box spans (-1, -1, 4) to (1, 1, 6); joined with the earlier (0, -1, 0) to (2, 0, 0) it
  // gives the corners below.
  b.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, 0));
  EXPECT_EQ(b.Max(), Vector3(2, 1, 6));
  EXPECT_EQ(b.ClosestPoint({10, 0, -3}), Vector3(2, 0, 0));
  EXPECT_EQ(b.ClosestPoint({0.5f, 0.5f, 1}), Vector3(0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(b.SqrDistance({5, 0, 0}), 9.0f);
  b.SetMin(Vector3(-3, -3, -3));
  EXPECT_EQ(b.Max(), Vector3(2, 1, 6));
  EXPECT_EQ(b.Min(), Vector3(-3, -3, -3));
  // The amount is added to the full size, not to each side: (5, 4, 9) becomes (7, 6, 11).
  b.Expand(2);
  EXPECT_EQ(b.Size(), Vector3(7, 6, 11));
}

}  // namespace
}  // namespace engine
