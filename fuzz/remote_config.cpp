// A remote-configuration document as the open answer, the cached file or --remote-config hands it over,
// then every setting read the ways the game reads them (text, flag, number, list; plain and versioned).
#include <cstdlib>

#include "engine/core/Enum.h"
#include "engine/core/Statics.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RemoteIntList.h"
#include "fuzz/FuzzSupport.h"

using namespace pruxa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SetUpOnce();
  fuzz::Pieces pieces(data, size);
  const std::string_view document = pieces.Next(), defaults = pieces.Next();
  RemoteConfig& store = RemoteConfig::GetInstance();
  store.Clear();
  store.SetDefaults(defaults);
  const auto before = store.GetKeys();
  const std::string tagBefore = store.UserTag();
  if (!store.Init(document)) {
    // A refused document changes nothing.
    if (store.GetKeys() != before || store.UserTag() != tagBefore) std::abort();
  }
  // A second document over the first only adds or replaces keys.
  store.Init(pieces.Next(), "a later configuration");

  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  // Each setting as text both ways; its typed reads one way each, so an input stays fast.
  bool versioned = false;
  for (RemoteKey key : engine::EnumValues<RemoteKey>()) {
    versioned = !versioned;
    (void)remote.GetRemoteWithKey(key, "", !versioned);
    const std::string text = remote.GetRemoteWithKey(key, "", versioned);
    (void)remote.GetRemoteWithKey(key, true, versioned);
    (void)remote.GetRemoteWithKey(key, 1.5f, !versioned);
    (void)RemoteIntList::Parse(text, versioned ? 1 : 0);
  }
  for (const std::string& key : store.GetKeys()) {
    (void)store.GetInt(key, 7);
    (void)store.GetBool(key, false);
    (void)store.GetFloat(key, 0.5f);
  }
  return 0;
}
