// The shipped sprite table on the assembled game scene: every sprite the screens and the data name has a drawing
// that rasterises, and every catalogue item a picture in its own colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AddressLoader.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "game/content/GameScene.h"
#include "game/content/IconSprites.h"
#include "game/content/InterfacePalette.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/core/CountryCodeHelper.h"
#include "game/economy/InventoryDataSo.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/ui/base/SpriteManager.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogRecorder.h"

namespace pruxa::test {
namespace {

// Builds the whole game world and steps it once before each test, so the bodies can load the
// registered content and reach the scene's managers through their Instance.
class SpriteContentTest : public ::testing::Test {
 protected:
  SpriteContentTest() {
    BuildGameWorld(hw.world());
    hw.Step();
  }
  // The result is dereferenced directly, so the catalogue must be loadable from kPath, which holds
  // once the constructor has built the world.
  static const InventoryDataSo& Catalogue() {
    return *engine::Resources::Load<InventoryDataSo>(InventoryDataSo::kPath);
  }
  engine::test::HeadlessWorld hw;
};

TEST_F(SpriteContentTest, EverySpriteTheScreensAndTheDataNameIsDrawnWithoutAnError) {
  // Names are gathered from the path constants, the literal paths, the flags and the catalogue,
  // then loaded in one loop. A sprite added to the constants has to be added here as well to be
  // covered.
  std::vector<std::string> names = {
      SpritePaths::kGem, SpritePaths::kPetGem, SpritePaths::kTicket, SpritePaths::kKey, SpritePaths::kKeyEmpty,
      SpritePaths::kCrown, SpritePaths::kSettings, SpritePaths::kSoundOn, SpritePaths::kSoundOff,
      SpritePaths::kMusicOn, SpritePaths::kMusicOff, SpritePaths::kVibrationOn, SpritePaths::kVibrationOff,
      SpritePaths::kLanguage, SpritePaths::kLock, SpritePaths::kAdBadge, SpritePaths::kClose, SpritePaths::kBack,
      SpritePaths::kPlay, SpritePaths::kStar, SpritePaths::kGift, SpritePaths::kChestClosed, SpritePaths::kChestOpen,
      SpritePaths::kTrophy, SpritePaths::kMagnet, SpritePaths::kTick, SpritePaths::kButtonPink,
      SpritePaths::kButtonGreen, SpritePaths::kButtonOrange, SpritePaths::kButtonGray, SpritePaths::kButtonRed,
      SpritePaths::kToggleOn, SpritePaths::kToggleOff, SpritePaths::kPanel, SpritePaths::kPanelSmall,
      SpritePaths::kCard, SpritePaths::kRibbon, SpritePaths::kTopBar, SpritePaths::kLevelBox,
      SpritePaths::kCounterBack, SpritePaths::kToast, SpritePaths::kRow, SpritePaths::kGlow,
      SpritePaths::kChestBackground, SpritePaths::kChestTile, SpritePaths::kChestTileOpen, SpritePaths::kChestPrize,
      SpritePaths::kProgressBack, SpritePaths::kProgressFill, IconPaths::kHeel, IconPaths::kPet, IconPaths::kJewel,
      IconPaths::kBonus, IconPaths::kHand, IconPaths::kRing, IconPaths::kDisc, IconPaths::kPreviousHeel,
      IconPaths::kPreviousPet, IconPaths::kCurrentHeel, IconPaths::kCurrentPet, IconPaths::kNextHeel,
      IconPaths::kNextPet,
      // Sprites of screens still to come: the shop's rarity backgrounds, the league's and the challenges' own.
      "Sprites/Shop/CuteBg", "Sprites/Shop/StarBg", "Sprites/Shop/QueenBg", "Sprites/Shop/GoddessBg",
      "Sprites/League/Active", "Sprites/League/FullActive", "Sprites/League/Passive", "Sprites/League/ActiveIcon",
      "Sprites/League/PassiveIcon", "Sprites/League/RankGold", "Sprites/League/RankSilver",
      "Sprites/League/RankBronze", "Sprites/League/RankBackground1", "Sprites/Challenges/Easy",
      "Sprites/Challenges/Moderate", "Sprites/Challenges/Expert", "Sprites/Challenges/Green",
      "Sprites/Challenges/Red", "Sprites/Icons/CheckpointFlag", "Sprites/Icons/Pet", "Sprites/Icons/Room"};
  // The data: the sprite manager's reward and model kinds, the country flags, every item and model picture.
  const auto* flags = engine::Resources::Load<CountryCodeHelper>(SpritePaths::kCountryFlags);
  ASSERT_NE(flags, nullptr);
  // The exact count means that adding or removing a country needs this number changed too.
  EXPECT_EQ(flags->FlagList.size(), 5u);
  for (const auto& flag : flags->FlagList) {
    // The assertion guards the next line, which reads through the reference; the flag's path tells
    // which entry failed to load.
    ASSERT_NE(flag.Get(), nullptr) << flag.Path();
    names.push_back(flag.Get()->FlagSprite.Path());
  }
  // The catalogue stores addresses, and the loop below passes them to Resources as paths, so both
  // must be the same string.
  for (const ItemSo& item : Catalogue().ItemSoList) names.push_back(item.itemSprite.Address());
  for (const ModelSo& model : Catalogue().ModelSoList) names.push_back(model.modelSprite.Address());
  for (const std::string& name : names) EXPECT_NE(engine::Resources::Load<engine::Sprite>(name), nullptr) << name;
  SpriteManager* manager = SpriteManager::Instance.Get();
  ASSERT_NE(manager, nullptr) << "the scene's sprite manager";
  // A kind that gives the same pointer as DefaultSprite has no picture of its own, so inequality
  // is the whole check.
  for (SpriteType type : {SpriteType::GemSprite, SpriteType::Ticket, SpriteType::DoubleGem, SpriteType::TripleGem,
                          SpriteType::DoubleTicket, SpriteType::TripleTicket, SpriteType::CorvelleSprite,
                          SpriteType::ZephrineSprite})
    EXPECT_NE(manager->GetSprite(type), manager->DefaultSprite.Get()) << engine::EnumName(type) << " has its own";

  // Rasterised as a window would: every file draws, with no error logged.
  engine::test::LogRecorder log;
  const engine::SpriteAtlas atlas(engine::SpriteAtlas::Registered(), engine::Resources::Root(), 0.5f);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(atlas.Broken().empty()) << atlas.Broken().front();
  // The recorder is created just before the atlas, so this counts the errors of the drawing and
  // not those of building the scene.
  EXPECT_EQ(log.Errors(), 0) << log.Dump();
  // A limit on the whole texture, not on one sprite: adding many or large drawings can break it.
  EXPECT_LE(atlas.Texture()->Width(), 4096);
}

TEST_F(SpriteContentTest, EveryCatalogueItemHasAPictureInItsOwnColourDistinctWithinItsType) {
  const engine::SpriteAtlas atlas(engine::SpriteAtlas::Registered(), engine::Resources::Root(), 0.5f);
  // Keyed by item type, so two items may share a colour as long as their types differ.
  std::map<ItemType, std::set<uint32_t>> colours;
  for (const ItemSo& item : Catalogue().ItemSoList) {
    const std::string& name = item.itemSprite.Address();
    const engine::Color32 c(ItemColor(item.itemId));
    // Packs the three channels into one number, leaving alpha out: (255, 128, 0) becomes 0xFF8000.
    // insert() reports false in second when the type already holds that number.
    EXPECT_TRUE(colours[item.itemType].insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b).second)
        << item.name << " shares its colour with another item of its type";
    // The silhouette's main part is in the item's colour.
    const engine::Rect r = atlas.RectOf(name);
    // A sprite without an area would give the loops below no pixel to count, so the test stops
    // here and names it.
    ASSERT_GT(r.width, 0) << name;
    int tinted = 0;
    for (int y = 0; y < static_cast<int>(r.height); ++y)
      for (int x = 0; x < static_cast<int>(r.width); ++x) {
        // x and y run inside the sprite; adding the rectangle's origin turns them into atlas
        // pixels.
        const engine::Color32 p = atlas.Texture()->GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y);
        // Only fully opaque pixels count, as a see-through edge is no proof of the fill colour.
        // Each channel may be off by at most 3: for an item channel of 200, the values 197 to 203
        // match.
        tinted += p.a == 255 && std::abs(p.r - c.r) < 4 && std::abs(p.g - c.g) < 4 && std::abs(p.b - c.b) < 4;
      }
    // More than a twentieth of the rectangle must match, which leaves room for background,
    // outlines and highlights. A sprite of 80 by 80 has 6400 pixels and needs at least 321.
    EXPECT_GT(tinted, static_cast<int>(r.width * r.height) / 20) << name << " is not drawn in its colour";
  }
}

TEST_F(SpriteContentTest, AnItemPictureArrivesThroughTheItemsOwnLoader) {
  ItemSerializable* item = InventoryManager::Instance->GetItem(ItemId::MedusaGreen);
  ASSERT_NE(item, nullptr);
  // Held by reference, so the wait below watches the item's own operation and not a copy.
  auto& op = item->GetSpriteLoader();
  // The load finishes while the world steps. The limit of 10 makes a load that never ends fail
  // here and not hang the test.
  ASSERT_TRUE(hw.StepUntil([&] { return op.IsDone(); }, 10));
  ASSERT_NE(op.Result(), nullptr) << op.Error();
  EXPECT_EQ(op.Result()->TextureRect().Size(), engine::Vector2(160, 160)) << "headless: the size without pixels";
}

// The flat fills and texts of the screens and the drawings share one palette: a colour changed in one place only
// would leave a screen in two shades.
TEST_F(SpriteContentTest, TheScreensColoursAreThePalettesAndTheDrawingsUseThem) {
  const auto* palette = engine::Resources::Load<InterfacePalette>(InterfacePalette::kPath);
  ASSERT_NE(palette, nullptr);
  // An unknown name gives an empty string, from which sscanf reads no number, so the assertion
  // below fails with the name that is absent from the palette.
  auto colour = [&](const std::string& name) {
    for (const InterfaceColor& c : palette->Colors)
      if (c.Name == name) return c.Color;
    return std::string();
  };
  // Pairs a palette name with the constant used in code. The two need not be spelled alike:
  // "Muted" goes with kGrey.
  const struct {
    const char* name;
    engine::Color code;
  } shared[] = {{"Pink", screen_parts::kPink}, {"Green", screen_parts::kGreen}, {"Muted", screen_parts::kGrey},
                {"Ink", screen_parts::kInk}};
  for (const auto& c : shared) {
    unsigned r = 0, g = 0, b = 0;
    const std::string hex = colour(c.name);
    // Each %2x reads two hex digits, so "#ff8000" gives 255, 128 and 0. Fewer than three values
    // means the entry is missing or not in this form.
    ASSERT_EQ(std::sscanf(hex.c_str(), "#%2x%2x%2x", &r, &g, &b), 3) << c.name;
    const engine::Color32 code(c.code);
    // Each channel may differ by 3 steps of 255: a constant of 200 agrees with hex c8 (200) and cb
    // (203), but not with cc (204).
    EXPECT_NEAR(code.r, r, 3) << c.name;
    EXPECT_NEAR(code.g, g, 3) << c.name;
    EXPECT_NEAR(code.b, b, 3) << c.name;
  }
  // Every palette colour the drawings spell is drawn somewhere, so changing it recolours something.
  std::string drawings;
  // Joins all drawings into one text, so a single search tells whether any of them uses a colour.
  // Entries that cannot be read are left out.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Resources::Root() + "/Sprites/Svg")) {
    std::string text;
    if (engine::Resources::ReadFile(entry.path().string(), text)) drawings += text;
  }
  for (const InterfaceColor& c : palette->Colors)
    if (!c.Drawn.empty()) {
      // The match is on the exact text: the same colour written in other letter case or another
      // notation in the drawings does not count.
      EXPECT_NE(drawings.find(c.Drawn), std::string::npos) << c.Name << " " << c.Drawn << " is in no drawing";
    }
  // Only the order of the two sizes is fixed, so both can be changed freely while the title stays
  // larger.
  EXPECT_GT(palette->SizeOf("Title"), palette->SizeOf("Body"));
}

}  // namespace
}  // namespace pruxa::test
