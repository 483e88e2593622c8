#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Names and values of an ENGINE_ENUM, parsed once from the member list's own text.
struct EnumInfo {
  std::vector<std::string> names;  // declaration order
  std::vector<int64_t> values;
  static EnumInfo Parse(const char* typeName, const char* members);
};

namespace detail {
std::string EnumNameOf(const EnumInfo& info, int64_t value);
std::optional<int64_t> EnumParseName(const EnumInfo& info, std::string_view name, bool ignoreCase);
std::optional<int64_t> EnumParseNameOrNumber(const EnumInfo& info, std::string_view text, bool ignoreCase,
                                             bool definedOnly);
}  // namespace detail

template <class E>
concept EngineEnum = std::is_enum_v<E> && requires(E e) {
  { EngineEnumInfo(e) } -> std::same_as<const EnumInfo&>;
};

// Member name; decimal text for values that are no member; the first name for aliases.
template <EngineEnum E>
std::string EnumName(E v) {
  return detail::EnumNameOf(EngineEnumInfo(E{}), static_cast<int64_t>(v));
}
template <EngineEnum E>
std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
  auto v = detail::EnumParseName(EngineEnumInfo(E{}), name, ignoreCase);
  return v ? std::optional<E>(static_cast<E>(*v)) : std::nullopt;
}
// An exact name or a decimal integer (no comma lists); definedOnly rejects numbers that name no member.
template <EngineEnum E>
std::optional<E> EnumParseNameOrNumber(std::string_view text, bool ignoreCase = false, bool definedOnly = false) {
  auto v = detail::EnumParseNameOrNumber(EngineEnumInfo(E{}), text, ignoreCase, definedOnly);
  return v ? std::optional<E>(static_cast<E>(*v)) : std::nullopt;
}
template <EngineEnum E>
std::vector<E> EnumValues() {
  std::vector<E> out;
  for (int64_t v : EngineEnumInfo(E{}).values) out.push_back(static_cast<E>(v));
  return out;
}
template <EngineEnum E>
bool EnumIsDefined(E v) {
  for (int64_t x : EngineEnumInfo(E{}).values)
    if (x == static_cast<int64_t>(v)) return true;
  return false;
}
template <EngineEnum E>
size_t EnumCount() {
  return EngineEnumInfo(E{}).values.size();
}

}  // namespace engine

// ENGINE_ENUM(Name, int, A, B = 5, C, Alias = A): an enum class with its name table.
// Values are integer literals or earlier member names; a member without one follows the previous by 1.
#define ENGINE_ENUM(E, U, ...)                                                       \
  enum class E : U { __VA_ARGS__ };                                                  \
  inline const ::engine::EnumInfo& EngineEnumInfo(E) {                               \
    static const ::engine::EnumInfo info = ::engine::EnumInfo::Parse(#E, #__VA_ARGS__); \
    return info;                                                                     \
  }

// The same, for an enum declared inside a class.
#define ENGINE_ENUM_IN_CLASS(E, U, ...)                                              \
  enum class E : U { __VA_ARGS__ };                                                  \
  friend const ::engine::EnumInfo& EngineEnumInfo(E) {                               \
    static const ::engine::EnumInfo info = ::engine::EnumInfo::Parse(#E, #__VA_ARGS__); \
    return info;                                                                     \
  }
