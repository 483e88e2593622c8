/*
 * Compares the game's loaded content with the data files it comes from: material colours with
 * their palettes, and special levels with their entry lists. It also checks the failure side,
 * where a missing or broken file must give a fallback and an error naming the file instead of a
 * crash. The failure cases for palettes point the resource root at a temporary folder, so the
 * shipped files are not touched.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/content/GameScene.h"
#include "game/content/MaterialPalette.h"
#include "game/core/CustomEventEntryList.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/FashionWeekManager.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::LogLevel;
using engine::Material;
using engine::Resources;

// Compares exactly, without a tolerance, because a material should carry its palette's colour
// unchanged.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Every plain material the templates declare has its colour in the shipped palette it names, and the game
// scene's materials show those colours.
TEST(ContentData, EveryPaletteMaterialOfTheTemplatesIsInItsShippedPalette) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  int checked = 0;
  for (const MaterialPalette::Use& use : MaterialPalette::Uses()) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (use.file.rfind("Palettes/", 0) != 0) continue;  // the fallback case below registers its own
    const MaterialPalette* palette = Resources::Load<MaterialPalette>(use.file);
    ASSERT_NE(palette, nullptr) << use.file;
    const PaletteColor* entry = palette->Find(use.path);
    ASSERT_NE(entry, nullptr) << use.path << " is not in " << use.file << ".json";
    const Material* material = Resources::Load<Material>(use.path);
    ASSERT_NE(material, nullptr) << use.path;
    EXPECT_TRUE(Same(material->GetColor(), entry->Tint)) << use.path;
    // A palette entry that was itself the fallback colour would pass the comparison above, so it
    // is ruled out separately.
    EXPECT_FALSE(Same(material->GetColor(), MaterialPalette::kMissingColor)) << use.path;
    ++checked;
  }
  // Fails if no use was checked, since the loop would otherwise pass on an empty list.
  EXPECT_GT(checked, 0);
  EXPECT_FALSE(hw.log().Has(LogLevel::Error, "Palette ")) << hw.log().Dump();
}

// A palette file in a fresh assets folder: missing, broken or without the entry, the material shows magenta
// and the log names the file.
class PaletteFallback : public ::testing::TestWithParam<const char*> {
 protected:
  // The process id keeps test processes running side by side out of each other's folder. Anything
  // left there under the same id is removed first, or the case without a file could find an old
  // one.
  void SetUp() override {
    oldRoot_ = Resources::Root();
    root_ = fs::temp_directory_path() / ("pruxa_palette_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Test");
    Resources::SetRoot(root_.string());
  }
  void TearDown() override {
    // The root is put back before the folder goes, so later tests never have a deleted folder as
    // their root.
    Resources::SetRoot(oldRoot_);
    fs::remove_all(root_);
  }
  std::string oldRoot_;
  fs::path root_;
};

TEST_P(PaletteFallback, AMaterialWithoutItsColourShowsMagentaAndTheLogNamesTheFile) {
  engine::test::HeadlessWorld hw;
  const std::string text = GetParam();
  // The temporary stream closes at the end of the statement, so the file is fully written before
  // the material is loaded. An empty parameter writes no file.
  if (!text.empty()) std::ofstream(root_ / "Test" / "Palette.json") << text;
  // The counter outlives each case and gives every one a new path, so none can get a material that
  // an earlier case loaded or registered.
  static int n = 0;
  const std::string path = "Materials/Test/Fallback" + std::to_string(++n);
  const char* const paths[] = {path.c_str()};
  MaterialPalette::Register("Test/Palette", paths);
  const Material* material = Resources::Load<Material>(path);
  ASSERT_NE(material, nullptr);
  EXPECT_TRUE(Same(material->GetColor(), MaterialPalette::kMissingColor));
  EXPECT_TRUE(hw.log().Has(LogLevel::Error, "Test/Palette.json")) << hw.log().Dump();
}

// The third file is valid JSON but lists only Materials/Other, so the palette loads and the lookup
// of the requested path is what fails.
INSTANTIATE_TEST_SUITE_P(Files, PaletteFallback,
                         ::testing::Values("",  // no file
                                           "{\"Materials\": [ {\"Path\": ",  // cut off
                                           "{\"$type\": \"MaterialPalette\", \"Materials\": [{\"Path\": "
                                           "\"Materials/Other\", \"Color\": {\"r\": 1, \"g\": 1, \"b\": 1, \"a\": 1}}]}"));

// Reads the file directly, to have something independent to compare the game's own reading with.
// Exceptions are off, so a missing or malformed file gives a discarded value, which is not an
// object and fails the caller's check.
nlohmann::json ShippedJson(const std::string& path) {
  std::ifstream in(Resources::Root() + "/" + path + ".json");
  return nlohmann::json::parse(in, nullptr, false);
}

// The game scene offers the challenges and fashion weeks the shipped entry files list, in their order.
TEST(ContentData, TheSpecialLevelsOfTheGameSceneAreTheShippedEntries) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  struct Case {
    const char* path;
    const CustomEventListSo* list;
  };
  // Both managers must exist before the cases below take the addresses of their lists.
  ASSERT_TRUE(ChallengeManager::Instance && FashionWeekManager::Instance);
  for (const Case& c : {Case{CustomEventEntryList::kChallengePath, &ChallengeManager::Instance->EventList},
                        Case{CustomEventEntryList::kFashionWeekPath, &FashionWeekManager::Instance->EventList}}) {
    const nlohmann::json doc = ShippedJson(c.path);
    ASSERT_TRUE(doc.is_object() && doc["Entries"].is_array()) << c.path;
    const auto& entries = doc["Entries"];
    ASSERT_FALSE(entries.empty()) << c.path;
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(c.list->List.size(), entries.size()) << c.path;
    for (size_t i = 0; i < entries.size(); ++i) {
      const CustomEventSo& so = *c.list->List[i];
      EXPECT_EQ(so.Name, entries[i]["Name"].get<std::string>()) << c.path << " " << i;
      EXPECT_EQ(so.Photo, entries[i]["Photo"].get<std::string>()) << c.path << " " << i;
      EXPECT_EQ(static_cast<int>(so.eventDifficulty), entries[i]["eventDifficulty"].get<int>()) << c.path << " " << i;
      // Only fashion weeks have a city, so challenge entries skip this block. The city carries its
      // entry's name and starts switched off.
      if (auto* week = dynamic_cast<const FashionWeekSo*>(&so)) {
        ASSERT_TRUE(week->City) << so.Name;
        EXPECT_EQ(week->City->Name(), so.Name);
        EXPECT_FALSE(week->City->ActiveSelf());
      }
    }
  }
  EXPECT_FALSE(hw.log().Has(LogLevel::Error, "Special levels")) << hw.log().Dump();
}

TEST(ContentData, AMissingEntryFileOffersNoSpecialLevelsAndNamesTheFile) {
  engine::test::HeadlessWorld hw;
  // A file that cannot be read gives an empty list, so callers need no separate failure check; the
  // log is where the missing file shows.
  EXPECT_TRUE(CustomEventEntryList::Read("Levels/NoSuchEntries").empty());
  EXPECT_TRUE(hw.log().Has(LogLevel::Error, "Levels/NoSuchEntries.json")) << hw.log().Dump();
}

}  // namespace
}  // namespace pruxa::test
