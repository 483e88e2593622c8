#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// Binding of record types to JSON objects, used by JsonUtility. Place the macro after the struct, in its namespace:
//   ENGINE_JSON(T, a, b)                     keys "a", "b" in declaration order
//   ENGINE_JSON_DERIVED(T, Base, c)          Base's fields first, then "c"
//   ENGINE_JSON_NAMED(T, (a, "A"), (b, "b")) explicit keys
#define ENGINE_JSON(T, ...) ENGINE_JSON_BIND(T, , ENGINE_JSON_FIELD, __VA_ARGS__)
#define ENGINE_JSON_DERIVED(T, B, ...) ENGINE_JSON_BIND(T, v.Inherit(static_cast<B&>(r));, ENGINE_JSON_FIELD, __VA_ARGS__)
#define ENGINE_JSON_NAMED(T, ...) ENGINE_JSON_BIND(T, , ENGINE_JSON_NAMED_FIELD, __VA_ARGS__)

#define ENGINE_JSON_BIND(T, base, field, ...)                                 \
  [[maybe_unused]] inline const char* EngineJsonName(const T*) { return #T; } \
  template <class V>                                                          \
  void EngineJsonVisit(V& v, T& r) {                                          \
    (void)v;                                                                  \
    (void)r;                                                                  \
    base ENGINE_JSON_FOR_EACH(field, __VA_ARGS__)                             \
  }
#define ENGINE_JSON_FIELD(m) v.Field(#m, r.m);
#define ENGINE_JSON_NAMED_FIELD(pair) ENGINE_JSON_NAMED_FIELD_ pair
#define ENGINE_JSON_NAMED_FIELD_(m, key) v.Field(key, r.m);

// Applies m to each argument (up to 256).
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(m, ...) __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(m, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(m, a, ...) m(a) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(m, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP

namespace engine {

// Specialise for a type written as a single value rather than a record (an asset reference as its path):
//   static nlohmann::ordered_json Write(const T&);  static void Read(const nlohmann::json&, T&);
template <class T>
struct JsonAdapter;

namespace json_detail {

using Out = nlohmann::ordered_json;
using In = nlohmann::json;

// Deeper records than this (only a type that contains itself gets there) fail the read as Malformed.
constexpr int kMaxDepth = 256;

struct Writer {
  const char* type = "";
  const char* field = "";
};
struct Reader {
  int depth = 0;
  bool tooDeep = false;
};

// The double whose shortest text is the float's own shortest text (0.1f is written 0.1).
double FloatForText(float f);
void LogNonFinite(const Writer& w);

template <class T>
concept Record = requires(const T* p) { EngineJsonName(p); };
template <class T>
concept Adapted = requires(const T& t, const In& j, T& m) {
  JsonAdapter<T>::Write(t);
  JsonAdapter<T>::Read(j, m);
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
Out Write(const T& v, Writer& w);
template <class T>
void Read(const In& j, T& v, Reader& r);

struct WriteVisitor {
  Out& out;
  Writer& w;
  template <class F>
  void Field(const char* key, const F& f) {
    w.field = key;
    out[key] = Write(f, w);
  }
  template <class B>
  void Inherit(B& base) {
    const char* type = w.type;
    w.type = EngineJsonName(static_cast<const B*>(&base));
    EngineJsonVisit(*this, base);
    w.type = type;
  }
};

struct ReadVisitor {
  const In::object_t& obj;
  Reader& r;
  template <class F>
  void Field(const char* key, F& f) {
    auto it = obj.find(key);
    if (it != obj.end()) Read(it->second, f, r);
  }
  template <class B>
  void Inherit(B& base) {
    EngineJsonVisit(*this, base);
  }
};

// Integral numbers in range are assigned, fractions truncated toward zero; anything else keeps `v`.
template <class I>
void ReadIntegral(const In& j, I& v) {
  using L = std::numeric_limits<I>;
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (u <= static_cast<uint64_t>(L::max())) v = static_cast<I>(u);
  } else if (j.is_number_integer()) {
    int64_t s = j.get<int64_t>();
    if (s >= static_cast<int64_t>(L::min()) && (s < 0 || static_cast<uint64_t>(s) <= static_cast<uint64_t>(L::max())))
      v = static_cast<I>(s);
  } else if (j.is_number_float()) {
    double d = std::trunc(j.get<double>());
    if (std::isfinite(d) && d >= static_cast<double>(L::min()) && d < std::ldexp(1.0, L::digits))
      v = static_cast<I>(d);
  }
}

template <class T>
Out Write(const T& v, Writer& w) {
  if constexpr (Adapted<T>) {
    return JsonAdapter<T>::Write(v);
  } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
    return Out(v);
  } else if constexpr (std::is_enum_v<T>) {
    return Out(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(v)) {
      LogNonFinite(w);
      return Out(0);
    }
    if constexpr (std::is_same_v<T, float>) return Out(FloatForText(v));
    else return Out(static_cast<double>(v));
  } else if constexpr (IsVector<T>::value) {
    Out a = Out::array();
    for (const auto& item : v) a.push_back(Write(static_cast<const typename T::value_type&>(item), w));
    return a;
  } else if constexpr (Record<T>) {
    Out o = Out::object();
    Writer inner{EngineJsonName(&v), ""};
    WriteVisitor visitor{o, inner};
    EngineJsonVisit(visitor, const_cast<T&>(v));  // the write visitor only reads
    return o;
  } else {
    static_assert(sizeof(T) == 0, "JsonUtility: no JSON form for this type (bind it with ENGINE_JSON)");
  }
}

template <class T>
void Read(const In& j, T& v, Reader& r) {
  if constexpr (Adapted<T>) {
    JsonAdapter<T>::Read(j, v);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean()) v = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    ReadIntegral(j, v);
  } else if constexpr (std::is_enum_v<T>) {
    auto u = static_cast<std::underlying_type_t<T>>(v);
    ReadIntegral(j, u);
    v = static_cast<T>(u);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return;
    const double d = j.get<double>();
    if constexpr (std::is_same_v<T, float>) {
      // Texts up to half a step beyond the largest float still name it (its own shortest text does).
      constexpr double kLimit = 0x1.ffffffp127;
      const double m = std::fabs(d);
      if (m < kLimit) v = m > FLT_MAX ? (d > 0 ? FLT_MAX : -FLT_MAX) : static_cast<float>(d);
    } else if (std::isfinite(d)) {
      v = static_cast<T>(d);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) v = j.get_ref<const std::string&>();
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return;
    v.clear();
    v.reserve(j.size());
    for (const In& e : j) {
      typename T::value_type item{};
      Read(e, item, r);
      v.push_back(std::move(item));
    }
  } else if constexpr (Record<T>) {
    if (!j.is_object()) return;
    if (++r.depth > kMaxDepth) {
      r.tooDeep = true;
    } else {
      ReadVisitor visitor{j.get_ref<const In::object_t&>(), r};
      EngineJsonVisit(visitor, v);
    }
    --r.depth;
  } else {
    static_assert(sizeof(T) == 0, "JsonUtility: no JSON form for this type (bind it with ENGINE_JSON)");
  }
}

}  // namespace json_detail
}  // namespace engine
