/*
 * Follows pixels from a texture into PNG bytes and back, and then from files on disk through
 * Resources to textures and sprites. Textures count rows from the bottom while a PNG stores the
 * top row first, so encoding has to flip the rows and decoding has to flip them back. The first
 * test reads the raw rows to see the flip, and a later one compares whole pixel arrays after the
 * round trip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/assets/PngReader.h"
#include "engine/assets/Resources.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"


using namespace engine;

namespace {

TEST(Texture2D, EncodesToAPngWithTheTopRowFirst) {
  Texture2D tex(3, 2);
  // Opposite corners of an image that is not square, so a missed flip, a mirrored row or swapped
  // width and height would each show up.
  tex.SetPixel(0, 0, Color32(255, 0, 0, 255));    // bottom-left
  tex.SetPixel(2, 1, Color32(0, 0, 255, 128));    // top-right
  std::vector<uint8_t> png = tex.EncodeToPng();
  // The PNG signature alone takes 8 bytes, so anything useful is longer.
  ASSERT_GT(png.size(), 8u);

  int w = 0, h = 0;
  const std::vector<uint8_t> pixels =
      ReadPngPixels(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), 4, &w, &h);
  ASSERT_FALSE(pixels.empty());
  const uint8_t* data = pixels.data();
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  auto at = [&](int x, int yFromTop) {
    // Four bytes per pixel, matching the channel count asked for above. The bottom-left pixel is
    // at (1 * 3 + 0) * 4 = 12.
    const uint8_t* p = data + (yFromTop * w + x) * 4;
    return Color32(p[0], p[1], p[2], p[3]);
  };
  EXPECT_EQ(at(0, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(at(2, 0), Color32(0, 0, 255, 128));
  // Pixels that were never set are fully transparent black, and come through encoding unchanged.
  EXPECT_EQ(at(1, 0), Color32(0, 0, 0, 0));
}

TEST(Texture2D, PixelAccessStaysInsideTheImage) {
  engine::test::HeadlessWorld hw;
  Texture2D tex(2, 2);
  // Writing and reading treat a position outside differently: the write is dropped, while reading
  // 7, 7 returns the pixel at 1, 1.
  tex.SetPixel(5, 5, Color32(1, 2, 3, 4));  // ignored
  tex.SetPixel(1, 1, Color32(9, 9, 9, 9));
  EXPECT_EQ(tex.GetPixel(7, 7), Color32(9, 9, 9, 9)) << "reads clamp to the edge";
  // Four pixels are needed for 2 by 2, so three are refused as a whole and no part of them is
  // copied.
  tex.SetPixels(std::vector<Color32>(3));
  EXPECT_EQ(tex.GetPixel(1, 1), Color32(9, 9, 9, 9)) << "a wrong-sized array is refused";
  hw.ExpectLog(LogLevel::Error, "3 pixels for a 2x2 texture");
  // A width or height below 1 is raised to 1, so a texture always has at least one pixel.
  Texture2D tiny(0, -4);
  EXPECT_EQ(tiny.Width(), 1);
  EXPECT_EQ(tiny.Height(), 1);
}

// Pictures under assets/ load by path as textures and whole-picture sprites, bottom row first.
TEST(Texture2D, PngFilesLoadAsTexturesAndSpritesByPath) {
  engine::test::HeadlessWorld hw;
  RegisterPngFileTypes();
  // The root applies to the whole process, so it is remembered here and put back at the end for
  // the tests that follow.
  const std::string oldRoot = Resources::Root();
  const engine::test::TempFolder root("pruxa-png");
  std::filesystem::create_directories(root / "Pictures");
  Texture2D source(3, 2);
  source.SetPixel(0, 0, Color32(255, 0, 0, 255));
  source.SetPixel(2, 1, Color32(0, 0, 255, 128));
  const std::vector<uint8_t> png = source.EncodeToPng();
  // The stream is a temporary that closes at the end of this statement, so the copy below reads a
  // finished file.
  std::ofstream(root / "Pictures/Photo.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // The same picture under a second path, so that it can be loaded as a texture without having
  // been loaded as a sprite before.
  std::filesystem::copy_file(root / "Pictures/Photo.png", root / "Pictures/Plain.png");
  std::ofstream(root / "Pictures/Broken.png") << "not a picture";
  Resources::SetRoot(root.String());

  int w = -1, h = -1;
  const std::vector<Color32> decoded =
      DecodePng(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &w, &h);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(decoded, source.Pixels());
  // Bytes that cannot be decoded give an empty result and set the width to 0, replacing the 3 left
  // from the call before.
  EXPECT_TRUE(DecodePng("garbage", &w, &h).empty());
  EXPECT_EQ(w, 0);

  // Paths are relative to the root and leave out the extension. The sprite brings its own texture
  // and covers the whole picture.
  Sprite* sprite = Resources::Load<Sprite>("Pictures/Photo");
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->Texture(), nullptr);
  EXPECT_EQ(sprite->Texture()->GetPixel(0, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(sprite->Texture()->GetPixel(2, 1), Color32(0, 0, 255, 128));
  EXPECT_EQ(sprite->TextureRect().width, 3);
  EXPECT_EQ(sprite->TextureRect().height, 2);
  EXPECT_EQ(Resources::Load<Sprite>("Pictures/Photo"), sprite) << "cached";
  Texture2D* plain = Resources::Load<Texture2D>("Pictures/Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Pixels(), source.Pixels());
  // A file that exists but does not decode gives null and an error in the log, not an empty
  // sprite.
  EXPECT_EQ(Resources::Load<Sprite>("Pictures/Broken"), nullptr);
  hw.ExpectLog(LogLevel::Error, "is not a PNG image");

  Resources::SetRoot(oldRoot);
}

}  // namespace
