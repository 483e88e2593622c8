#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonUtility.h"

namespace pruxa {

// Level-data strings of placed objects (short-key JSON records). Level lists can come from remote settings,
// so nothing in a string is trusted: text that is no JSON object reads as the record's defaults, a value of
// the wrong kind as its key missing, each with one logged error naming the owner.
class LevelData {
 public:
  template <class T>
  static T Read(std::string_view data, std::string_view owner) {
    auto parsed = engine::JsonUtility::FromJson<T>(data);
    if (!parsed) {
      ReportUnreadable(owner, data, parsed.error().message);
      return T{};
    }
    std::vector<std::string> wrong;
    T shape{};
    CheckRecord(nlohmann::json::parse(data.begin(), data.end()), shape, "", wrong);
    if (!wrong.empty()) ReportWrongKinds(owner, data, wrong);
    return std::move(*parsed);
  }

 private:
  static void ReportUnreadable(std::string_view owner, std::string_view data, const std::string& why);
  static void ReportWrongKinds(std::string_view owner, std::string_view data, const std::vector<std::string>& keys);

  // Collects the paths of present values whose JSON kind the field cannot take.
  struct Checker {
    const nlohmann::json& obj;
    std::string prefix;
    std::vector<std::string>& wrong;
    template <class F>
    void Field(const char* key, F& field) {
      auto it = obj.find(key);
      if (it != obj.end()) CheckValue(*it, field, prefix + key, wrong);
    }
    template <class B>
    void Inherit(B& base) {
      EngineJsonVisit(*this, base);
    }
  };

  template <class T>
  static void CheckRecord(const nlohmann::json& j, T& shape, const std::string& path, std::vector<std::string>& wrong) {
    Checker checker{j, path.empty() ? path : path + ".", wrong};
    EngineJsonVisit(checker, shape);
  }

  template <class F>
  static void CheckValue(const nlohmann::json& j, F& field, const std::string& path, std::vector<std::string>& wrong) {
    namespace d = engine::json_detail;
    bool ok = true;
    if constexpr (d::Adapted<F>) {
      // an adapter reads its own form
    } else if constexpr (std::is_same_v<F, bool>) {
      ok = j.is_boolean();
    } else if constexpr (std::is_integral_v<F>) {
      // Out of the type's range a number is not taken either.
      F low = 0, high = 1;
      d::ReadIntegral(j, low);
      d::ReadIntegral(j, high);
      ok = low != 0 || high != 1;
    } else if constexpr (std::is_enum_v<F>) {
      std::underlying_type_t<F> raw{};
      CheckValue(j, raw, path, wrong);
      return;
    } else if constexpr (std::is_floating_point_v<F>) {
      ok = j.is_number();
    } else if constexpr (std::is_same_v<F, std::string>) {
      ok = j.is_string();
    } else if constexpr (d::IsVector<F>::value) {
      ok = j.is_array();
      if (ok)
        for (size_t i = 0; i < j.size(); ++i) {
          typename F::value_type item{};
          CheckValue(j[i], item, path + "[" + std::to_string(i) + "]", wrong);
        }
    } else if constexpr (d::Record<F>) {
      ok = j.is_object();
      if (ok) CheckRecord(j, field, path, wrong);
    }
    if (!ok) wrong.push_back(path);
  }
};

}  // namespace pruxa
