#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"

namespace pruxa {

// How every screen puts a term, a term with one parameter, or a literal on a text.
class LocalizationHelper {
 public:
  static constexpr char OpenSquareBracket = '[';
  static constexpr char CloseSquareBracket = ']';
  static constexpr char OpenCurlyBracket = '{';
  static constexpr char CloseCurlyBracket = '}';

  // The term as the table spells it (found ignoring case) on the text's Localize; an unknown term is written
  // literally, left to right.
  static void SetTerm(engine::Text& text, std::string_view term);
  // The table's term equal to `term` ignoring case.
  static std::optional<std::string> GetTerm(std::string_view term);
  // Sets parameter `paramName` (cleared first with `clearParams`), then the exact term, else the literal.
  static void SetTextWithParams(engine::Text& text, std::string_view term, std::string paramValue,
                                std::string_view paramName = "i", bool clearParams = true);
  // `term` itself, untranslated, with its "{[name]}" markers (else the mirrored ones) replaced.
  static void SetParamUsingReplace(engine::Text& text, std::string_view term, std::string_view paramValue,
                                   std::string_view paramName = "i");
  // The translation of `term` with one parameter; the name defaults to the first "[...]" of the translation.
  static void SetParam(engine::Text& text, std::string_view term, std::string paramValue,
                       std::string paramName = {});
  // A literal the Localize will not overwrite.
  static void SetText(engine::Text& text, std::string_view literal);
  static std::string Reverse(std::string_view s);
};

}  // namespace pruxa
