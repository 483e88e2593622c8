// The pruxa program: the game in its window, or headless with --headless.
#include <iostream>
#include <string>
#include <vector>

#include "engine/window/RunOptions.h"
#include "engine/window/Runner.h"
#include "engine/window/UiPainter.h"
#include "game/content/LevelEventPrinter.h"
#include "game/content/RemoteDefaults.h"
#include "game/content/SplashContent.h"

// Parses the command line, then gives Runner two hooks: build fills the world and decorate adds
// the UI painter to a window. Arguments that do not parse end the program with status 2 before a
// hook is set up.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = engine::ParseRunOptions(args, &error);
  if (!options) {
    std::cerr << "pruxa: " << error << "\n" << engine::RunUsage();
    return 2;
  }
  engine::Runner::Hooks hooks;
  const bool headless = options->headless;
  hooks.build = [argc, argv, headless](engine::World& world) {
    // Configuration comes first, so both the event print and StartGame run with it applied.
    pruxa::ApplyRemoteConfigArgs(argc, argv);  // the built-in defaults, then --remote-config
    if (headless) pruxa::PrintLevelEvents();
    pruxa::StartGame(world);
  };
  hooks.decorate = [](engine::Window& window) { engine::AddUiPainter(window); };
  return engine::Runner::Run(*options, hooks, std::cout, std::cerr);
}
