/*
 * Wraps libcrypto's one-shot SHA-256 and HMAC calls, turning a failure into std::runtime_error,
 * and renders raw bytes as hex text.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace engine {

Bytes Crypto::Sha256(std::string_view data) {
  Bytes out(32);
  unsigned int len = 0;
  if (!EVP_Digest(data.data(), data.size(), out.data(), &len, EVP_sha256(), nullptr))
    throw std::runtime_error("SHA-256 failed");
  out.resize(len);
  return out;
}

Bytes Crypto::HmacSha256(std::string_view key, std::string_view data) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int len = 0;
  static const char kNoKey = 0;  // libcrypto refuses a null key even when its length is zero
  const void* k = key.empty() ? &kNoKey : key.data();
  if (!HMAC(EVP_sha256(), k, static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(), &len))
    throw std::runtime_error("HMAC-SHA256 failed");
  // The buffer starts at libcrypto's largest digest size and is cut to the 32 bytes SHA-256
  // yields.
  out.resize(len);
  return out;
}

std::string Crypto::Hex(std::span<const uint8_t> bytes, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // High half first: 0x3A gives "3A", or "3a" in lower case.
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

}  // namespace engine
