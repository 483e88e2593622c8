#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Result.h"

namespace pruxa {

// Reads a spreadsheet saved as CSV into rows keyed by the header's column names; build-time only.
class CSVReader {
 public:
  // A comma outside double quotes: an even number of quotes follows it on the line.
  static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  static constexpr char TRIM_CHARS = '"';

  // A cell as typed: an integer if it reads as one, else a float, else its text (invariant number rules).
  using Value = std::variant<int32_t, float, std::string>;

  struct Row {
    int line = 0;  // 1-based line of the text it came from, for error messages
    std::map<std::string, Value> values;

    const Value* Find(std::string_view column) const;
  };

  // Rows in order; blank lines and lines whose first cell is empty are skipped. A leading byte-order mark is
  // ignored, so a sheet saved as "UTF-8 with BOM" keeps its first column name.
  static std::vector<Row> Read(std::string_view data);

  // The cell as the spreadsheet showed it (numbers in invariant form).
  static std::string ToText(const Value& value);

  // Typed reads for the builders. `table` names the sheet in the error: "<table>:<line>: ...".
  static engine::Result<int> RequireInt(const Row& row, std::string_view column, std::string_view table);
  static engine::Result<std::string> RequireText(const Row& row, std::string_view column, std::string_view table);
  // The integer of a present integer cell; nothing for a missing column or a cell of another kind.
  static std::optional<int> OptionalInt(const Row& row, std::string_view column);

  // A cell for writing: in double quotes when it holds a comma, since the reader splits outside quotes.
  static std::string Cell(std::string_view text);
};

}  // namespace pruxa
