// SVG sprites rasterised into the one atlas: shapes hold at every scale, broken or missing files become one
// error and a placeholder, headless runs keep names and sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AddressLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Statics.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"

namespace engine::test {
namespace {

// Left half red, a blue disc in the right half, nothing in the top right corner.
constexpr const char* kShape =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
    "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#FF0000\"/>"
    "<circle cx=\"30\" cy=\"12\" r=\"7\" fill=\"#7F7F7F\"/></svg>";

// Each test starts and ends with a reset of the statics, so what one test registers or sets is not
// left for the next. The SVG files go into a temporary folder, which Root() hands to the atlas as
// the place to find them.
class SpriteAtlasTest : public ::testing::Test {
 protected:
  SpriteAtlasTest() : folder_("pruxa-atlas") { Statics::ResetAll(); }
  ~SpriteAtlasTest() override { Statics::ResetAll(); }
  // The stream is a temporary, so it is flushed and closed when the statement ends and an atlas
  // built on the next line reads the whole text.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_.Path() / name) << text;
  }
  std::string Root() const { return folder_.Path().string(); }

  // The pixel at a point of an entry given as fractions of its rect (0,0 bottom left).
  static Color32 At(const SpriteAtlas& atlas, const std::string& name, float u, float v) {
    // The cast cuts to a whole pixel: u = 0.75 in a rect 40 wide reads the column 30 right of r.x.
    // Keep u and v below 1, since 1 lands just outside the rect.
    const Rect r = atlas.RectOf(name);
    return atlas.Texture()->GetPixel(static_cast<int>(r.x + u * r.width), static_cast<int>(r.y + v * r.height));
  }

  TempFolder folder_;
};

TEST_F(SpriteAtlasTest, AShapeKeepsItsPlacesAtTwoScales) {
  Write("shape.svg", kShape);
  // Both entries draw the same file, and the last field maps a colour in the file to its
  // replacement. A swap made for one entry must not show in the other.
  const std::vector<SpriteAtlas::Entry> entries = {
      {"Shape", "shape.svg", {40, 20}, {}},
      {"Recoloured", "shape.svg", {40, 20}, {{"#7F7F7F", "#00FF00"}}},
  };
  for (float scale : {1.0f, 2.5f}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const SpriteAtlas atlas(entries, Root(), scale);
    EXPECT_TRUE(atlas.Broken().empty());
    const Rect r = atlas.RectOf("Shape");
    EXPECT_EQ(r.width, std::ceil(40 * scale));
    EXPECT_EQ(r.height, std::ceil(20 * scale));
    // v counts up while SVG y counts down, so v = 0.4 is y = 12 and, with u = 0.75 at x = 30, the
    // centre of the disc. The corner point is x = 38, y = 1, about 13.6 from that centre and so
    // well outside the radius of 7.
    const struct {
      float u, v;
      Color32 want;
    } points[] = {
        {0.1f, 0.5f, {255, 0, 0, 255}},   // the red half
        {0.4f, 0.9f, {255, 0, 0, 255}},
        {0.75f, 0.4f, {127, 127, 127, 255}},  // the disc (SVG y runs down: 12 of 20 from the top)
        {0.95f, 0.95f, {0, 0, 0, 0}},    // the empty corner
    };
    for (const auto& p : points) {
      const Color32 got = At(atlas, "Shape", p.u, p.v);
      // Two steps of slack per channel leave room for rounding in the rasteriser; the points lie
      // away from edges, where blending would change far more.
      EXPECT_NEAR(got.r, p.want.r, 2) << p.u << "," << p.v;
      EXPECT_NEAR(got.g, p.want.g, 2) << p.u << "," << p.v;
      EXPECT_NEAR(got.b, p.want.b, 2) << p.u << "," << p.v;
      EXPECT_NEAR(got.a, p.want.a, 2) << p.u << "," << p.v;
    }
    // The swapped colour fills the disc only.
    EXPECT_EQ(At(atlas, "Recoloured", 0.75f, 0.4f), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(atlas, "Recoloured", 0.1f, 0.5f), Color32(255, 0, 0, 255));
    // A denser picture counts more pixels per unit: its size on a canvas stays.
    auto sprite = atlas.MakeSprite("Shape");
    ASSERT_NE(sprite, nullptr);
    // At scale 2.5 the rect is 100 pixels wide, so the sprite must report 250 pixels per unit: 100
    // * 100 / 250 gives 40, the same as at scale 1.
    EXPECT_FLOAT_EQ(sprite->TextureRect().width * 100 / sprite->PixelsPerUnit(), std::ceil(40 * scale) / scale);
  }
}

TEST_F(SpriteAtlasTest, BrokenAndMissingFilesAreOneErrorEachAndAPinkPlaceholder) {
  Write("good.svg", kShape);
  Write("broken.svg", "<svg width=\"10\" height=");  // cut off mid-file
  Write("blank.svg", "not a picture at all");
  LogRecorder log;
  const SpriteAtlas atlas({{"Good", "good.svg", {40, 20}, {}},
                           {"Broken", "broken.svg", {16, 16}, {}},
                           {"Blank", "blank.svg", {16, 16}, {}},
                           {"Missing", "missing.svg", {16, 16}, {}}},
                          Root(), 1);
  // Broken() gives entry names in the order they were passed in, while the log is searched by file
  // name.
  EXPECT_EQ(atlas.Broken(), (std::vector<std::string>{"Broken", "Blank", "Missing"}));
  for (const char* name : {"broken.svg", "blank.svg", "missing.svg"})
    EXPECT_EQ(log.Count(LogLevel::Error, name), 1) << name << "\n" << log.Dump();
  // The total shows that the good file logged no error and that no bad file added a second one
  // under other words.
  EXPECT_EQ(log.Errors(), 3);
  for (const char* name : {"Broken", "Blank", "Missing"}) {
    EXPECT_EQ(atlas.RectOf(name).width, 16) << name;
    // The placeholder fills the declared size with opaque magenta, so a bad file still has a rect
    // that can be drawn.
    EXPECT_EQ(At(atlas, name, 0.5f, 0.5f), Color32(255, 0, 255, 255)) << name;
  }
  EXPECT_EQ(At(atlas, "Good", 0.1f, 0.5f), Color32(255, 0, 0, 255)) << "a broken neighbour spoils nothing";
}

TEST_F(SpriteAtlasTest, HeadlessSpritesKeepTheirNamesAndSizesWithoutPixels) {
  Write("shape.svg", kShape);
  LogRecorder log;
  // A scale of 0 asks for no pixels: the texture is 1 wide, yet the rect keeps the declared 40 by
  // 20. A missing file is still found and logged in this mode.
  const SpriteAtlas atlas({{"Shape", "shape.svg", {40, 20}, {}}, {"Missing", "none.svg", {8, 8}, {}}}, Root(), 0);
  EXPECT_EQ(atlas.Texture()->Width(), 1);
  EXPECT_EQ(atlas.RectOf("Shape").Size(), Vector2(40, 20));
  EXPECT_EQ(atlas.Broken(), std::vector<std::string>{"Missing"});
  EXPECT_EQ(log.Count(LogLevel::Error, "none.svg"), 1);
}

TEST_F(SpriteAtlasTest, RegisteredSpritesLoadByPathAndByAddressFromOneTexture) {
  Write("shape.svg", kShape);
  const std::string old = Resources::Root();
  Resources::SetRoot(Root());
  // The root and the scale are set before registering and loading, because the atlas needs both.
  // Scale 2 turns the declared 40 by 20 of A into 80 by 40 pixels.
  SpriteAtlas::SetPixelScale(2);
  SpriteAtlas::Register({{"Sprites/Test/A", "shape.svg", {40, 20}, {}}, {"Sprites/Test/B", "shape.svg", {10, 10}, {}}});
  Sprite* a = Resources::Load<Sprite>("Sprites/Test/A");
  Sprite* b = Resources::Load<Sprite>("Sprites/Test/B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Texture(), b->Texture()) << "one atlas";
  EXPECT_EQ(a->TextureRect().Size(), Vector2(80, 40));

  AddressLoader::UseFake();
  auto op = AddressLoader::LoadAsync(AssetRef<Sprite>("Sprites/Test/B"));
  // The load finishes through the dispatcher, so the loop drains it up to three times. A load that
  // never completes then fails the assertion below instead of hanging the run.
  for (int frame = 0; frame < 3 && !op.IsDone(); ++frame) Dispatcher::Drain();
  ASSERT_TRUE(op.IsDone());
  ASSERT_NE(op.Result(), nullptr);
  EXPECT_EQ(op.Result()->Texture(), a->Texture());
  // An equal rect on the same texture shows that the address leads to the picture of B already in
  // the atlas, not to a second copy.
  EXPECT_EQ(op.Result()->TextureRect(), b->TextureRect());
  // The handle is released only after the last use of its result.
  AddressLoader::Release(op);
  SpriteAtlas::SetPixelScale(0);
  Resources::SetRoot(old);
}

}  // namespace
}  // namespace engine::test
