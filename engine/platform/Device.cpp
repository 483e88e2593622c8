/*
 * Answers model, system and memory queries from an override if there is one, else from the host,
 * with a fixed fallback when the host gives nothing. The unique id goes another way: the first
 * call reads it from its file, or makes and stores one, and later calls return the copy in memory.
 * Overrides do not affect it.
 */
#include "engine/platform/Device.h"

#include <openssl/rand.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Crypto.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {
constexpr const char* kIdFile = "device-id";

DeviceInfo g_override;
std::string g_uniqueId;
StaticReset reset([] { Device::Reset(); });

// Checks the form alone: 36 characters, dashes at 8, 13, 18 and 23, hex digits of either case
// elsewhere. The version and variant are not looked at.
bool IsUuid(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

std::string NewUuid() {
  Bytes b(16);
  if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1) throw std::runtime_error("no random bytes for a device id");
  // Replaces the high half and keeps the low one: 0xC7 becomes 0x47.
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  // The 16 bytes give 32 digits, split 8-4-4-4-12, which IsUuid accepts when the file is read
  // back.
  std::string hex = Crypto::Hex(b, false);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

// Strips the end only. The id is stored with a newline, which would make it 37 characters and fail
// IsUuid.
std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}
}  // namespace

const std::string& Device::UniqueId() {
  if (!g_uniqueId.empty()) return g_uniqueId;
  // A missing or malformed file falls through, and a new id is written in its place.
  if (auto text = Files::ReadText(kIdFile); text && IsUuid(Trim(*text))) {
    g_uniqueId = Trim(*text);
    return g_uniqueId;
  }
  g_uniqueId = NewUuid();
  if (!Files::WriteText(kIdFile, g_uniqueId + "\n"))
    Log::Warning("Device: could not store the device id in " + Files::PersistentDataPath() + "; it lasts this run only");
  return g_uniqueId;
}

std::string Device::Model() {
  if (g_override.model) return *g_override.model;
  std::ifstream dmi("/sys/devices/virtual/dmi/id/product_name");
  std::string name;
  // Without a usable product name the machine architecture, such as "x86_64", is the answer.
  if (dmi && std::getline(dmi, name) && !Trim(name).empty()) return Trim(name);
  utsname u{};
  return uname(&u) == 0 ? std::string(u.machine) : std::string("unknown");
}

std::string Device::OperatingSystem() {
  if (g_override.operatingSystem) return *g_override.operatingSystem;
  utsname u{};
  if (uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.release;
}

int Device::SystemMemoryMb() {
  if (g_override.systemMemoryMb) return *g_override.systemMemoryMb;
  struct sysinfo info{};
  if (sysinfo(&info) != 0) return 0;
  // totalram counts blocks of mem_unit bytes, so it is widened before multiplying: 2097152 blocks
  // of 4096 bytes give 8192 MB.
  return static_cast<int>(static_cast<unsigned long long>(info.totalram) * info.mem_unit / (1024ull * 1024ull));
}

std::string Device::AdvertisingId() { return g_override.advertisingId.value_or(std::string()); }

void Device::Override(const DeviceInfo& info) {
  if (info.model) g_override.model = info.model;
  if (info.operatingSystem) g_override.operatingSystem = info.operatingSystem;
  if (info.systemMemoryMb) g_override.systemMemoryMb = info.systemMemoryMb;
  if (info.advertisingId) g_override.advertisingId = info.advertisingId;
}

void Device::Reset() {
  g_override = DeviceInfo();
  // The file stays, so a stored id is read back by the next UniqueId.
  g_uniqueId.clear();
}

}  // namespace engine
