/*
 * Turns two side edges on or off from stored JSON and writes their current active state back; an
 * unset edge reads as hidden and is skipped on load.
 */
#include "game/gameplay/obstacles/EdgeSaver.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/pickups/LevelData.h"

namespace pruxa {

namespace {

void ShowEdge(engine::Transform* edge, bool shown) {
  if (!edge) return;
  edge->gameObject()->SetActive(shown);
  if (!shown) return;
  // Dividing by the world scale cancels the parent's: local 2 under a parent of 3 is 6 in the
  // world, and 2 / 6 * 3 gives 1. A zero world scale is left alone, as it can't be divided out.
  engine::Vector3 s = edge->LocalScale();
  const float world = edge->LossyScale().x;
  if (world != 0) edge->SetLocalScale({s.x / world, s.y, s.z});
}

bool Shown(const engine::Ref<engine::Transform>& edge) { return edge && edge->gameObject()->ActiveSelf(); }

}  // namespace

std::string EdgeSaver::GetData() { return engine::JsonUtility::ToJson(EdgeData{Shown(leftEdge), Shown(rightEdge)}); }

void EdgeSaver::LoadData(const std::string& data) {
  auto d = LevelData::Read<EdgeData>(data, "EdgeSaver on " + gameObject()->Name());
  ShowEdge(leftEdge.Get(), d.LeftEdgeEnabled);
  ShowEdge(rightEdge.Get(), d.RightEdgeEnabled);
}

}  // namespace pruxa
