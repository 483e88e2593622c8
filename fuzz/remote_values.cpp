// The game's readers of single remote setting texts: level lists, popup schedules, pet offers, challenge
// prices, rewarded orders, walk speeds, item prices. The first byte picks the reader.
#include <cstdlib>
#include <string>

#include "engine/core/Enum.h"
#include "game/core/RemoteIntList.h"
#include "game/core/RemoteKey.h"
#include "game/core/RewardedDataStore.h"
#include "game/economy/Cost.h"
#include "game/gameplay/pet/PetOfferDataStore.h"
#include "game/gameplay/runner/WalkBehavior.h"
#include "game/modes/ChallengeDataStore.h"
#include "game/services/PopupSchedule.h"
#include "fuzz/FuzzSupport.h"

using namespace pruxa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SetUpOnce();
  fuzz::Pieces pieces(data, size);
  const uint8_t pick = pieces.Byte();
  const std::string text(pieces.Next());
  // The remainder picks the reader and what is left of the byte can vary it, as cases 0 and 7 do.
  switch (pick % 9) {
    case 0: {
      // Bytes landing here are multiples of 9, so the quotient alternates: 0 gives offset 0, 9
      // gives 1, 18 gives 0 again.
      const int offset = pick / 9 % 2;  // lists of indexes (0) and of level numbers (1)
      if (auto list = RemoteIntList::Parse(text, offset); list && list->empty()) std::abort();  // nullopt, never empty
      std::vector<int> kept{1, 2};
      // A text that cannot be applied must leave the caller's list as it was, here 1 and 2.
      if (!RemoteIntList::Apply(text, offset, kept, "fuzz") && kept != std::vector<int>{1, 2}) std::abort();
      break;
    }
    case 1: {
      PopupSchedule schedule;
      schedule.Parse(text);
      // The levels take in a negative, zero and the largest int, where arithmetic on a level could
      // overflow.
      for (int level : {-1, 0, 1, 2, 10, 2147483647}) (void)schedule.IsDue(level, level == 2);
      break;
    }
    case 2: {
      (void)PetOfferDataStore::ParseIdData(text);
      (void)PetOfferDataStore::ParseCustomLevelData(text);
      int start = 0, length = 0;
      (void)PetOfferDataStore::ParseLoopedLevelData(text, start, length);
      break;
    }
    case 3: {
      auto table = ChallengeDataStore::Parse(text);
      for (const auto& [cost, reward] : table) (void)cost, (void)reward;
      break;
    }
    case 4: {
      std::string error;
      (void)RewardedDataStore::ParseOrder(text, error);
      break;
    }
    case 5: {
      WalkBehavior::SpeedTable table;
      // The table is used only after a successful parse. The lowest int is spelled as a
      // subtraction because 2147483648 does not fit an int before the minus applies.
      if (WalkBehavior::ParseSpeedTable(text, table))
        for (int level : {-2147483647 - 1, 0, 1, 50, 2147483647})
          (void)WalkBehavior::SpeedForLevel(table, level, 1.0f);
      break;
    }
    case 6: {
      Cost cost(text);
      (void)cost.GetCostType();
      break;
    }
    // The two top bits set the flags: 7 sets neither, 70 the second, 133 the first and 205 both.
    case 7:
      (void)engine::EnumParseNameOrNumber<RemoteKey>(text, pick & 0x80, pick & 0x40);
      (void)engine::EnumParse<RemoteKey>(text, pick & 0x80);
      break;
    // Fills the schedule through its two setters, with the same text for both, where case 1 uses
    // Parse.
    default: {
      PopupSchedule schedule;
      schedule.SetPopupLevels(text);
      schedule.SetFrequency(text);
      (void)schedule.IsDue(10, false);
      break;
    }
  }
  return 0;
}
