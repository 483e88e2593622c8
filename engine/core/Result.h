/*
 * Carries either a value or an error in one return object, with success decided by which of the
 * two is stored. The void form keeps just an optional error, so an empty one means success.
 */
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Error {
  int code = 0;  // module-specific kind (e.g. JsonError), 0 when unspecified
  std::string message;
};

// A value or an error. Callers test with `if (r)` and read `*r` / `r.error()`.
template <class T, class E = Error>
class Result {
 public:
  // The explicit index puts the value in slot 0 even when T converts to E, and slot 0 is what the
  // success test looks for.
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Result(E error) : v_(std::in_place_index<1>, std::move(error)) {}
  static Result Fail(E error) { return Result(std::move(error)); }

  explicit operator bool() const { return v_.index() == 0; }
  bool Ok() const { return v_.index() == 0; }
  // std::get throws std::bad_variant_access when the result holds an error, so test first.
  T& operator*() { return std::get<0>(v_); }
  const T& operator*() const { return std::get<0>(v_); }
  T* operator->() { return &std::get<0>(v_); }
  const T* operator->() const { return &std::get<0>(v_); }
  T& Value() { return std::get<0>(v_); }
  const T& Value() const { return std::get<0>(v_); }
  const E& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, E> v_;
};

template <class E>
class Result<void, E> {
 public:
  Result() = default;
  Result(E error) : error_(std::move(error)) {}
  static Result Fail(E error) { return Result(std::move(error)); }
  explicit operator bool() const { return !error_; }
  bool Ok() const { return !error_; }
  const E& error() const { return *error_; }

 private:
  std::optional<E> error_;
};

}  // namespace engine
