#pragma once
#include <string>

namespace pruxa {

// The remote store's built-in defaults (assets/remote/defaults.json: base keys, read only where no remote
// value exists), then the file of `--remote-config FILE` when the command line gives one, applied as a remote
// configuration so a designer can tune the game without a server. Returns false when a
// named file could not be applied (logged).
bool ApplyRemoteConfigArgs(int argc, char** argv);
std::string RemoteDefaultsPath();

}  // namespace pruxa
