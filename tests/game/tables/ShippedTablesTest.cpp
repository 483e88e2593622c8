/*
 * Rebuilds the shipped documents and compares them with the committed files by content, so
 * differences in spacing do not count. A second test covers the error for a missing sheet and the
 * comparison and layout helpers on which the first one relies.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/shop/screen/ShopRemoteReader.h"
#include "game/tables/ShippedTables.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;

namespace {

// The environment variable wins over the path compiled in, so a built test can be pointed at
// another source tree.
std::string Root() {
  const char* dir = std::getenv("PRUXA_SOURCE_DIR");
  return dir ? dir : PRUXA_SOURCE_DIR;
}

// The committed sheets are the source of the shipped documents: building them gives what the game loads.
TEST(ShippedTablesTest, CommittedSheetsBuildTheShippedDocuments) {
  engine::test::HeadlessWorld hw;
  // Pairs a builder with the file it must match. The shop document is made in code and ignores the
  // root; its lambda captures nothing, which lets it convert to the plain function pointer.
  const struct {
    engine::Result<std::string> (*build)(const std::string&);
    const char* shipped;
  } documents[] = {{ShippedTables::BuildInventory, ShippedTables::kInventoryJson},
                   {ShippedTables::BuildProgression, ShippedTables::kProgressionJson},
                   {[](const std::string&) { return engine::Result<std::string>(ShopRemoteReader::CreateDefaultJson()); },
                    ShippedTables::kShopSectionsJson}};
  for (const auto& d : documents) {
    auto built = d.build(Root());
    ASSERT_TRUE(built) << built.error().message;
    auto shipped = ShippedTables::ReadText(Root() + "/" + d.shipped);
    ASSERT_TRUE(shipped) << shipped.error().message;
    EXPECT_TRUE(ShippedTables::SameJson(*built, *shipped))
        << d.shipped << " differs from its sheets: rebuild it with pruxa-tables build";
  }
}

TEST(ShippedTablesTest, AMissingSheetIsNamedAndWrittenDocumentsKeepTheirContent) {
  auto built = ShippedTables::BuildProgression("/nonexistent");
  ASSERT_FALSE(built);
  EXPECT_EQ(built.error().message, "/nonexistent/tables/Progression/ProgressionLevels.csv: cannot be read");
  // White space is ignored, but the order of array elements counts: [2,1] and [1,2] are different
  // documents.
  EXPECT_TRUE(ShippedTables::SameJson(R"({"a":[1, 2]})", "{\n \"a\": [1,2]\n}"));
  EXPECT_FALSE(ShippedTables::SameJson(R"({"a":[2,1]})", R"({"a":[1,2]})"));
  // The input has b before a, so a layout that sorted its keys would fail here.
  const std::string laidOut = ShippedTables::Layout(R"({"b":1,"a":[1,2]})");
  EXPECT_EQ(laidOut, "{\n \"b\": 1,\n \"a\": [\n  1,\n  2\n ]\n}\n") << "keys keep their order";
}

}  // namespace
