/*
 * Chooses the wait between interstitials by the number of days since install. The constructor
 * settles the install date first, then LoadRemoteData fetches a comma-separated list and ParseData
 * turns it into numbers. GetTime uses the day count as an index into that list.
 */
#include "game/services/ads/TimeInterFrequencyLogic.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

namespace {

// An empty string counts as blank too, since nothing is found in it.
bool Blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string_view Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

// A missing or unreadable date is written back at once, so later starts count from this same
// moment.
engine::DateTime TimeInterFrequencyLogic::LoadInstallDate() {
  const engine::DateTime now = engine::Clock::Current().LocalNow();
  if (VurnPrefAdapter::HasKey(PrefsKey)) {
    if (auto stored = engine::DateTime::ParseInvariant(VurnPrefAdapter::GetString(PrefsKey))) return *stored;
    // A damaged date would otherwise stop every ad gate; counting from today is the mildest reading.
    engine::Log::Warning("[AD_MANAGER] install date unreadable, counting from now");
  }
  VurnPrefAdapter::SetString(PrefsKey, now.ToInvariantString());
  return now;
}

TimeInterFrequencyLogic::TimeInterFrequencyLogic() : _installDate(LoadInstallDate()) { LoadRemoteData(); }

void TimeInterFrequencyLogic::LoadRemoteData() {
  std::string keys =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::INTERSTITIAL_TIME_FREQUENCY_LIST, _defaultValues, true);
  if (Blank(keys)) keys = _defaultValues;
  ParseData(keys);
}

// Entries that are not whole numbers are dropped, and those after them move up a day: "60,x,30"
// gives 60 and 30.
void TimeInterFrequencyLogic::ParseData(std::string_view keys) {
  std::vector<int> list;
  size_t start = 0;
  while (start <= keys.size()) {
    size_t end = keys.find(',', start);
    if (end == std::string_view::npos) end = keys.size();
    const std::string_view piece = Trim(keys.substr(start, end - start));
    int value = 0;
    if (!piece.empty()) {
      auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
      // The number must fill the whole piece, so "60s" is rejected and not read as 60.
      if (ec == std::errc() && ptr == piece.data() + piece.size()) list.push_back(value);
    }
    start = end + 1;
  }
  _interFreqList = std::move(list);
}

int TimeInterFrequencyLogic::GetProgressDay() const {
  return (engine::Clock::Current().LocalNow() - _installDate).Days();
}

// With 60,60,30, days 0 and 1 give 60 and day 2 onwards gives 30. A negative day, possible when
// the device clock is set back, also takes the last entry. The empty test comes first because
// back() needs an element.
int TimeInterFrequencyLogic::GetTime() const {
  const int day = GetProgressDay();
  if (_interFreqList.empty()) return 30;
  if (day < 0 || day >= static_cast<int>(_interFreqList.size())) return _interFreqList.back();
  return _interFreqList[day];
}

}  // namespace pruxa
