/*
 * Switches a segment's ground between two shared materials, doing nothing without a ground
 * renderer.
 */
#include "game/core/LevelSegment.h"

namespace pruxa {

void LevelSegment::SetGreenPlatform(bool active) {
  engine::Renderer* ground = GroundMesh.Get();
  if (!ground || !DefaultMaterial || !GreenMaterial) return;
  ground->SetSharedMaterial(active ? GreenMaterial : DefaultMaterial);
}

}  // namespace pruxa
