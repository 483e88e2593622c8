#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace pruxa {

// Seconds to wait between interstitials, one entry per day since install, from the remote list.
class TimeInterFrequencyLogic {
 public:
  static constexpr const char* PrefsKey = "install_date";
  static constexpr const char* _defaultValues = "60,60,30";

  TimeInterFrequencyLogic();

  void LoadRemoteData();
  void ParseData(std::string_view keys);
  int GetProgressDay() const;
  int GetTime() const;
  const std::vector<int>& List() const { return _interFreqList; }

  // The install date kept under "install_date"; the first reading stores now.
  static engine::DateTime LoadInstallDate();

 private:
  engine::DateTime _installDate;
  std::vector<int> _interFreqList;
};

}  // namespace pruxa
