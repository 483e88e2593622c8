#include "tests/support/game/LevelRoute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace pruxa::test {

namespace {

constexpr int kLaneCount = 3;
constexpr float kRunwayHalf = 2.0f;
constexpr float kBodyHalf = 0.35f;      // half the width of her body and shoes
constexpr float kRowMerge = 0.6f;        // objects this close along the runway are met together
constexpr float kZPerLaneChange = 1.8f;  // runway she covers while moving one lane across
constexpr float kSectionLength = 12;     // beam, ice, roller, rails and zipline
constexpr float kBridgeLength = 8;
constexpr float kSplitLength = 10;
constexpr int kUnreachable = -1000000;

nlohmann::json Data(const ObjectSerializable& o) {
  if (o.ObjectData.empty()) return nlohmann::json::object();
  nlohmann::json j = nlohmann::json::parse(o.ObjectData, nullptr, false);
  return j.is_object() ? j : nlohmann::json::object();
}

float Number(const nlohmann::json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

int NearestLane(float offset) {
  int best = 0;
  for (int l = 1; l < kLaneCount; ++l)
    if (std::fabs(LevelRoute::kLanes[l] - offset) < std::fabs(LevelRoute::kLanes[best] - offset)) best = l;
  return best;
}

}  // namespace

struct LevelRoute::Row {
  float z = 0;
  std::array<int, kLaneCount> gain{}, gems{}, cost{}, need{};
  std::array<bool, kLaneCount> blocked{};
  int group = -1;       // rows of one group (a split road, the stumble after a wall) keep their lane
  bool flight = false;  // in the air after a ramp: nothing to steer for
};

LevelRoute::LevelRoute(const SerializedLevel& record) {
  for (const ObjectSerializable& o : record.Objects) {
    const auto& t = o.Transform;
    const bool straight = std::fabs(t.rotation.y) < 1e-3f && std::fabs(t.rotation.w) > 0.999f;
    if (o.Type == ObjectType::Segment && straight) segments_.push_back({t.position.x, t.position.z});
    if (o.Type == ObjectType::Obstacle && o.Key == 40) finishZ_ = t.position.z;
  }
  std::sort(segments_.begin(), segments_.end(), [](const Segment& a, const Segment& b) { return a.z < b.z; });

  std::vector<Row> rows;
  auto rowAt = [&rows](float z) -> Row& {
    for (Row& r : rows)
      if (std::fabs(r.z - z) <= kRowMerge) return r;
    rows.push_back({});
    rows.back().z = z;
    return rows.back();
  };
  // Lanes whose body would touch [from, to] (offsets across the runway).
  auto blockSpan = [&](float z, float from, float to) {
    Row& r = rowAt(z);
    for (int l = 0; l < kLaneCount; ++l)
      if (kLanes[l] + kBodyHalf > from && kLanes[l] - kBodyHalf < to) r.blocked[l] = true;
  };
  auto onlyLanes = [&](float from, float to, std::array<bool, kLaneCount> allowed, int group = -1) {
    for (float z = from; z <= to + 1e-3f; z += 1.0f) {
      Row& r = rowAt(z);
      for (int l = 0; l < kLaneCount; ++l)
        if (!allowed[l]) r.blocked[l] = true;
      if (group >= 0) r.group = group;
    }
  };
  auto allLanes = [&](float z, int cost, int need) {
    Row& r = rowAt(z);
    for (int l = 0; l < kLaneCount; ++l) {
      r.cost[l] += cost;
      r.need[l] = std::max(r.need[l], r.cost[l] - cost + need);
    }
  };
  std::vector<std::pair<float, float>> flights;
  int groups = 0;
  // After a wall she stumbles for a moment and cannot be steered.
  auto stumble = [&](float z) { onlyLanes(z, z + 4.5f, {true, true, true}, groups++); };

  for (const ObjectSerializable& o : record.Objects) {
    const auto& p = o.Transform.position;
    const float off = p.x - CentreAt(p.z), sx = o.Transform.scale.x;
    const nlohmann::json d = Data(o);
    if (o.Type == ObjectType::Collectable) {
      Row& r = rowAt(p.z);
      const int lane = NearestLane(off);
      if (std::fabs(kLanes[lane] - off) > 0.7f) continue;
      if (o.Key == 1) r.gain[lane] += static_cast<int>(Number(d, "_a", 1));
      else r.gems[lane] += 1;  // gems, keys, tickets, the magnet, pets and offers: worth a detour only when free
      continue;
    }
    if (o.Type != ObjectType::Obstacle) continue;
    switch (o.Key) {
      case 1:  // a narrow wall and a pillar: walking into one costs a heel
      case 3: {
        const float half = (o.Key == 1 ? 0.6f : 0.4f) * sx;
        Row& r = rowAt(p.z);
        for (int l = 0; l < kLaneCount; ++l)
          if (kLanes[l] + kBodyHalf > off - half && kLanes[l] - kBodyHalf < off + half) {
            r.cost[l] += 1;
            r.need[l] = std::max(r.need[l], r.cost[l]);
          }
        break;
      }
      case 2: allLanes(p.z, 1, 1); break;                  // the hurdle, a step of one
      case 20: case 21: case 22: {                          // steps: climbable only with that many heels
        const int h = o.Key - 19;
        allLanes(p.z, h, h);
        break;
      }
      case 30: case 31:  // glass walls cost their height
        allLanes(p.z, o.Key - 29, o.Key - 29);
        stumble(p.z);
        break;
      case 82: allLanes(p.z, 1, 1); break;                              // the grind pad takes one
      case 81: blockSpan(p.z, off - 2 * sx, off + 2 * sx); break;       // a pit
      case 84: blockSpan(p.z, off - 0.5f, off + 0.5f); break;           // the bumper puts her aside
      case 50: {  // the slider's block runs from its origin across by its offset; one across the whole runway is timed
        const float o2 = Number(d, "_o", 3), from = off - 0.6f + std::min(0.f, o2), to = off + 0.6f + std::max(0.f, o2);
        if (from < -kRunwayHalf + kBodyHalf && to > kRunwayHalf - kBodyHalf) break;
        for (float z = p.z - 1; z <= p.z + 1; z += 1) blockSpan(z, from, to);
        break;
      }
      case 51:  // the turntable's bars sweep a disc
        for (float z = p.z - 2; z <= p.z + 2; z += 1) blockSpan(z, off - 1.9f, off + 1.9f);
        break;
      case 52:  // the wiper's arm sweeps around its post
        for (float z = p.z - 3; z <= p.z + 3; z += 1) blockSpan(z, off - 2.9f, off + 2.9f);
        break;
      case 53:  // the gate swings out from its hinge, 2 to the left of its origin
        for (float z = p.z - 3.3f; z <= p.z + 3.3f; z += 1) blockSpan(z, off - 2.3f, off + 1.2f);
        break;
      case 54:  // one-sided pulse, widening right from its foot
        for (float z = p.z - 1; z <= p.z + 1; z += 1) blockSpan(z, off - 1.7f, off + 1.2f);
        break;
      case 55:
        for (float z = p.z - 1; z <= p.z + 1; z += 1) blockSpan(z, off - 1.45f, off + 1.45f);
        break;
      case 56: onlyLanes(p.z - 4.5f, p.z + 4.5f, {false, true, false}); break;  // the seesaw's plank
      case 60: {  // a ramp: up it in the middle, then through the air to the landing mark
        onlyLanes(p.z - 1.5f, p.z + 2, {false, true, false});
        float land = 15;
        if (auto it = d.find("p"); it != d.end() && it->is_object()) land = Number(*it, "z", 15);
        flights.push_back({p.z + 2, p.z + land});
        break;
      }
      case 62: {  // the door puzzle: over a button, then through the door of its colour
        const auto doors = d.value("_d", nlohmann::json::array());
        const auto buttons = d.value("_b", nlohmann::json::array());
        for (const auto& b : buttons) {
          const int key = b.value("_k", 0);
          for (const auto& door : doors) {
            if (door.value("_k", 0) != key) continue;
            const auto bp = b["_t"]["position"], dp = door["_t"]["position"];
            const float bz = bp.value("z", 0.f), dz = dp.value("z", 0.f);
            std::array<bool, kLaneCount> button{}, through{};
            button[NearestLane(bp.value("x", 0.f) - CentreAt(bz))] = true;
            through[NearestLane(dp.value("x", 0.f) - CentreAt(dz))] = true;
            onlyLanes(bz, bz, button);
            onlyLanes(dz - 1, dz + 0.5f, through);
            goto puzzled;
          }
        }
      puzzled:
        break;
      }
      case 70: case 71: case 72: case 73: case 74:  // sections ridden down the middle
        onlyLanes(p.z - (o.Key == 74 ? 2.5f : 0.5f), p.z + kSectionLength + 0.5f, {false, true, false});
        break;
      case 87: onlyLanes(p.z - 0.5f, p.z + kBridgeLength + 0.5f, {false, true, false}); break;
      case 88: onlyLanes(p.z - 1.0f, p.z + kSplitLength + 0.5f, {true, false, true}, groups++); break;
      default: break;  // barriers, pushers' gates, checkpoints, corners, magnets: nothing to steer for
    }
  }
  for (Row& r : rows)
    for (const auto& [from, to] : flights)
      if (r.z > from && r.z < to) r.flight = true;
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.z < b.z; });
  Plan(rows);
}

void LevelRoute::Plan(std::vector<Row>& rows) {
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& r) { return r.flight; }), rows.end());
  const size_t n = rows.size();
  // Best (heels, gems) per row and lane, and the lane of the row before it.
  struct Cell {
    int heels = kUnreachable, gems = 0, changes = 0, from = -1;
  };
  std::vector<std::array<Cell, kLaneCount>> best(n);
  // More heels, then more gems, then fewer lane changes (ties keep to the middle lane, tried first).
  auto enter = [](const Row& r, int l, const Cell& before, int changes, Cell& out, int from) {
    if (r.blocked[l] || before.heels < r.need[l]) return;
    const int h = before.heels - r.cost[l] + r.gain[l], g = before.gems + r.gems[l], c = before.changes + changes;
    if (h > out.heels || (h == out.heels && (g > out.gems || (g == out.gems && c < out.changes))))
      out = {h, g, c, from};
  };
  const int order[kLaneCount] = {1, 0, 2};
  for (size_t i = 0; i < n; ++i)
    for (int l = 0; l < kLaneCount; ++l) {
      if (i == 0) {
        // She starts in the middle and has the run-up to reach any lane.
        enter(rows[0], l, Cell{0, 0, 0, -1}, l == 1 ? 0 : 1, best[0][l], 1);
        continue;
      }
      const float dz = rows[i].z - rows[i - 1].z;
      for (int k : order) {
        const Cell& prev = best[i - 1][k];
        if (prev.heels == kUnreachable) continue;
        if (std::abs(k - l) * kZPerLaneChange > dz + 0.5f) continue;
        if (k != l && rows[i].group >= 0 && rows[i].group == rows[i - 1].group) continue;
        enter(rows[i], l, prev, k == l ? 0 : 1, best[i][l], k);
      }
    }
  waypoints_.clear();
  if (n == 0) {
    plannedHeels_ = 0;
    return;
  }
  int lane = -1;
  for (int l : order) {
    const Cell& c = best[n - 1][l];
    if (c.heels == kUnreachable) continue;
    const Cell& b = best[n - 1][lane < 0 ? l : lane];
    if (lane < 0 || c.heels > b.heels || (c.heels == b.heels && (c.gems > b.gems || (c.gems == b.gems && c.changes < b.changes))))
      lane = l;
  }
  if (lane < 0) {
    plannedHeels_ = -1;
    for (const Row& r : rows) waypoints_.push_back({r.z, 0});
    return;
  }
  plannedHeels_ = best[n - 1][lane].heels;
  waypoints_.resize(n);
  for (size_t i = n; i-- > 0;) {
    waypoints_[i] = {rows[i].z, kLanes[lane]};
    lane = best[i][lane].from;
  }
}

float LevelRoute::OffsetAt(float z) const {
  for (const Waypoint& w : waypoints_)
    if (w.z + 0.5f >= z) return w.offset;
  return 0;
}

float LevelRoute::CentreAt(float z) const {
  float x = segments_.empty() ? 0 : segments_.front().x;
  for (const Segment& s : segments_)
    if (s.z <= z + 1e-3f) x = s.x;
  return x;
}

}  // namespace pruxa::test
