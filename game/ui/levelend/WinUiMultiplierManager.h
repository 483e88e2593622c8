#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/base/IUiBase.h"
#include "game/ui/levelend/WinUiMultiplierController.h"

namespace pruxa {

// Fills the bar's slots from the remote multiplier list, mirrored around its last entry (2,3,4,5 -> 2,3,4,5,4,3,2).
class WinUiMultiplierManager : public IUiBase {
  ENGINE_TYPE(WinUiMultiplierManager)
 public:
  static constexpr const char* DefaultValue = "2,3,4,5";

  std::vector<engine::Ref<WinUiMultiplierController>> Multipliers;

  void Awake() override { Setup(); }
  // Reads the remote list again and gives every slot its value, unlit.
  void Setup();

  // The slot values for `slotCount` slots. A list with an entry that is not a number, or whose mirror is
  // shorter than the slots, would pay 0x or index past its end: the default list is used instead (warning).
  static std::vector<float> SlotValues(const std::string& remoteList, size_t slotCount);
  // "{0}x" in the shortest form of the number.
  static std::string FormatMultiplier(float value);
  // Ranges tiling +45 down to -45 degrees in `count` equal parts, first slot at the top end (x: upper, y: lower).
  static std::vector<engine::Vector2> TileRanges(size_t count);
};

}  // namespace pruxa
