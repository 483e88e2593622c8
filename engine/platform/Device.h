#pragma once
#include <optional>
#include <string>

namespace engine {

// Values a test (or the command line) puts in place of the host's.
struct DeviceInfo {
  std::optional<std::string> model{};
  std::optional<std::string> operatingSystem{};
  std::optional<int> systemMemoryMb{};
  std::optional<std::string> advertisingId{};
};

// The device as the game sees it: read from the host (DMI product name or uname, sysinfo) unless overridden.
class Device {
 public:
  // A random UUID made once and kept in the data folder, so it is stable across runs.
  static const std::string& UniqueId();
  static std::string Model();
  static std::string OperatingSystem();
  static int SystemMemoryMb();
  static std::string AdvertisingId();  // empty unless configured
  static void Override(const DeviceInfo& info);  // set fields replace earlier overrides
  static void Reset();
};

}  // namespace engine
