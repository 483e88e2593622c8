// The JSON record reader behind saved preferences, remote records, the analytics files and data assets.
// A record that reads must write and read back to the same text.
#include <cstdlib>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/JsonHelper.h"
#include "game/core/LevelRecords.h"
#include "game/core/ProgressionRecords.h"
#include "game/core/QuilmRecords.h"
#include "game/core/RewardedDataStore.h"
#include "game/core/VersionDatabase.h"
#include "game/economy/InventoryDataSo.h"
#include "game/economy/InventoryRecords.h"
#include "game/economy/RemoteInventory.h"
#include "game/services/PlayerInfoSerializable.h"
#include "fuzz/FuzzSupport.h"

using engine::JsonUtility;

namespace {
// Reads the text, writes the record, reads that back and writes again; the two written texts must
// match. Comparing texts needs no equality operator on the record, and the input itself is never
// compared, so its layout is free to differ.
template <class T>
void RoundTrip(std::string_view text) {
  auto first = JsonUtility::FromJson<T>(text);
  // Refusing the input is a valid outcome; the checks below bind only records that were read.
  if (!first) return;
  const std::string written = JsonUtility::ToJson(*first);
  auto second = JsonUtility::FromJson<T>(written);
  if (!second) std::abort();  // what it writes, it reads
  if (JsonUtility::ToJson(*second) != written) std::abort();
  // The overwriting reader runs on a default record, with text the plain reader has already
  // accepted.
  T kept{};
  (void)JsonUtility::FromJsonOverwrite(text, kept);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pruxa::fuzz::SetUpOnce();
  pruxa::fuzz::Pieces pieces(data, size);
  const uint8_t pick = pieces.Byte();
  const std::string_view text = pieces.Next();
  using namespace pruxa;
  // Eighteen choices, the default standing for 17: a byte of 35 leaves 17 and reads
  // MonitoringData. Changing the divisor or the numbers gives stored inputs another record type.
  switch (pick % 18) {
    case 0: RoundTrip<OpenResponse>(text); break;
    case 1: RoundTrip<QueueData>(text); break;
    case 2: RoundTrip<QuilmRequest>(text); break;
    case 3: RoundTrip<QuilmData>(text); break;
    case 4: RoundTrip<EventData>(text); break;
    case 5: RoundTrip<RemoteInventorySerializable>(text); break;
    case 6: RoundTrip<CharacterProgressionLevelList>(text); break;
    case 7: RoundTrip<ShopDataListSerializable>(text); break;
    case 8: RoundTrip<PlayerInfoSerializable>(text); break;
    // This type is only read, through the game's own helper, with no writing back.
    case 9: (void)JsonHelper::FromJson<ItemId>(text); break;
    case 10: RoundTrip<VersionDatabase>(text); break;
    case 11: RoundTrip<SerializedLevelList>(text); break;
    case 12: RoundTrip<engine::AnimationCurve>(text); break;
    case 13: RoundTrip<engine::Gradient>(text); break;
    case 14: RoundTrip<ItemProgressPref>(text); break;
    case 15: RoundTrip<ModelOutfitPref>(text); break;
    case 16: RoundTrip<InventoryDataSo>(text); break;
    default: RoundTrip<MonitoringData>(text); break;
  }
  return 0;
}
