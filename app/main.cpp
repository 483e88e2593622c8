// The pruxa program: the game in its window, or headless with --headless.
#include <iostream>
#include <string>
#include <vector>

#include "engine/window/RunOptions.h"
#include "engine/window/Runner.h"
#include "game/content/GameScene.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = engine::ParseRunOptions(args, &error);
  if (!options) {
    std::cerr << "pruxa: " << error << "\n" << engine::RunUsage();
    return 2;
  }
  engine::Runner::Hooks hooks;
  hooks.build = [](engine::World& world) { pruxa::BuildGameWorld(world); };
  return engine::Runner::Run(*options, hooks, std::cout, std::cerr);
}
