#pragma once
#include <string_view>

// ENGINE_ASSERT(cond, message): a broken engine invariant stops the program at its cause, with the message,
// in trees built with PRUXA_ASSERTS (CMake sets it for Debug, the sanitizer tree); elsewhere the condition is
// not evaluated, so release frames pay nothing.
#if defined(PRUXA_ASSERTS) && PRUXA_ASSERTS
#define ENGINE_ASSERT(cond, message) \
  ((cond) ? static_cast<void>(0) : ::engine::AssertFailed(#cond, message, __FILE__, __LINE__))
#else
#define ENGINE_ASSERT(cond, message) static_cast<void>(sizeof(!(cond)))
#endif

namespace engine {

#if defined(PRUXA_ASSERTS) && PRUXA_ASSERTS
inline constexpr bool kAssertsOn = true;
#else
inline constexpr bool kAssertsOn = false;
#endif

// Writes "Engine assertion failed: <message> (<cond>) at <file>:<line>" to stderr and aborts.
[[noreturn]] void AssertFailed(const char* cond, std::string_view message, const char* file, int line);

}  // namespace engine
