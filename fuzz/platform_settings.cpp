// The settings file in the data folder (platform-settings.json) over the shipped one.
#include <string>

#include "engine/platform/PlatformSettings.h"
#include "engine/storage/Files.h"
#include "fuzz/FuzzSupport.h"

using engine::PlatformSettings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pruxa::fuzz::SetUpOnce();
  pruxa::fuzz::Pieces pieces(data, size);
  const std::string_view file = pieces.Next(), key = pieces.Next();
  // The file has to be in place before the reload, or the lookups would answer for an earlier
  // input.
  engine::Files::WriteText("platform-settings.json", file);
  PlatformSettings::Reload();
  // Three keys the program names itself, then one from the input, which may be empty or unknown.
  for (std::string_view k : {PlatformSettings::kAnalyticsGameId, PlatformSettings::kAnalyticsGameSecret,
                             PlatformSettings::kAnalyticsEndpoint, key}) {
    (void)PlatformSettings::Get(k);
    (void)PlatformSettings::Has(k);
  }
  return 0;
}
