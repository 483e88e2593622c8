#pragma once

namespace engine {
class World;
}

namespace pruxa {

namespace SceneIndex {
inline constexpr int kSplash = 1;
inline constexpr int kGame = 2;
}  // namespace SceneIndex

// Registers the splash and the game scene by their build indices and opens the splash in `world` (made
// current) at the end of this frame; the splash then loads the game scene.
void StartWithSplash(engine::World& world);
// The splash: title, campaign logo and load slider on a full-screen canvas; it loads the game scene.
void BuildSplashScene();

}  // namespace pruxa
