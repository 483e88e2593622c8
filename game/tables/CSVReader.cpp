/*
 * Turns CSV text into rows of typed cells. Read splits the text into lines and the lines into
 * fields, strips the quotes and types what is left; the Require methods then turn a missing column
 * or a wrong kind of cell into an error naming table and line. Lines are split before quotes are
 * considered, so a quoted cell cannot span two lines.
 */
#include "game/tables/CSVReader.h"

#include <regex>

#include "engine/text/Culture.h"

namespace pruxa {

namespace {

// Returns one part more than there are separators: "a,,b" gives "a", "" and "b", and empty text
// gives a single empty part.
std::vector<std::string> SplitAt(const std::string& text, const std::regex& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), separator); it != std::sregex_iterator(); ++it) {
    const size_t at = static_cast<size_t>(it->position(0));
    parts.push_back(text.substr(start, at - start));
    start = at + static_cast<size_t>(it->length(0));
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::string TrimQuotes(std::string_view s) {
  size_t begin = 0, end = s.size();
  while (begin < end && s[begin] == CSVReader::TRIM_CHARS) ++begin;
  while (end > begin && s[end - 1] == CSVReader::TRIM_CHARS) --end;
  return std::string(s.substr(begin, end - begin));
}

// The integer is tried first, or 12 would become a float and RequireInt would refuse it.
CSVReader::Value Typed(std::string text) {
  if (auto i = engine::Culture::ParseInt(text)) return *i;
  if (auto f = engine::Culture::ParseFloat(text)) return *f;
  return text;
}

engine::Error At(const CSVReader::Row& row, std::string_view table, const std::string& what) {
  return {0, std::string(table) + ":" + std::to_string(row.line) + ": " + what};
}

}  // namespace

const CSVReader::Value* CSVReader::Row::Find(std::string_view column) const {
  auto it = values.find(std::string(column));
  return it == values.end() ? nullptr : &it->second;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
  static const std::regex kLines(LINE_SPLIT_RE);
  static const std::regex kFields(SPLIT_RE);
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  const std::vector<std::string> lines = SplitAt(std::string(data), kLines);
  std::vector<Row> rows;
  if (lines.size() < 2) return rows;
  std::vector<std::string> header = SplitAt(lines[0], kFields);
  for (std::string& name : header) name = TrimQuotes(name);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string> fields = SplitAt(lines[i], kFields);
    // The raw field is tested, so a first cell written as two double quotes does not count as
    // empty.
    if (fields.empty() || fields[0].empty()) continue;
    Row row;
    row.line = static_cast<int>(i) + 1;
    // A row shorter than the header simply lacks its last columns, and Find returns null for them.
    // Fields beyond the header are dropped.
    for (size_t j = 0; j < header.size() && j < fields.size(); ++j) {
      std::string value = TrimQuotes(fields[j]);
      std::erase(value, '\\');
      row.values[header[j]] = Typed(std::move(value));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string CSVReader::ToText(const Value& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return engine::Culture::ToString(*f);
  return std::get<std::string>(value);
}

engine::Result<int> CSVReader::RequireInt(const Row& row, std::string_view column, std::string_view table) {
  const Value* v = row.Find(column);
  if (!v) return At(row, table, "missing column \"" + std::string(column) + "\"");
  if (const auto* i = std::get_if<int32_t>(v)) return *i;
  return At(row, table, "column \"" + std::string(column) + "\" must hold an integer, found \"" + ToText(*v) + "\"");
}

engine::Result<std::string> CSVReader::RequireText(const Row& row, std::string_view column, std::string_view table) {
  const Value* v = row.Find(column);
  if (!v) return At(row, table, "missing column \"" + std::string(column) + "\"");
  // A name made of digits alone was typed as a number and is refused here.
  if (const auto* s = std::get_if<std::string>(v)) return *s;
  return At(row, table, "column \"" + std::string(column) + "\" must hold text, found the number " + ToText(*v));
}

std::optional<int> CSVReader::OptionalInt(const Row& row, std::string_view column) {
  const Value* v = row.Find(column);
  if (const auto* i = v ? std::get_if<int32_t>(v) : nullptr) return *i;
  return std::nullopt;
}

std::string CSVReader::Cell(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return std::string(text);
  return "\"" + std::string(text) + "\"";
}

}  // namespace pruxa
