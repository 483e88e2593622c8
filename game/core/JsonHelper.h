#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonUtility.h"

namespace pruxa {

// A top-level list stored as {"Items":[...]}.
template <class T>
struct JsonItems {
  std::vector<T> Items;
};
template <class T>
const char* EngineJsonName(const JsonItems<T>*) {
  return "JsonItems";
}
template <class V, class T>
void EngineJsonVisit(V& v, JsonItems<T>& r) {
  v.Field("Items", r.Items);
}

class JsonHelper {
 public:
  static constexpr const char* EmptyJson = "{\"Items\":[]}";

  // The "Items" list; empty for a text that does not read. A bare top-level list is read as well.
  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    std::string_view trimmed = json.substr(std::min(json.find_first_not_of(" \t\r\n"), json.size()));
    if (!trimmed.empty() && trimmed.front() == '[') {
      auto wrapped = engine::JsonUtility::FromJson<JsonItems<T>>("{\"Items\":" + std::string(json) + "}");
      return wrapped ? std::move(wrapped->Items) : std::vector<T>{};
    }
    auto r = engine::JsonUtility::FromJson<JsonItems<T>>(json);
    return r ? std::move(r->Items) : std::vector<T>{};
  }
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return engine::JsonUtility::ToJson(JsonItems<T>{array}, prettyPrint);
  }
};

}  // namespace pruxa
