/*
 * Exercises loading by extensionless path: text files, JSON records, templates and assets built in
 * code, and custom file types. The tests mostly write files under the fixture's root, load them
 * through the static Resources functions, then check the returned pointer, its fields and the
 * errors logged in the headless world. Equal pointers stand for a cache hit, while counters inside
 * the registered lambdas show how often something was really built or read. The root and the data
 * types are set up before a test body runs, because loading depends on both.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using engine::test::HeadlessWorld;
using engine::test::TempFolder;
namespace fs = std::filesystem;

namespace {

class CameraPreset : public DataAsset {
  ENGINE_TYPE(CameraPreset)
  float fov = 40;
  // Keeps its default when the file has no such key: Camera/Main.json omits it and the loaded
  // record reads 0.
  int priority = 0;
  ResRef<TextAsset> notes;
};
// Binds these fields by name for reading and writing. A key without a field, such as "extra" in
// the tests, is ignored rather than treated as an error.
ENGINE_JSON(CameraPreset, fov, priority, notes)

class SoundSet : public DataAsset {
  ENGINE_TYPE(SoundSet)
  std::string clip;
};

// A hand-written reader, as a type without a JSON binding would register.
Result<void> FillSound(std::string_view json, SoundSet& s) {
  auto doc = nlohmann::json::parse(json);
  // The message travels back through the loader, which logs it after "could not be read: "
  // together with the file's path. Malformed text does not come this way, since nlohmann's parse
  // throws.
  if (!doc.contains("clip")) return Error{1, "clip is missing"};
  s.clip = doc["clip"].get<std::string>();
  return {};
}

// A fresh assets folder per test, with the two data types registered: one bound to JSON, one read by hand.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(root_.string());
    Resources::RegisterDataType<CameraPreset>();
    Resources::RegisterDataType<SoundSet>(&FillSound);
  }
  void Write(const std::string& rel, const std::string& text) {
    fs::path p = root_ / rel;
    // An ofstream does not create folders, so the parent must exist first. The temporary stream
    // below closes at the end of its statement, so the text is on disk before a following Load.
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // Full path of a file, in the form the error messages quote it.
  std::string File(const std::string& rel) const { return (root_ / rel).string(); }

  HeadlessWorld hw;
  // Must stay above root_, which is initialised from it; members are built in declaration order.
  TempFolder folder_{"pruxa-assets"};
  fs::path root_ = folder_.Path();
};

TEST_F(ResourcesTest, TextByPathIsCachedAndAMissIsNullWithAnErrorNamingThePath) {
  Write("Levels/LevelList.txt", "{\"Levels\":[]}");
  Write("Config/Defaults.json", "{\"a\":1}");
  TextAsset* first = Resources::Load<TextAsset>("Levels/LevelList");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Text(), "{\"Levels\":[]}");
  EXPECT_EQ(first->Name(), "LevelList");
  EXPECT_EQ(Resources::Load<TextAsset>("Levels/LevelList"), first);
  ASSERT_NE(Resources::Load<TextAsset>("Config/Defaults"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Config/Defaults")->Text(), "{\"a\":1}");

  EXPECT_EQ(Resources::Load<TextAsset>("nope"), nullptr);
  EXPECT_EQ(Resources::Load<Template>("nope"), nullptr);
  EXPECT_EQ(Resources::Load<CameraPreset>("nope"), nullptr);
  // The TextAsset and the CameraPreset miss share this wording and make 2; the Template miss has
  // its own wording and is counted separately.
  EXPECT_EQ(hw.log().Count(LogLevel::Error, "Asset not found: nope"), 2) << hw.log().Dump();
  EXPECT_EQ(hw.log().Count(LogLevel::Error, "Template not found: nope"), 1) << hw.log().Dump();
  Write("nope.txt", "late");  // a miss is not cached
  ASSERT_NE(Resources::Load<TextAsset>("nope"), nullptr);

  // The Ref reads false once its asset is unloaded, so a holder can notice. A raw pointer such as
  // first gives no such sign and must not be used after this point.
  Ref<TextAsset> ref(first);
  Resources::UnloadAsset(*first);
  EXPECT_FALSE(ref);
  TextAsset* again = Resources::Load<TextAsset>("Levels/LevelList");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Text(), "{\"Levels\":[]}");
}

TEST_F(ResourcesTest, DataAssetsAreTypedRecordsSharedByEveryHolder) {
  Write("Camera/Main.json", R"({"fov": 60, "extra": true, "notes": "Camera/Notes"})");
  Write("Camera/Notes.txt", "wide");
  Write("Camera/Typed.json", R"({"$type": "SoundSet", "clip": "Win"})");
  CameraPreset* cam = Resources::Load<CameraPreset>("Camera/Main");
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->Name(), "Main");
  EXPECT_EQ(cam->fov, 60);
  EXPECT_EQ(cam->priority, 0);
  ASSERT_NE(cam->notes.Get(), nullptr);  // a reference field resolves on its first Get
  EXPECT_EQ(cam->notes->Text(), "wide");
  // A reference is written back as its path, not as the content of the asset it resolves to.
  EXPECT_NE(JsonUtility::ToJson(*cam).find(R"("notes":"Camera/Notes")"), std::string::npos);
  cam->priority = 5;  // a run-time change is seen by the next holder
  EXPECT_EQ(Resources::Load<CameraPreset>("Camera/Main")->priority, 5);
  // Asking by the base type finds the same object, so both requests share one cached record.
  EXPECT_EQ(Resources::Load<DataAsset>("Camera/Main"), cam);
  EXPECT_NE(Resources::Load<TextAsset>("Camera/Main"), nullptr);  // the same file as text

  // "$type" decides the record; asking for another type is a miss, and repeated misses read nothing twice.
  auto* typed = dynamic_cast<SoundSet*>(Resources::Load<DataAsset>("Camera/Typed"));
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->clip, "Win");
  // The type mismatch yields null without logging, as the zero error count at the end of the test
  // confirms.
  EXPECT_EQ(Resources::Load<CameraPreset>("Camera/Typed"), nullptr);
  EXPECT_EQ(Resources::Load<SoundSet>("Camera/Typed"), typed);

  // CreateInstance touches neither the files nor the cache: the new record has the default fov of
  // 40, and changing it would not affect cam.
  auto made = DataAsset::CreateInstance<CameraPreset>();
  EXPECT_EQ(made->fov, 40);
  EXPECT_NE(made.get(), cam);
  EXPECT_EQ(hw.log().Errors(), 0) << hw.log().Dump();
}

TEST_F(ResourcesTest, BadDataFilesAreErrorsNamingTheFile) {
  struct Case {
    const char* path;
    const char* text;
    const char* error;
  };
  // The load asks for a CameraPreset, so a record without "$type" is read as one. The array is
  // valid JSON but no record, hence the different wording from the truncated text. 1e309 lies
  // beyond the range of a double (about 1.8e308), so the parser refuses it as it does broken
  // syntax.
  const Case cases[] = {
      {"Bad/Truncated", R"({"fov": )", "Malformed JSON in data asset "},
      {"Bad/Array", "[1, 2]", "could not be read: "},
      {"Bad/Garbage", "not json at all", "Malformed JSON in data asset "},
      {"Bad/HugeNumber", R"({"fov": 1e309})", "Malformed JSON in data asset "},
      {"Bad/UnknownType", R"({"$type": "Nothing"})", "names an unknown type \"Nothing\""},
      {"Bad/Rejected", R"({"$type": "SoundSet"})", "could not be read: clip is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Clears the errors of the previous case, so that the count of exactly one below belongs to
    // this file alone.
    hw.log().Clear();
    Write(std::string(c.path) + ".json", c.text);
    EXPECT_EQ(Resources::Load<CameraPreset>(c.path), nullptr);
    EXPECT_EQ(hw.log().Errors(), 1) << hw.log().Dump();
    hw.ExpectLog(LogLevel::Error, c.error);
    hw.ExpectLog(LogLevel::Error, File(std::string(c.path) + ".json"));
  }
  // Not cached: a fixed file loads.
  Write("Bad/Truncated.json", R"({"fov": 70})");
  ASSERT_NE(Resources::Load<CameraPreset>("Bad/Truncated"), nullptr);
  EXPECT_EQ(Resources::Load<CameraPreset>("Bad/Truncated")->fov, 70);
}

TEST_F(ResourcesTest, TemplatesAndAssetsRegisteredInCodeComeFirst) {
  int built = 0;
  // The builder runs at each Instantiate, not at registration or Load. It captures a local by
  // reference, so it may run only while this test body is active.
  Resources::RegisterTemplate("UI/WinScreen", [&](GameObject& root) {
    ++built;
    GameObject::Create("Title", root.transform())->transform()->SetLocalPosition({0, 400, 0});
  });
  int made = 0;
  // Unlike a template's builder, this factory runs once: the first Load keeps its result and the
  // second returns it, so made stays at 1.
  Resources::RegisterAsset<CameraPreset>("Camera/Code", [&] {
    ++made;
    auto c = DataAsset::CreateInstance<CameraPreset>();
    c->fov = 90;
    return c;
  });
  // A competing file at the same path. Reading fov 90 rather than 10 below shows that the
  // registration wins.
  Write("Camera/Code.json", R"({"fov": 10})");

  Template* tpl = Resources::Load<Template>("UI/WinScreen");
  ASSERT_NE(tpl, nullptr);
  GameObject* parent = GameObject::Create("SafeArea");
  parent->transform()->SetPosition({50, 50, 0});
  GameObject* screen = Instantiate(*tpl, parent->transform());
  // The name comes from the last segment of the path, with "(Clone)" added by Instantiate.
  EXPECT_EQ(screen->Name(), "WinScreen(Clone)");
  EXPECT_EQ(screen->transform()->Find("Title")->LocalPosition().y, 400);
  Instantiate(*tpl);
  EXPECT_EQ(built, 2);  // a fresh hierarchy per instantiation

  EXPECT_EQ(Resources::Load<CameraPreset>("Camera/Code")->fov, 90);
  EXPECT_EQ(Resources::Load<CameraPreset>("Camera/Code")->fov, 90);
  EXPECT_EQ(made, 1);
}

TEST_F(ResourcesTest, OtherFileTypesLoadThroughTheirRegisteredReader) {
  struct Picture : Object {
    std::string bytes;
  };
  int reads = 0;
  Resources::RegisterFileType<Picture>("png", [&](const std::string& file) -> std::unique_ptr<Picture> {
    ++reads;
    std::ifstream in(file);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A null result is how a reader reports failure; Load then returns null as well.
    if (bytes.empty()) return nullptr;
    auto p = std::make_unique<Picture>();
    p->bytes = bytes;
    return p;
  });
  Write("Icons/Gem.png", "PNG");
  Write("Icons/Empty.png", "");
  Picture* gem = Resources::Load<Picture>("Icons/Gem");
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->bytes, "PNG");
  // The reader sets no name; the loader takes it from the path.
  EXPECT_EQ(gem->Name(), "Gem");
  EXPECT_EQ(Resources::Load<Picture>("Icons/Gem"), gem);
  EXPECT_EQ(Resources::Load<Picture>("Icons/Empty"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Icons/Gem"), nullptr);  // not a text extension
  // One read for Gem, whose second Load is served from the cache, and one for Empty. The TextAsset
  // request never reaches this reader.
  EXPECT_EQ(reads, 2);
}

TEST_F(ResourcesTest, ResRefResolvesOnFirstGetAndNamesAMissingPath) {
  Write("Camera/Main.json", R"({"fov": 55})");
  Resources::RegisterTemplate("Pickups/Heel", [](GameObject&) {});
  ResRef<CameraPreset> cam("Camera/Main");
  ResRef<Template> heel("Pickups/Heel");
  ResRef<Template> missing("Pickups/Missing");
  ResRef<CameraPreset> none;

  ASSERT_NE(cam.Get(), nullptr);
  EXPECT_EQ(cam->fov, 55);
  EXPECT_EQ(heel.Get(), Resources::Load<Template>("Pickups/Heel"));
  // An empty reference is a legal state: it gives null and logs nothing, unlike a path that cannot
  // be found.
  EXPECT_EQ(none.Get(), nullptr);
  EXPECT_EQ(hw.log().Errors(), 0);

  EXPECT_EQ(missing.Get(), nullptr);
  EXPECT_EQ(missing.Get(), nullptr);
  // Two failed Gets log one error. The wording is "Asset not found" even for a Template, while a
  // direct Load<Template> says "Template not found".
  EXPECT_EQ(hw.log().Count(LogLevel::Error, "Asset not found: Pickups/Missing"), 1);

  // An unloaded asset is read again by the next Get.
  CameraPreset* before = cam.Get();
  // The unload is what makes the new file visible. Without it, cam would keep giving the record
  // with fov 55.
  Resources::UnloadAsset(*before);
  Write("Camera/Main.json", R"({"fov": 65})");
  ASSERT_NE(cam.Get(), nullptr);
  EXPECT_EQ(cam->fov, 65);
}

}  // namespace
