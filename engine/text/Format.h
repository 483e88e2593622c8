#pragma once
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/TimeSpan.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One argument of Format. Text is held as a view, so an argument lives no longer than the call.
class FormatArg {
 public:
  FormatArg(bool v) : value_(v) {}
  FormatArg(char v) : value_(v) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T v) {
    if constexpr (std::signed_integral<T>) value_ = static_cast<int64_t>(v);
    else value_ = static_cast<uint64_t>(v);
  }
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string_view(v ? v : "")) {}
  FormatArg(std::string_view v) : value_(v) {}
  FormatArg(const std::string& v) : value_(std::string_view(v)) {}
  FormatArg(Vector2 v) : value_(v) {}
  FormatArg(Vector3 v) : value_(v) {}
  FormatArg(const DateTime& v) : value_(v) {}
  FormatArg(TimeSpan v) : value_(v) {}
  template <EngineEnum E>
  FormatArg(E v) : value_(Named{EnumName(v), static_cast<int64_t>(v)}) {}

  // The argument's text under a format specifier (the part after ':' in a placeholder, may be empty).
  std::string Render(std::string_view spec) const;

 private:
  struct Named {
    std::string name;
    int64_t value;
  };
  std::variant<bool, char, int64_t, uint64_t, float, double, std::string_view, Vector2, Vector3, DateTime, TimeSpan,
               Named>
      value_;
};

// Composite formatting with invariant rules: "{index[,align][:spec]}", "{{" and "}}" for braces.
// Specs: F<n> fixed (n = 2 by default), N<n> fixed with groups, D<n> zero-padded integers (or an enum's number);
// a DateTime takes its pattern tokens, a Vector3 "(x, y, z)" with two decimals unless a spec is given.
// Never throws: a malformed placeholder or one whose index has no argument is copied as written.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  if constexpr (sizeof...(A) == 0) {
    return FormatList(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatList(format, list);
  }
}

}  // namespace engine
