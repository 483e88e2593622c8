/*
 * Reports a failed assertion and ends the process; the message is printed by length because a
 * string_view need not be null-terminated.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertFailed(const char* cond, std::string_view message, const char* file, int line) {
  std::fprintf(stderr, "Engine assertion failed: %.*s (%s) at %s:%d\n", static_cast<int>(message.size()),
               message.data(), cond, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
