#pragma once

namespace engine {
class World;
}

namespace pruxa {

namespace SceneIndex {
inline constexpr int kLoader = 0;
inline constexpr int kSplash = 1;
inline constexpr int kGame = 2;
}  // namespace SceneIndex

// Registers the loader, the splash and the game scene by their build indices and opens the loader in `world`
// (made current) at the end of this frame: the loader starts the analytics client and opens the splash once its
// first exchange is over, the splash loads the game scene, and the game scene carries the bootstrap `App`.
void StartGame(engine::World& world);
// The loader: the analytics client (kept across scenes) and its loader screen.
void BuildLoaderScene();
// The splash: title, campaign logo and load slider on a full-screen canvas; it loads the game scene.
void BuildSplashScene();

}  // namespace pruxa
