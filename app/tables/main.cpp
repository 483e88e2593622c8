// pruxa-tables: turns the designers' catalogue and progression sheets into the game's JSON documents and back.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/JsonUtility.h"
#include "game/economy/InventoryDataSo.h"
#include "game/tables/InventoryJsonBuilder.h"
#include "game/tables/ProgressionLevelsJsonBuilder.h"
#include "game/tables/ShippedTables.h"
#include "game/shop/screen/ShopRemoteReader.h"

namespace {

using pruxa::InventoryJsonBuilder;
using pruxa::ProgressionLevelsJsonBuilder;
using pruxa::ShippedTables;
using Result = engine::Result<std::string>;

// Picks a command from the arguments, converts its input texts and writes the results, ending with
// status 0, 1 for a failure or 2 for bad usage. main strips --verbose and Run chooses: build goes
// to Build, which compares documents with the shipped ones before writing and then continues to
// BuildWardrobe, while the single conversions pass through Emit. A Result holds either text or an
// error, so a failed conversion is reported where its text would be used. Messages go to standard
// error, which keeps standard output for the help and the converted documents.
constexpr const char* kHelp = R"(usage: pruxa-tables [--verbose] COMMAND ARGS...

Rebuild the shipped documents from the sheets kept in the repository:
  build [--root DIR] [--check]
      tables/Inventory/Items.csv + Models.csv  -> assets/RemoteInventory/default_legacy.json
      tables/Progression/ProgressionLevels.csv + ProgressionItemLevels.csv
                                               -> assets/Progression/ProgressionLevels.json
      the shop's built-in section table         -> assets/page_section_default_configs.json
      DIR is the repository root (default: the current folder). A document already equal to its sheets is
      left untouched; one that differs is rewritten, one value per line. With --check nothing is written; the
      command fails naming every shipped document that differs from its sheets.

Single conversions (OUT defaults to standard output):
  inventory ITEMS.csv MODELS.csv [-o OUT.json]          catalogue sheets -> catalogue JSON
  progression LEVELS.csv ITEM_LEVELS.csv [-o OUT.json]  progression sheets -> progression JSON
  export-inventory CATALOGUE.json ITEMS.csv MODELS.csv  catalogue JSON -> base sheets (no pets, no shop order)
  export-progression PROGRESSION.json LEVELS.csv ITEM_LEVELS.csv
                                                        progression JSON -> sheets
  list-inventory INVENTORY_DATA.json ITEMS.csv MODELS.csv
                                                        editor inventory -> item and model id lists
  shop-sections [-o OUT.json]                           the shop's built-in section document

  --verbose  also print the notes (skipped optional cells, the built JSON)
  --help     this text
Errors name the file and line of the first bad row; the exit status is 1 on any error, 2 on bad usage.
)";

// Returns the exit status, so a caller can report and leave in one return statement; Fail works
// the same way with status 1.
int Usage(const std::string& message) {
  std::cerr << "pruxa-tables: " << message << "\n(see pruxa-tables --help)\n";
  return 2;
}

int Fail(const std::string& message) {
  std::cerr << "pruxa-tables: " << message << "\n";
  return 1;
}

// An empty name or "-" selects standard output, where a final newline is added if the text lacks
// one. A file receives the text exactly as given.
bool Write(const std::string& file, const std::string& text) {
  if (file.empty() || file == "-") {
    std::cout << text;
    if (!text.empty() && text.back() != '\n') std::cout << "\n";
    return true;
  }
  // Binary mode keeps line ends as they were built on every platform, which matters because
  // BuildWardrobe later compares the file with the text byte for byte.
  std::ofstream out(file, std::ios::binary);
  out << text;
  // A failed open leaves the stream in a failed state, so a missing folder also comes back as
  // false here.
  return static_cast<bool>(out);
}

// Writes each result to its file; the first failure ends the command.
int Emit(const std::vector<std::pair<Result, std::string>>& outputs) {
  // Outputs are handled in order, so when the second result is an error the first file has already
  // been written.
  for (const auto& [result, file] : outputs) {
    if (!result) return Fail(result.error().message);
    if (!Write(file, *result)) return Fail(file + ": cannot be written");
  }
  return 0;
}

// The wardrobe's records: every document is compared and rewritten on its own.
int BuildWardrobe(const std::string& root, bool check) {
  // The whole set is built before the loop starts, so an error from the sheets ends the command
  // with no wardrobe record written.
  const auto docs = ShippedTables::BuildWardrobe(root);
  if (!docs) return Fail(docs.error().message);
  int status = 0, written = 0;
  for (const auto& [path, json] : *docs) {
    const std::string file = root.empty() ? path : root + "/" + path;
    const Result shipped = ShippedTables::ReadText(file);
    // The text must match exactly here, while Build compares through SameJson. A file that cannot
    // be read counts as different and is then reported or written.
    if (shipped && *shipped == json) continue;
    if (check) {
      std::cerr << "pruxa-tables: " << file << " differs from its sheets; run pruxa-tables build\n";
      status = 1;
    } else {
      // An output stream does not create folders, so the record's parent folders are made first.
      std::filesystem::create_directories(std::filesystem::path(file).parent_path());
      if (!Write(file, json)) return Fail(file + ": cannot be written");
      ++written;
    }
  }
  std::cerr << (written ? "wrote " + std::to_string(written) + " wardrobe records\n" : std::string("up to date: wardrobe records\n"));
  return status;
}

int Build(const std::vector<std::string>& args) {
  std::string root;
  bool check = false;
  // --root takes the next argument as its value. As the last argument it has none, since i + 1
  // equals the size, and it falls through to the usage error.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--check") check = true;
    else if (args[i] == "--root" && i + 1 < args.size()) root = args[++i];
    else return Usage("build: unexpected argument \"" + args[i] + "\"");
  }
  // Pairs a builder with the path it fills, so one loop serves all three. The shop section table
  // comes from code, so its lambda takes the root only to match the signature and ignores it.
  const std::pair<std::function<Result(const std::string&)>, const char*> documents[] = {
      {ShippedTables::BuildInventory, ShippedTables::kInventoryJson},
      {ShippedTables::BuildProgression, ShippedTables::kProgressionJson},
      {[](const std::string&) { return Result(pruxa::ShopRemoteReader::CreateDefaultJson()); },
       ShippedTables::kShopSectionsJson}};
  int status = 0;
  for (const auto& [build, path] : documents) {
    const Result json = build(root);
    // A builder's error ends the command at once; documents earlier in the table may already have
    // been rewritten.
    if (!json) return Fail(json.error().message);
    const std::string file = root.empty() ? path : root + "/" + path;
    const Result shipped = ShippedTables::ReadText(file);
    if (shipped && ShippedTables::SameJson(*json, *shipped)) {
      std::cerr << "up to date: " << file << "\n";  // left as it is, so its layout does not churn
    } else if (check) {
      std::cerr << "pruxa-tables: " << file << " differs from its sheets; run pruxa-tables build\n";
      status = 1;
    } else if (!Write(file, ShippedTables::Layout(*json))) {
      return Fail(file + ": cannot be written");
    } else {
      std::cerr << "wrote " << file << "\n";
    }
  }
  return status == 0 ? BuildWardrobe(root, check) : status;
}

// Reads the files named by `args` (the inputs), the remaining ones being outputs.
bool ReadAll(const std::vector<std::string>& files, std::vector<std::string>& texts, std::string& error) {
  // Texts are appended in the order of the files, so Run can pair texts[0] with args[0]. The first
  // unreadable file stops the reading and leaves its message in error.
  for (const std::string& file : files) {
    const Result text = ShippedTables::ReadText(file);
    if (!text) {
      error = text.error().message;
      return false;
    }
    texts.push_back(*text);
  }
  return true;
}

// Takes args by value because the -o pair is cut off below.
int Run(const std::string& command, std::vector<std::string> args) {
  if (command == "build") return Build(args);
  if (command == "shop-sections") {
    // Handled before the file count check because this command has no input file; it accepts
    // either nothing or -o with a name.
    if (!args.empty() && !(args.size() == 2 && args[0] == "-o")) return Usage("shop-sections: expected [-o OUT.json]");
    return Emit({{Result(pruxa::ShippedTables::Layout(pruxa::ShopRemoteReader::CreateDefaultJson())),
                  args.empty() ? std::string() : args[1]}});
  }
  std::string out;
  // -o is recognised only after both inputs. For "a.csv b.csv -o c.json" there are four arguments:
  // out becomes c.json and args shrinks to the two inputs, which then passes the count check.
  if ((command == "inventory" || command == "progression") && args.size() == 4 && args[2] == "-o") {
    out = args[3];
    args.resize(2);
  }
  // Two means both names are inputs; three means one input followed by two outputs. An unknown
  // command also gets three, but the next test rejects it before the number is used.
  const size_t expected = command == "inventory" || command == "progression" ? 2 : 3;
  if (command != "inventory" && command != "progression" && command != "export-inventory" &&
      command != "export-progression" && command != "list-inventory")
    return Usage("unknown command \"" + command + "\"");
  if (args.size() != expected) return Usage(command + ": expected " + std::to_string(expected) + " file names");
  std::vector<std::string> texts;
  std::string error;
  // Only the inputs are read: both names when two are expected, otherwise just the first, so
  // output files need not exist yet.
  if (!ReadAll(std::vector<std::string>(args.begin(), args.begin() + (expected == 2 ? 2 : 1)), texts, error))
    return Fail(error);
  if (command == "inventory")
    return Emit({{InventoryJsonBuilder::CreateInventoryJson(texts[0], texts[1], args[0], args[1]), out}});
  if (command == "progression")
    return Emit({{ProgressionLevelsJsonBuilder::CreateProgressionLevelsJson(texts[0], texts[1], args[0], args[1]),
                  out}});
  if (command == "export-inventory")
    return Emit({{InventoryJsonBuilder::ExportItemJsonBaseCsv(texts[0]), args[1]},
                 {InventoryJsonBuilder::ExportModelJsonBaseCsv(texts[0]), args[2]}});
  if (command == "export-progression")
    return Emit({{ProgressionLevelsJsonBuilder::ExportProgressionLevelsCsvFromJson(texts[0]), args[1]},
                 {ProgressionLevelsJsonBuilder::ExportProgressionItemLevelsCsvFromJson(texts[0]), args[2]}});
  // Both list exports take the parsed inventory, so it is parsed once here, and the file name is
  // put in front of a parse error.
  auto data = engine::JsonUtility::FromJson<pruxa::InventoryDataSo>(texts[0]);
  if (!data) return Fail(args[0] + ": " + data.error().message);
  return Emit({{InventoryJsonBuilder::ExportItemListCsv(*data), args[1]},
               {InventoryJsonBuilder::ExportModelListCsv(*data), args[2]}});
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool verbose = false;
  // The assignment inside the condition runs only when the name matches, so removing the flag also
  // records it. It may stand anywhere: "build --verbose --check" becomes "build --check".
  std::erase_if(args, [&](const std::string& a) { return a == "--verbose" && (verbose = true); });
  if (args.empty()) return Usage("no command");
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::cout << kHelp;
    return 0;
  }
  // Set before Run so that the filter already applies to whatever the conversion logs.
  engine::Log::SetFilter(verbose ? engine::LogFilter::All : engine::LogFilter::WarningsAndErrors);
  return Run(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
}
