#pragma once
#include <vector>

#include "game/core/LevelRecords.h"

namespace pruxa::test {

// The line a player who knows a level record would take along its straight runway: one of three lanes per row
// of objects, chosen so that every step, wall and grind pad is paid for, nothing that fails her or blocks her is
// walked into, and the stack reaching the finish is as high as the record allows (then the most gems).
class LevelRoute {
 public:
  static constexpr float kLanes[3] = {-1.2f, 0.0f, 1.2f};

  explicit LevelRoute(const SerializedLevel& record);

  // Offset from the runway's centre line to hold at z (world z of a forward-running leg).
  float OffsetAt(float z) const;
  // World x of the runway's centre line at z: the straight segment there, else 0.
  float CentreAt(float z) const;
  float FinishZ() const { return finishZ_; }
  // Heels the route reaches the finish line with; -1 when no lane choice gets her there.
  int PlannedHeels() const { return plannedHeels_; }

 private:
  struct Row;
  struct Waypoint {
    float z;  // the row's z: aim at its lane until she is past it
    float offset;
  };
  void Plan(std::vector<Row>& rows);

  struct Segment {
    float x, z;
  };
  std::vector<Segment> segments_;
  std::vector<Waypoint> waypoints_;
  float finishZ_ = 0;
  int plannedHeels_ = -1;
};

}  // namespace pruxa::test
