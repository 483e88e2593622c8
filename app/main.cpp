// The pruxa program. Until the window exists it boots headless: builds a world, runs a few frames, exits.
#include <cstdio>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  engine::World world;
  engine::GameObject::Create("Main Camera");
  const int frames = 60;
  for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
  std::printf("pruxa: headless boot ran %d frames with %zu objects; the window is not built yet\n", frames,
              world.ObjectCount());
  return 0;
}
