#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Result.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

// Error::code of a failed read. A value of the wrong kind is no error: the field keeps its default.
enum class JsonError : int { Empty = 1, NotObject = 2, Malformed = 3 };

ENGINE_JSON(Vector2, x, y)
ENGINE_JSON(Vector3, x, y, z)
ENGINE_JSON(Vector4, x, y, z, w)
ENGINE_JSON(Quaternion, x, y, z, w)
ENGINE_JSON(Color, r, g, b, a)
ENGINE_JSON(Keyframe, time, value, inTangent, outTangent)
ENGINE_JSON(AnimationCurve, keys, preWrapMode, postWrapMode)
ENGINE_JSON(GradientColorKey, color, time)
ENGINE_JSON(GradientAlphaKey, alpha, time)
ENGINE_JSON(Gradient, colorKeys, alphaKeys, mode)

// Records bound with ENGINE_JSON to and from JSON objects. Top-level lists go through a record with an
// "Items" list.
struct JsonUtility {
  // Compact, or indented by 4 spaces. A NaN or infinity is written as 0 with an error logged.
  template <class T>
  static std::string ToJson(const T& record, bool pretty = false) {
    static_assert(json_detail::Record<T>, "JsonUtility::ToJson takes a record bound with ENGINE_JSON");
    json_detail::Writer w;
    return Dump(json_detail::Write(record, w), pretty);
  }

  // A default-constructed record filled key by key.
  template <class T>
  static Result<T> FromJson(std::string_view text) {
    T record{};
    if (auto r = FromJsonOverwrite(text, record); !r) return r.error();
    return record;
  }

  // Fills an existing record; fields missing from the text keep their values. On an error `record` is unchanged.
  template <class T>
  static Result<void> FromJsonOverwrite(std::string_view text, T& record) {
    static_assert(json_detail::Record<T>, "JsonUtility::FromJsonOverwrite takes a record bound with ENGINE_JSON");
    json_detail::In doc;
    if (auto r = Parse(text, doc); !r) return r;
    T filled = record;
    json_detail::Reader reader;
    json_detail::Read(doc, filled, reader);
    if (reader.tooDeep) return TooDeep();
    record = std::move(filled);
    return {};
  }

 private:
  static std::string Dump(const json_detail::Out& json, bool pretty);
  static Result<void> Parse(std::string_view text, json_detail::In& doc);
  static Error TooDeep();
};

}  // namespace engine
