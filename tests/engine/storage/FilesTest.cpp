#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  test::HeadlessWorld h;

  static int Entries() {
    int n = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(Files::PersistentDataPath());
         it != std::filesystem::recursive_directory_iterator(); ++it)
      ++n;
    return n;
  }
};

TEST_F(FilesTest, WriteReadReplaceDelete) {
  EXPECT_EQ(Files::ReadText("save.json"), std::nullopt);
  EXPECT_FALSE(Files::Exists("save.json"));
  const std::string binary("a\0b\xff\n", 5);
  ASSERT_TRUE(Files::WriteText("save.json", binary));
  EXPECT_EQ(Files::ReadText("save.json"), binary);
  ASSERT_TRUE(Files::WriteText("save.json", ""));
  EXPECT_EQ(Files::ReadText("save.json"), "");
  ASSERT_TRUE(Files::WriteText("queue/events.jsonl", "x"));  // folders are made on the way
  EXPECT_EQ(Files::ReadText("queue/events.jsonl"), "x");
  EXPECT_TRUE(Files::Delete("save.json"));
  EXPECT_FALSE(Files::Exists("save.json"));
  EXPECT_FALSE(Files::Delete("save.json"));
  EXPECT_EQ(Entries(), 2);  // no temporary file is left beside the targets
}

// A target that cannot be replaced (a folder stands there) fails, says so and leaves no temporary file.
TEST_F(FilesTest, FailedWriteSaysSoAndLeavesNothing) {
  ASSERT_TRUE(Files::WriteText("slot/keep.txt", "x"));
  EXPECT_FALSE(Files::WriteText("slot", "new"));
  h.ExpectLog(LogLevel::Error, "Files: cannot replace");
  EXPECT_EQ(Files::ReadText("slot/keep.txt"), "x");
  EXPECT_EQ(Entries(), 2);
}

// A write killed before its rename leaves a temporary file; the next run that opens the folder removes it.
TEST_F(FilesTest, TemporariesOfInterruptedWritesAreSweptWhenTheFolderOpens) {
  const std::string folder = Files::PersistentDataPath();
  std::filesystem::create_directories(folder + "/sub");
  for (const char* name : {"save.json.tmp-Ab3xQ9", "sub/prefs.json.tmp-000000", "notes.tmp-1", "save.json"})
    std::ofstream(folder + "/" + name) << "x";
  Files::SetPersistentDataPath(folder);  // as a new run opens it
  EXPECT_EQ(Files::ReadText("save.json"), "x");
  EXPECT_FALSE(Files::Exists("save.json.tmp-Ab3xQ9"));
  EXPECT_FALSE(Files::Exists("sub/prefs.json.tmp-000000"));
  EXPECT_TRUE(Files::Exists("notes.tmp-1"));  // not a name the writer makes
}

TEST_F(FilesTest, DefaultFolderFollowsXdgDataHome) {
  Files::SetPersistentDataPath("");
  const char* old = std::getenv("XDG_DATA_HOME");
  std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", "/x/data", 1);
  EXPECT_EQ(Files::PersistentDataPath(), "/x/data/pruxa");
  Files::SetPersistentDataPath("");
  ::unsetenv("XDG_DATA_HOME");
  if (const char* home = std::getenv("HOME")) {
    EXPECT_EQ(Files::PersistentDataPath(), std::string(home) + "/.local/share/pruxa");
  }
  Files::SetPersistentDataPath("");
  if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// Every reader of shipped assets (resources, platform settings) takes the folder from here.
TEST_F(FilesTest, ShippedAssetsComeFromTheVariableElseBesideTheProgramElseTheSourceTree) {
  const char* old = std::getenv("PRUXA_ASSETS_DIR");
  const std::string saved = old ? old : "";
  ::setenv("PRUXA_ASSETS_DIR", "/opt/pruxa/assets", 1);
  EXPECT_EQ(Files::ShippedAssetsPath(), "/opt/pruxa/assets");
  ::setenv("PRUXA_ASSETS_DIR", "", 1);  // empty counts as unset
  const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  ASSERT_FALSE(std::filesystem::exists(beside)) << "the test program's folder has no assets of its own";
  EXPECT_EQ(Files::ShippedAssetsPath(), PRUXA_SOURCE_DIR "/assets");
  if (old)
    ::setenv("PRUXA_ASSETS_DIR", saved.c_str(), 1);
  else
    ::unsetenv("PRUXA_ASSETS_DIR");
}

}  // namespace
}  // namespace engine
