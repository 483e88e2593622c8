/*
 * Turns a comma-separated multiplier list into one value per bar slot, and supplies the number
 * format and angle ranges for such a bar. Setup fetches the list, SlotValues has Mirrored parse it
 * or falls back to the default, and the slots then take their values by index.
 */
#include "game/ui/levelend/WinUiMultiplierManager.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

namespace {

std::optional<std::vector<float>> Mirrored(const std::string& text) {
  std::vector<float> values;
  size_t start = 0;
  // The <= gives a trailing comma its own empty entry, so "2,3," is refused as a whole.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string entry = text.substr(start, end - start);
    const size_t first = entry.find_first_not_of(" \t");
    const size_t last = entry.find_last_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    entry = entry.substr(first, last - first + 1);
    float value = 0;
    auto [ptr, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    // The parse must use up the entire entry: "3x" stops at the x and rejects the list.
    if (ec != std::errc() || ptr != entry.data() + entry.size() || !std::isfinite(value)) return std::nullopt;
    values.push_back(value);
    start = end + 1;
  }
  // Starts below the last entry so the peak is not doubled: 2,3,4,5 appends 4,3,2. A single entry
  // appends nothing.
  for (size_t i = values.size() - 1; i-- > 0;) values.push_back(values[i]);
  return values;
}

}  // namespace

std::vector<float> WinUiMultiplierManager::SlotValues(const std::string& remoteList, size_t slotCount) {
  std::optional<std::vector<float>> values;
  if (remoteList.find_first_not_of(" \t") != std::string::npos) {
    values = Mirrored(remoteList);
    if (!values || values->size() < slotCount) {
      engine::Log::Warning("LEVEL_END_MULTIPLIER_LIST \"" + remoteList + "\" does not fill the bar; using " +
                           DefaultValue);
      values.reset();
    }
  }
  if (!values) values = Mirrored(DefaultValue);
  // The default fills the seven slots the bar ships with; a longer bar repeats its last value.
  while (values->size() < slotCount) values->push_back(values->back());
  // A longer mirror is cut at the end: 1,2,3,4,5 makes nine values, and seven slots keep
  // 1,2,3,4,5,4,3.
  values->resize(slotCount);
  return *values;
}

std::string WinUiMultiplierManager::FormatMultiplier(float value) {
  char buffer[32];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? ptr : buffer) + "x";
}

std::vector<engine::Vector2> WinUiMultiplierManager::TileRanges(size_t count) {
  std::vector<engine::Vector2> ranges;
  // Three slots are 30 degrees wide each: 45 to 15, 15 to -15, and -15 to the lower end.
  const float width = count ? 90.0f / static_cast<float>(count) : 0.0f;
  for (size_t i = 0; i < count; ++i)
    ranges.emplace_back(45.0f - width * static_cast<float>(i), 45.0f - width * static_cast<float>(i + 1));
  if (count) ranges.back().y = -45.0001f;  // the swing's lower end belongs to the last slot
  return ranges;
}

void WinUiMultiplierManager::Setup() {
  const std::string list =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::LEVEL_END_MULTIPLIER_LIST, DefaultValue, true);
  const std::vector<float> values = SlotValues(list, Multipliers.size());
  for (size_t i = 0; i < Multipliers.size(); ++i) {
    // An empty entry is skipped but keeps its index, so the slots after it still get their own
    // values.
    if (!Multipliers[i]) continue;
    Multipliers[i]->SetMultiplier(values[i]);
    Multipliers[i]->SetLit(false);
  }
}

}  // namespace pruxa
