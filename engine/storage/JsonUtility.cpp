#include "engine/storage/JsonUtility.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine {

namespace json_detail {

double FloatForText(float f) {
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  double d = 0.0;
  std::from_chars(buf, end, d);
  // Guards the rare text whose nearest double rounds to a neighbouring float.
  return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

void LogNonFinite(const Writer& w) {
  Log::Error(std::string("JsonUtility: non-finite value in ") + w.type + "." + w.field + " written as 0");
}

}  // namespace json_detail

std::string JsonUtility::Dump(const json_detail::Out& json, bool pretty) {
  // Invalid UTF-8 in a string field is replaced, so a save never throws and stays valid JSON.
  return json.dump(pretty ? 4 : -1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

Result<void> JsonUtility::Parse(std::string_view text, json_detail::In& doc) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return Error{static_cast<int>(JsonError::Empty), "JsonUtility: empty text, no object"};
  // The parser would take a NUL byte for the end of the text and accept what came before it.
  if (size_t nul = text.find('\0'); nul != std::string_view::npos)
    return Error{static_cast<int>(JsonError::Malformed), "JsonUtility: malformed JSON at byte " + std::to_string(nul) + ": NUL byte"};
  try {
    doc = json_detail::In::parse(text.begin(), text.end());
  } catch (const json_detail::In::parse_error& e) {
    return Error{static_cast<int>(JsonError::Malformed),
                 "JsonUtility: malformed JSON at byte " + std::to_string(e.byte) + ": " + e.what()};
  } catch (const std::exception& e) {
    return Error{static_cast<int>(JsonError::Malformed), std::string("JsonUtility: malformed JSON: ") + e.what()};
  }
  if (!doc.is_object())
    return Error{static_cast<int>(JsonError::NotObject), "JsonUtility: the root is not an object"};
  return {};
}

Error JsonUtility::TooDeep() {
  return Error{static_cast<int>(JsonError::Malformed),
               "JsonUtility: records nested deeper than " + std::to_string(json_detail::kMaxDepth) + " levels"};
}

}  // namespace engine
