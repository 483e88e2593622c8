// The UI painter under a private X server: an overlay canvas with a panel, a rich text line, a clipped image and
// a radial fill, drawn to PNG and checked pixel by pixel; and the font measures and fills it relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/PngReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextMetrics.h"
#include "engine/text/TextSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/RadialFill.h"
#include "engine/window/TtfFonts.h"
#include "engine/window/TtfTextMeasurer.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/UiPainter.h"
#include "engine/window/Window.h"
#include "tests/engine/window/Xvfb.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"


namespace engine {
namespace {

// A rect at logical pixels (x, y) of size (w, h) under a full-screen parent.
RectTransform* Box(const std::string& name, Transform* parent, float x, float y, float w, float h) {
  GameObject* go = GameObject::CreateUi(name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, y});
  return rt;
}

Image* Panel(const std::string& name, Transform* parent, Rect r, Color c) {
  Image* image = Box(name, parent, r.x, r.y, r.width, r.height)->gameObject()->AddComponent<Image>();
  image->SetColor(c);
  return image;
}

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  // At logical pixel (x, y), origin bottom-left, of the 1080x1920 screen.
  const unsigned char* At(float x, float y) const {
    const int px = static_cast<int>(x * w / 1080.0f), py = h - 1 - static_cast<int>(y * h / 1920.0f);
    return &rgb[(static_cast<size_t>(py) * w + px) * 3];
  }
};

Picture Shoot(Window& window, World& world) {
  window.Render(world);
  const test::TempFolder folder("pruxa-ui");
  const std::string path = (folder / "shot.png").string();
  Picture p;
  if (!window.Screenshot(path)) return p;
  window.Present();
  p.rgb = ReadPngFile(path, 3, &p.w, &p.h);
  return p;
}

void ExpectColour(const Picture& p, float x, float y, int r, int g, int b, const char* what) {
  const unsigned char* c = p.At(x, y);
  EXPECT_NEAR(c[0], r, 6) << what;
  EXPECT_NEAR(c[1], g, 6) << what;
  EXPECT_NEAR(c[2], b, 6) << what;
}

const Rect kPanel(100, 1200, 880, 400);
const Rect kLabel(140, 1300, 800, 200);
const Rect kMask(100, 300, 400, 200);
const Rect kDial(600, 700, 300, 300);
const Rect kGems(100, 1020, 400, 150);

TEST(UiPainter, PanelTextClipAndFillLandWhereTheyMust) {
  test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server for the painter test: " << x.Why();
  test::HeadlessWorld h;
  auto window = std::make_unique<Window>();
  std::string why;
  if (!window->Open(WindowConfig{}, &why)) GTEST_SKIP() << "no GL 3.3 window on this X server: " << why;
  if (!TtfFonts().Usable()) GTEST_SKIP() << "the UI font is not installed";
  AddUiPainter(*window);
  EXPECT_EQ(TextMetrics::CurrentMode(), TextMetrics::Mode::Real);

  Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1));
  GameObject* root = GameObject::CreateUi("Canvas");
  root->AddComponent<Canvas>()->Fit();
  root->AddComponent<CanvasScaler>();
  Transform* canvas = root->transform();
  Image* panel = Panel("Panel", canvas, kPanel, Color(0.9f, 0.2f, 0.1f, 1));
  Text* label = Box("Label", canvas, kLabel.x, kLabel.y, kLabel.width, kLabel.height)->gameObject()->AddComponent<Text>();
  label->SetFontSize(96);
  label->SetAlignment(TextAnchor::MiddleLeft);
  label->SetText("Pruxa 跑道 <color=#00FF00>GO</color>");
  RectTransform* mask = Box("Mask", canvas, kMask.x, kMask.y, kMask.width, kMask.height);
  mask->gameObject()->AddComponent<RectMask2D>();
  Panel("Wide", mask, Rect(0, 0, 800, 200), Color(0, 0, 1, 1));
  Image* dial = Panel("Dial", canvas, kDial, Color(1, 1, 0, 1));
  dial->SetType(ImageType::Filled);
  dial->SetFillMethod(FillMethod::Radial360);
  dial->SetFillOrigin(0);
  dial->SetFillAmount(0.5f);  // from the bottom clockwise: the left half
  auto pair = std::make_shared<Texture2D>(8, 1);  // green | cyan, wide enough that filtering blends only at the seam
  for (int i = 0; i < 8; ++i) pair->SetPixel(i, 0, i < 4 ? Color32(0, 255, 0, 255) : Color32(0, 255, 255, 255));
  pair->Apply();
  Image* bar = Panel("Bar", canvas, Rect(150, 700, 200, 200), Color::White());
  bar->SetSprite(std::make_shared<Sprite>(pair, Rect(0, 0, 8, 1)));
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(0.5f);  // the left half of the rect and of the picture
  RectTransform* turned = Box("Turned", canvas, 720, 320, 160, 160);
  turned->SetPivot({0.5f, 0.5f});
  turned->SetAnchoredPosition({800, 400});
  turned->SetLocalEulerAngles({0, 0, 45});
  Image* diamond = turned->gameObject()->AddComponent<Image>();
  diamond->SetSprite(std::make_shared<Sprite>(pair, Rect(4, 0, 4, 1)));
  const test::TempFolder folder("pruxa-gem");
  const std::string picture = (folder / "gem.png").string();
  {
    const std::vector<uint8_t> png = EncodePng(4, 2, std::vector<Color32>(8, Color32(255, 0, 0, 255)));
    std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  TextSprites::Register("probe", {TextSprite{"", 0, "gem", 2.0f, picture}});
  Text* gems = Box("Gems", canvas, kGems.x, kGems.y, kGems.width, kGems.height)->gameObject()->AddComponent<Text>();
  gems->SetFontSize(100);
  gems->SetText("A<sprite=\"probe\" index=0>");
  h.Step();

  const Picture p = Shoot(*window, h.world());
  ASSERT_EQ(p.w, 720);
  ASSERT_EQ(p.h, 1280);
  ExpectColour(p, 40, 1850, 51, 51, 51, "background");
  ExpectColour(p, kPanel.x + 20, kPanel.y + 20, 230, 51, 26, "panel outside the text");
  ExpectColour(p, kPanel.XMax() - 20, kPanel.YMax() - 20, 230, 51, 26, "panel's far corner");
  ExpectColour(p, 300, 400, 0, 0, 255, "image inside its mask");
  ExpectColour(p, 600, 400, 51, 51, 51, "image cut at the mask's edge");
  ExpectColour(p, kDial.x + 60, kDial.Center().y, 255, 255, 0, "filled half of the dial");
  ExpectColour(p, kDial.XMax() - 60, kDial.Center().y, 51, 51, 51, "empty half of the dial");
  ExpectColour(p, 170, 800, 0, 255, 0, "filled bar's start");
  ExpectColour(p, 235, 800, 0, 255, 0, "filled bar shows the left half of its picture");
  ExpectColour(p, 300, 800, 51, 51, 51, "filled bar's empty part");
  ExpectColour(p, 800, 400, 0, 255, 255, "turned sprite's middle");
  ExpectColour(p, 800, 500, 0, 255, 255, "turned sprite's top corner");
  ExpectColour(p, 728, 328, 51, 51, 51, "outside the turned sprite, inside its unturned rect");
  int red = 0;
  for (float yy = kGems.y; yy < kGems.YMax(); yy += 1.5f)
    for (float xx = kGems.x; xx < kGems.XMax(); xx += 1.5f) {
      const unsigned char* c = p.At(xx, yy);
      red += c[0] > 240 && c[1] < 20 && c[2] < 20;
    }
  EXPECT_GT(red, 3000) << "the inline sprite's picture, 200 x 100";

  // The text: several colours (white, green, the panel, edges between), and ink no wider than it measures.
  std::set<int> colours;
  int white = 0, green = 0;
  float inkRight = 0;
  for (float yy = kLabel.y; yy < kLabel.YMax(); yy += 1.5f)
    for (float xx = kLabel.x; xx < kLabel.XMax(); xx += 1.5f) {
      const unsigned char* c = p.At(xx, yy);
      colours.insert((c[0] / 32) << 6 | (c[1] / 32) << 3 | (c[2] / 32));
      if (c[0] > 220 && c[1] > 220 && c[2] > 220) ++white;
      if (c[1] > 200 && c[0] < 80 && c[2] < 80) ++green;
      if (std::abs(c[0] - 230) > 30 || std::abs(c[1] - 51) > 30) inkRight = std::max(inkRight, xx);
    }
  EXPECT_GT(colours.size(), 3u) << "text line";
  EXPECT_GT(white, 50) << "white glyphs";
  EXPECT_GT(green, 50) << "the green run";
  const float measured = label->PreferredWidth();
  EXPECT_GT(measured, 300);
  EXPECT_LT(inkRight, kLabel.x + measured + 8) << "ink past the measured width";
  EXPECT_GT(inkRight, kLabel.x + measured - 30) << "measured width far beyond the ink";

  // Destroyed at the end of the next frame, after its canvas update: gone from that frame's picture.
  Destroy(*panel->gameObject(), 0.001f);
  h.Step();
  const Picture after = Shoot(*window, h.world());
  ASSERT_EQ(after.w, 720);
  ExpectColour(after, kPanel.x + 20, kPanel.y + 20, 51, 51, 51, "destroyed panel");

  window.reset();
  EXPECT_EQ(TextMetrics::CurrentMode(), TextMetrics::Mode::Fixed) << "measures go back with the painter";
}

// Runs of quads share draws across flat panels, sprites, text and turned quads; the picture must still stack them
// in hierarchy order and cut each at its own mask, with nothing of a clip leaking to the element after it.
TEST(UiPainter, BatchedRunsKeepDrawOrderAndClips) {
  test::Xvfb x;
  if (!x.Ready()) GTEST_SKIP() << "no X server for the painter test: " << x.Why();
  test::HeadlessWorld h;
  auto window = std::make_unique<Window>();
  std::string why;
  if (!window->Open(WindowConfig{}, &why)) GTEST_SKIP() << "no GL 3.3 window on this X server: " << why;
  if (!TtfFonts().Usable()) GTEST_SKIP() << "the UI font is not installed";
  AddUiPainter(*window);
  Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1));
  GameObject* root = GameObject::CreateUi("Canvas");
  root->AddComponent<Canvas>()->Fit();
  root->AddComponent<CanvasScaler>();
  Transform* canvas = root->transform();
  auto blue = std::make_shared<Texture2D>(4, 4);  // a one-texture atlas: blue left half, magenta right half
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) blue->SetPixel(i, j, i < 2 ? Color32(0, 0, 255, 255) : Color32(255, 0, 255, 255));
  blue->Apply();
  auto sprite = [&](const std::string& name, Rect r, bool left) {
    Image* image = Panel(name, canvas, r, Color::White());
    image->SetSprite(std::make_shared<Sprite>(blue, Rect(left ? 0.0f : 2.0f, 0, 2, 4)));
    return image;
  };

  // Overlapping panels: flat red, a sprite, flat green, the atlas's other sprite, a turned yellow square.
  Panel("Red", canvas, Rect(60, 1500, 400, 300), Color(1, 0, 0, 1));
  sprite("Blue", Rect(260, 1400, 400, 300), true);
  Panel("Green", canvas, Rect(460, 1300, 400, 300), Color(0, 1, 0, 1));
  sprite("Magenta", Rect(660, 1500, 360, 300), false);
  RectTransform* turned = Box("Turned", canvas, 0, 0, 200, 200);
  turned->SetPivot({0.5f, 0.5f});
  turned->SetAnchoredPosition({560, 1450});
  turned->SetLocalEulerAngles({0, 0, 45});
  turned->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 0, 1));
  Panel("Cover", canvas, Rect(560, 1500, 60, 60), Color(0, 1, 1, 1));  // after the turned square: on top of it

  // A masked scroll list: 20 rows of a white band with black text, shifted so rows run past both ends.
  RectTransform* view = Box("View", canvas, 100, 500, 500, 600);
  view->gameObject()->AddComponent<RectMask2D>();
  RectTransform* content = Box("Content", view, 0, -330, 500, 20 * 100);
  for (int i = 0; i < 20; ++i) {
    const float y = 100.0f * static_cast<float>(i);
    Panel("Row", content, Rect(0, y + 5, 500, 90), Color(1, 1, 1, 1));
    Text* t = Box("Label", content, 20, y, 460, 100)->gameObject()->AddComponent<Text>();
    t->SetFontSize(60);
    t->SetColor(Color(0, 0, 0, 1));
    t->SetAlignment(TextAnchor::MiddleLeft);
    t->SetText("Row " + std::to_string(i));
  }
  Panel("AfterList", canvas, Rect(350, 420, 400, 120), Color(1, 0.5f, 0, 1));  // crosses the mask's bottom edge

  // Text over an image, and a flat panel over part of the text.
  sprite("Backdrop", Rect(650, 500, 400, 300), true);
  Text* over = Box("Over", canvas, 650, 500, 400, 300)->gameObject()->AddComponent<Text>();
  over->SetFontSize(150);
  over->SetAlignment(TextAnchor::MiddleCenter);
  over->SetText("<b>HHH</b>");
  Panel("OverText", canvas, Rect(650, 500, 120, 300), Color(0.5f, 0, 0.5f, 1));
  h.Step();

  const Picture p = Shoot(*window, h.world());
  ASSERT_EQ(p.w, 720);
  ExpectColour(p, 100, 1750, 255, 0, 0, "red alone");
  ExpectColour(p, 300, 1550, 0, 0, 255, "the sprite over red");
  ExpectColour(p, 480, 1350, 0, 255, 0, "green over the sprite");
  ExpectColour(p, 850, 1650, 255, 0, 255, "the atlas's other sprite over green");
  ExpectColour(p, 560, 1450, 255, 255, 0, "the turned square over all before it");
  ExpectColour(p, 470, 1360, 0, 255, 0, "green outside the turned square's corner, inside its rect");
  ExpectColour(p, 590, 1530, 0, 255, 255, "the panel after the turned square");

  ExpectColour(p, 300, 520, 255, 255, 255, "a row band at the list's bottom edge");
  ExpectColour(p, 300, 480, 51, 51, 51, "the row below the mask is cut");
  ExpectColour(p, 300, 1120, 51, 51, 51, "the row above the mask is cut");
  ExpectColour(p, 300, 1090, 255, 255, 255, "a row band at the list's top edge");
  ExpectColour(p, 400, 450, 255, 128, 0, "the panel after the list is not cut by its mask");
  ExpectColour(p, 700, 450, 255, 128, 0, "nor outside the mask's columns");
  int ink = 0;  // black glyph pixels inside the list
  for (float yy = 500; yy < 1100; yy += 1.5f)
    for (float xx = 100; xx < 600; xx += 1.5f) {
      const unsigned char* c = p.At(xx, yy);
      ink += c[0] < 40 && c[1] < 40 && c[2] < 40;
    }
  EXPECT_GT(ink, 500) << "the rows' text";

  int white = 0, hidden = 0;  // the text's white over the blue backdrop, none under the panel after it
  for (float yy = 500; yy < 800; yy += 1.5f)
    for (float xx = 650; xx < 1050; xx += 1.5f) {
      const unsigned char* c = p.At(xx, yy);
      const bool isWhite = c[0] > 200 && c[1] > 200 && c[2] > 200;
      (xx < 770 ? hidden : white) += isWhite;
    }
  EXPECT_GT(white, 300) << "text drawn over the image";
  EXPECT_EQ(hidden, 0) << "the panel after the text is under it";
  ExpectColour(p, 660, 650, 128, 0, 128, "the panel over the text");
  ExpectColour(p, 900, 505, 0, 0, 255, "the backdrop under the text's line");
  // Flat quads ride in the glyph atlas's run: the list, its 40 elements and the text sections take a handful of draws.
  EXPECT_LT(window->Renderer().Stats().batchDraws, 16);
}

TEST(UiPainter, RadialFillCoversTheSweptPart) {
  struct Case {
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    float u, v;
    bool covered;
  };
  const Case cases[] = {
      {FillMethod::Radial360, 0.5f, 0, true, 0.2f, 0.5f, true},    // bottom, clockwise: left half first
      {FillMethod::Radial360, 0.5f, 0, true, 0.8f, 0.5f, false},
      {FillMethod::Radial360, 0.5f, 0, false, 0.8f, 0.5f, true},   // counter-clockwise: right half
      {FillMethod::Radial360, 0.25f, 2, true, 0.8f, 0.8f, true},   // top, clockwise: the top-right quarter
      {FillMethod::Radial360, 0.25f, 2, true, 0.2f, 0.8f, false},
      {FillMethod::Radial180, 0.5f, 0, true, 0.2f, 0.8f, true},    // bottom edge: sweeps from the left
      {FillMethod::Radial180, 0.5f, 0, true, 0.8f, 0.8f, false},
      {FillMethod::Radial90, 0.5f, 0, true, 0.2f, 0.8f, true},     // bottom-left corner: from the left edge
      {FillMethod::Radial90, 0.5f, 0, true, 0.8f, 0.2f, false},
      {FillMethod::Radial90, 0.5f, 2, false, 0.2f, 0.8f, true},    // top-right corner, counter-clockwise: from the top edge
      {FillMethod::Radial90, 0.5f, 2, false, 0.8f, 0.2f, false},
      {FillMethod::Radial360, 0, 0, true, 0.2f, 0.5f, false},      // empty
      {FillMethod::Radial360, 1, 0, true, 0.8f, 0.5f, true},       // full
      {FillMethod::Radial360, std::nanf(""), 0, true, 0.2f, 0.5f, false},
  };
  // The fan the painter draws covers the same points: inside one of its triangles exactly where covered.
  auto inFan = [](const std::vector<Vector2>& fan, float u, float v) {
    auto side = [&](Vector2 a, Vector2 b) { return (b.x - a.x) * (v - a.y) - (b.y - a.y) * (u - a.x); };
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
      const float s0 = side(fan[0], fan[i]), s1 = side(fan[i], fan[i + 1]), s2 = side(fan[i + 1], fan[0]);
      if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
    }
    return false;
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(static_cast<int>(c.method)) + " amount " + std::to_string(c.amount) +
                             " origin " + std::to_string(c.origin) + " at " + std::to_string(c.u) + "," + std::to_string(c.v);
    EXPECT_EQ(RadialFill::Covers(c.method, c.amount, c.origin, c.clockwise, c.u, c.v), c.covered) << what;
    EXPECT_EQ(inFan(RadialFill::Fan(c.method, c.amount, c.origin, c.clockwise), c.u, c.v), c.covered) << "fan " << what;
  }
  // A fan leaves the square nowhere and reaches its corners as the sweep passes them.
  const std::vector<Vector2> threeQuarters = RadialFill::Fan(FillMethod::Radial360, 0.75f, 0, true);
  for (const Vector2& p : threeQuarters) EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1);
  EXPECT_TRUE(inFan(threeQuarters, 0.05f, 0.95f)) << "top-left corner";
  EXPECT_FALSE(inFan(threeQuarters, 0.9f, 0.1f)) << "bottom-right corner";
}

TEST(UiPainter, FontMeasuresFollowTheGlyphsAndTheSize) {
  auto fonts = std::make_shared<TtfFonts>();
  if (!fonts->Usable()) GTEST_SKIP() << "the UI font is not installed";
  TtfTextMeasurer m(fonts);
  TextStyle s;
  s.size = 40;
  EXPECT_LT(m.Advance(U'i', s), m.Advance(U'W', s)) << "proportional";
  EXPECT_NEAR(m.Advance(U'跑', s), 40, 4) << "a CJK glyph is about an em";
  TextStyle big = s;
  big.size = 80;
  EXPECT_NEAR(m.Advance(U'W', big), 2 * m.Advance(U'W', s), 1.5f);
  EXPECT_GT(m.LineHeight(s), 40);
  EXPECT_LT(m.LineHeight(s), 80);
  TextStyle bold = s;
  bold.bold = true;
  EXPECT_GE(m.Advance(U'W', bold), m.Advance(U'W', s));
}

TEST(UiPainter, LayoutsMadeBeforeThePainterAreRedoneWithItsFont) {
  if (!TtfFonts().Usable()) GTEST_SKIP() << "the UI font is not installed";
  test::HeadlessWorld h;
  GameObject* root = GameObject::CreateUi("Canvas");
  root->AddComponent<Canvas>()->Fit();
  root->AddComponent<CanvasScaler>();
  RectTransform* row = Box("Row", root->transform(), 0, 0, 1000, 100);
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(true);
  group->SetChildForceExpandWidth(false);
  Text* wide = Box("Wide", row, 0, 0, 10, 10)->gameObject()->AddComponent<Text>();
  wide->SetText("WWWW");
  Text* narrow = Box("Narrow", row, 0, 0, 10, 10)->gameObject()->AddComponent<Text>();
  narrow->SetText("iiii");
  h.Step();
  const float fixed = wide->PreferredWidth();
  EXPECT_FLOAT_EQ(fixed, narrow->PreferredWidth()) << "the fixed measures give every Latin letter one width";
  {
    UiPainter painter;  // draws nothing without a window, but measures
    painter.UseForLayout();
    EXPECT_GT(wide->PreferredWidth(), narrow->PreferredWidth());
    EXPECT_NEAR(narrow->rectTransform()->GetRect().width, narrow->PreferredWidth(), 0.01f);
    EXPECT_NEAR(narrow->rectTransform()->LocalPosition().x - wide->rectTransform()->LocalPosition().x,
                wide->PreferredWidth(), 0.01f)
        << "laid out again at once, not at the next change";
  }
  EXPECT_FLOAT_EQ(wide->PreferredWidth(), fixed) << "fixed measures again once the painter is gone";
}

}  // namespace
}  // namespace engine
