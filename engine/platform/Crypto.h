#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

// Digests over libcrypto. Text arguments are taken as their raw (UTF-8) bytes.
class Crypto {
 public:
  static Bytes Sha256(std::string_view data);
  static Bytes HmacSha256(std::string_view key, std::string_view data);
  static std::string Hex(std::span<const uint8_t> bytes, bool upper = true);
};

}  // namespace engine
