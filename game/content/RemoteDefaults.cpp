/*
 * Loads the built-in defaults into the remote store, then applies each file named on the command
 * line in order.
 */
#include "game/content/RemoteDefaults.h"

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/core/RemoteConfig.h"

namespace pruxa {

std::string RemoteDefaultsPath() { return engine::Resources::Root() + "/remote/defaults.json"; }

bool ApplyRemoteConfigArgs(int argc, char** argv) {
  RemoteConfig& store = RemoteConfig::GetInstance();
  store.SetDefaultsFromFile(RemoteDefaultsPath());
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--remote-config") continue;
    if (i + 1 >= argc) {
      engine::Log::Error("--remote-config needs a file");
      return false;
    }
    // The load stands before && so that a later file is still applied after an earlier one failed.
    ok = store.InitFromFile(argv[++i]) && ok;
  }
  return ok;
}

}  // namespace pruxa
