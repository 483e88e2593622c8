// The spreadsheet reader of the table builders and the builders over it: inventory and progression sheets
// in, catalogue JSON out, and the JSON exported back to sheets.
#include <cstdlib>
#include <string>

#include "game/tables/CSVReader.h"
#include "game/tables/InventoryJsonBuilder.h"
#include "game/tables/ProgressionLevelsJsonBuilder.h"
#include "fuzz/FuzzSupport.h"

using namespace pruxa;

// The first byte picks one of four paths, and the next two pieces are the sheets or the JSON it
// works on. A refused input passes; the run fails on a crash, or where the exporters turn down
// what a builder made.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SetUpOnce();
  fuzz::Pieces pieces(data, size);
  const uint8_t pick = pieces.Byte();
  const std::string_view first = pieces.Next(), second = pieces.Next();
  switch (pick % 4) {
    case 0:
      for (const CSVReader::Row& row : CSVReader::Read(first)) {
        // The column asked for is one the row holds, so what varies for these readers is the value
        // under it.
        for (const auto& [column, value] : row.values) {
          (void)CSVReader::ToText(value);
          (void)CSVReader::RequireInt(row, column, "fuzz");
          (void)CSVReader::RequireText(row, column, "fuzz");
          (void)CSVReader::OptionalInt(row, column);
        }
      }
      (void)CSVReader::Cell(first);
      break;
    case 1:
      // Sheets the builder refuses end here, so the exports are demanded only of a catalogue it
      // made itself.
      if (auto json = InventoryJsonBuilder::CreateInventoryJson(first, second)) {
        // A catalogue it built exports back to sheets.
        if (!InventoryJsonBuilder::ExportItemJsonBaseCsv(*json)) std::abort();
        if (!InventoryJsonBuilder::ExportModelJsonBaseCsv(*json)) std::abort();
      }
      break;
    case 2:
      if (auto json = ProgressionLevelsJsonBuilder::CreateProgressionLevelsJson(first, second)) {
        if (!ProgressionLevelsJsonBuilder::ExportProgressionLevelsCsvFromJson(*json)) std::abort();
        if (!ProgressionLevelsJsonBuilder::ExportProgressionItemLevelsCsvFromJson(*json)) std::abort();
      }
      break;
    // Here the piece goes to the exporters as raw JSON text, and a refusal is as good as a result.
    default:
      (void)InventoryJsonBuilder::ExportItemJsonBaseCsv(first);
      (void)InventoryJsonBuilder::ExportModelJsonBaseCsv(first);
      (void)ProgressionLevelsJsonBuilder::ExportProgressionLevelsCsvFromJson(first);
      (void)ProgressionLevelsJsonBuilder::ExportProgressionItemLevelsCsvFromJson(first);
      break;
  }
  return 0;
}
