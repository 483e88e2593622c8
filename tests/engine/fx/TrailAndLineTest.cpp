/*
 * Drives trail and line components through a headless world, where hw.Step() advances the frames
 * that let a trail sample its object's position. A trail builds its own point list from movement
 * and drops points by age, so the order of moves and steps decides what each count should be. A
 * line holds points set by the caller, and needs no step before they can be read back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

TEST(TrailRenderer, DropsPointsAsTheObjectMovesAndAgesThemOut) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.1f);
  auto* go = GameObject::Create("Runner");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(1.0f);
  trail->SetMinVertexDistance(0.5f);

  // The first step records a point at the start position, even though the object has not moved.
  hw.Step();
  EXPECT_EQ(trail->PositionCount(), 1);
  go->transform()->SetPosition({0, 0, 0.2f});
  hw.Step();
  EXPECT_EQ(trail->PositionCount(), 1) << "closer than the minimum distance";
  for (int i = 1; i <= 4; ++i) {
    go->transform()->SetPosition({0, 0, static_cast<float>(i)});
    hw.Step();
  }
  // Five points: the one from the first step plus one for each of the four moves; the 0.2 move
  // added none.
  ASSERT_EQ(trail->PositionCount(), 5);
  EXPECT_EQ(trail->GetPosition(0), Vector3::Zero());
  EXPECT_EQ(trail->GetPosition(4), Vector3(0, 0, 4));
  EXPECT_THROW(trail->GetPosition(5), ArgumentOutOfRange);

  trail->SetEmitting(false);
  // Emission is off so that no new point hides the ageing; already recorded points still expire.
  hw.Step(6);  // the first point is now 1.1 s old, the next 0.9 s
  EXPECT_EQ(trail->PositionCount(), 4) << "points older than Time are gone";
  EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 1));
  // The newest point was 0.6 s old before these five steps and is now 1.1 s, past the 1 s limit.
  hw.Step(5);
  EXPECT_EQ(trail->PositionCount(), 0);

  trail->SetEmitting(true);
  hw.Step();
  EXPECT_EQ(trail->PositionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);

  Gradient g;
  g.SetKeys({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
  trail->SetColorGradient(g);
  trail->SetStartWidth(2.0f);
  trail->SetEndWidth(0.0f);
  // Width runs linearly from start to end: 2 + (0 - 2) * 0.25 = 1.5.
  EXPECT_EQ(trail->WidthAt(0.25f), 1.5f);
  EXPECT_EQ(trail->ColorAt(1.0f), Color::Blue());
}

TEST(TrailRenderer, StopsWhenDisabledAndACopyStartsEmpty) {
  HeadlessWorld hw;
  auto* go = GameObject::Create("Runner");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetMinVertexDistance(0.1f);
  hw.Step();
  go->transform()->SetPosition({1, 0, 0});
  hw.Step();
  ASSERT_EQ(trail->PositionCount(), 2);

  // The copy is made while the source holds two points, so a count of 0 shows that recorded points
  // are not carried over.
  GameObject* copy = Instantiate(*go);
  EXPECT_EQ(copy->GetComponent<TrailRenderer>()->PositionCount(), 0);

  trail->SetEnabled(false);
  // This move of 1 is well over the 0.1 minimum, so only the disabled state can keep the count at
  // 2.
  go->transform()->SetPosition({2, 0, 0});
  hw.Step();
  EXPECT_EQ(trail->PositionCount(), 2);
}

TEST(LineRenderer, PositionsInWorldOrLocalSpace) {
  HeadlessWorld hw;
  auto* go = GameObject::Create("Rope");
  go->transform()->SetPosition({10, 0, 0});
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {0, 1, 0});
  EXPECT_EQ(line->GetPosition(0), Vector3::Zero());
  // World space is the default here: the stored point comes back as it is, ignoring the object's x
  // of 10.
  EXPECT_EQ(line->WorldPosition(1), Vector3(0, 1, 0));
  line->SetUseWorldSpace(false);
  EXPECT_EQ(line->WorldPosition(1), Vector3(10, 1, 0));
  // Index 2 equals the count, so it is the first one out of range.
  EXPECT_THROW(line->SetPosition(2, {}), ArgumentOutOfRange);
  EXPECT_THROW(line->GetPosition(-1), ArgumentOutOfRange);
  // A negative count is taken as 0 instead of throwing; SetPositions then resizes the line to its
  // list.
  line->SetPositionCount(-3);
  EXPECT_EQ(line->PositionCount(), 0);
  line->SetPositions({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
  EXPECT_EQ(line->PositionCount(), 3);
}

}  // namespace
