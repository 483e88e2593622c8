#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pruxa::fuzz {

// Once per process: logs silenced, preferences in memory, the data folder and the assets root in fresh
// temporary folders (removed at exit), so a harness never touches a player's files.
void SetUpOnce();
// The data folder SetUpOnce made.
const std::string& DataFolder();
// Every static of the engine and the game reset, as at a fresh launch, with the folders above kept.
void ResetStatics();

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Splits a fuzz input into pieces at a separator line of its own, so one input drives several parsers.
class Pieces {
 public:
  Pieces(const uint8_t* data, size_t size) : rest_(Text(data, size)) {}
  // The next piece, up to "\n--\n" or the end; empty once nothing is left.
  std::string_view Next();
  // The first byte, consumed, for harnesses that pick a parser by it.
  uint8_t Byte();

 private:
  std::string_view rest_;
};

}  // namespace pruxa::fuzz
