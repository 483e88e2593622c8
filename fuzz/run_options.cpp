// The program's command line: arguments separated by NUL bytes.
#include <string>
#include <vector>

#include "engine/window/RunOptions.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pruxa::fuzz::SetUpOnce();
  std::vector<std::string> args;
  std::string_view rest = pruxa::fuzz::Text(data, size);
  while (!rest.empty() && args.size() < 64) {
    const size_t end = rest.find('\0');
    // Without a further NUL the rest is the last argument. Two NULs in a row give an empty
    // argument, while one at the very end adds none.
    args.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  std::string error;
  (void)engine::ParseRunOptions(args, &error);
  return 0;
}
