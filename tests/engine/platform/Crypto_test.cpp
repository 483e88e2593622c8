/*
 * Checks SHA-256, HMAC-SHA-256 and hex output against known digests. The HMAC cases run through
 * one table: each key and message is signed, the raw result is turned into hex, and the text is
 * compared. Inputs are held as std::string because keys and messages may be arbitrary bytes, not
 * just readable text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Crypto.h"

namespace engine {
namespace {

std::string Repeat(char c, size_t n) { return std::string(n, c); }

std::string FromHex(const std::string& hex) {
  std::string out;
  // Takes two digits at a time, so "0102" becomes the bytes 1 and 2. Writing the bound as i + 1 <
  // size keeps an empty string from underflowing and leaves out a single trailing digit.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

struct HmacCase {
  const char* name;
  std::string key, data;
  std::string expected;  // upper case; a shorter value is a truncated output
};

TEST(Crypto, HmacSha256MatchesRfc4231) {
  // Cases 6 and 7 use a key of 131 bytes, longer than SHA-256's 64-byte block, which makes HMAC
  // hash the key before use.
  const HmacCase cases[] = {
      {"1", Repeat('\x0b', 20), "Hi There", "B0344C61D8DB38535CA8AFCEAF0BF12B881DC200C9833DA726E9376C2E32CFF7"},
      {"2", "Jefe", "what do ya want for nothing?", "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843"},
      {"3", Repeat('\xaa', 20), Repeat('\xdd', 50), "773EA91E36800E46854DB8EBD09181A72959098B3EF8C122D9635514CED565FE"},
      {"4", FromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Repeat('\xcd', 50),
       "82558A389A443C0EA4CC819899F2083A85F0FAA3E578F8077A2E3FF46729665B"},
      {"5", Repeat('\x0c', 20), "Test With Truncation", "A3B6167473100EE06E0C796C2955552B"},
      {"6", Repeat('\xaa', 131), "Test Using Larger Than Block-Size Key - Hash Key First",
       "60E431591EE0B67F0D8A26AACBF5B77F8E0BC6213728C5140546040F0EE37F54"},
      {"7", Repeat('\xaa', 131),
       "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
       "hashed before being used by the HMAC algorithm.",
       "9B09FFA71B942FCB27635FBCD5B0E944BFDC63644F0713938A7F51535C3A35E2"},
  };
  for (const auto& c : cases) {
    std::string hex = Crypto::Hex(Crypto::HmacSha256(c.key, c.data));
    ASSERT_EQ(hex.size(), 64u) << c.name;
    // Only as many digits as expected are compared. Case 5 lists 32 digits, or 16 bytes, while the
    // size check above still demands the full 64.
    EXPECT_EQ(hex.substr(0, c.expected.size()), c.expected) << "RFC 4231 case " << c.name;
  }
}

// Hex writes upper case unless false is passed. The last check compares two calls with each other,
// one key given as a literal and one as a std::string, rather than with a known digest.
TEST(Crypto, Sha256AndHexCase) {
  EXPECT_EQ(Crypto::Hex(Crypto::Sha256("abc")), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(Crypto::Hex(Crypto::Sha256(""), false),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // An empty key is a valid key, not a failure.
  EXPECT_EQ(Crypto::Hex(Crypto::HmacSha256("", "")),
            "B613679A0814D9EC772F95D778C35FC5FF1697C493715653C6C712144292C5AD");
  // UTF-8 text is signed as its bytes.
  EXPECT_EQ(Crypto::HmacSha256("k\xC3\xA9y", "\xE2\x82\xAC"), Crypto::HmacSha256(std::string("k\xC3\xA9y"), "\xE2\x82\xAC"));
}

}  // namespace
}  // namespace engine
