/*
 * Gives the screens fixed names for their pictures and three functions that turn names and item
 * ids into sprites and colours. A name is a key that has to match the Name of a row in the sprite
 * table, and that row supplies the SVG and the drawn size. RegisterSpriteContent comes first,
 * before the screen builders that call LoadSprite. The compiler can't check the strings against
 * the table, so a mistyped or renamed key only shows at run time, as an error and a null sprite.
 */
#pragma once
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// Names of the drawn sprites the screens use (all listed in the sprite table).
struct SpritePaths {
  // Names the table's own data file, not a sprite: the key is the path under the assets folder
  // without its extension, so this one stands for assets/Sprites/SpriteTable.json.
  static constexpr const char* kTable = "Sprites/SpriteTable";
  static constexpr const char* kSpriteTypes = "UI/SpriteTypes/SpriteTypeList";  // the sprite manager's list
  static constexpr const char* kCountryFlags = "Flags/CountryCodeHelper";
  static constexpr const char* kGem = "Sprites/Icons/Gem";
  static constexpr const char* kPetGem = "Sprites/Icons/PetGem";
  static constexpr const char* kTicket = "Sprites/Icons/Ticket";
  static constexpr const char* kKey = "Sprites/Icons/Key";
  // The folder differs from that of kKey, so a key can't be worked out from the constant's name;
  // copy it from the table row.
  static constexpr const char* kKeyEmpty = "Sprites/Chest/KeyEmpty";
  static constexpr const char* kCrown = "Sprites/Icons/Crown";
  static constexpr const char* kSettings = "Sprites/Icons/Settings";
  static constexpr const char* kSoundOn = "Sprites/Icons/SoundOn";
  static constexpr const char* kSoundOff = "Sprites/Icons/SoundOff";
  static constexpr const char* kMusicOn = "Sprites/Icons/MusicOn";
  static constexpr const char* kMusicOff = "Sprites/Icons/MusicOff";
  static constexpr const char* kVibrationOn = "Sprites/Icons/VibrationOn";
  static constexpr const char* kVibrationOff = "Sprites/Icons/VibrationOff";
  static constexpr const char* kLanguage = "Sprites/Icons/Language";
  static constexpr const char* kLock = "Sprites/Icons/Lock";
  static constexpr const char* kAdBadge = "Sprites/Icons/AdBadge";
  static constexpr const char* kClose = "Sprites/Icons/Close";
  static constexpr const char* kBack = "Sprites/Icons/Back";
  static constexpr const char* kPlay = "Sprites/Icons/Play";
  static constexpr const char* kStar = "Sprites/Icons/Star";
  static constexpr const char* kGift = "Sprites/Icons/Gift";
  static constexpr const char* kChestClosed = "Sprites/Icons/ChestClosed";
  static constexpr const char* kChestOpen = "Sprites/Icons/ChestOpen";
  static constexpr const char* kTrophy = "Sprites/Icons/Trophy";
  static constexpr const char* kMagnet = "Sprites/Icons/Magnet";
  static constexpr const char* kTick = "Sprites/Icons/Tick";
  // The constants from here to kIconRing carry "Icon" in their names but not in the last part of
  // their strings: kIconDress is "Sprites/Icons/Dress".
  static constexpr const char* kIconDress = "Sprites/Icons/Dress";
  static constexpr const char* kIconHeel = "Sprites/Icons/Heel";
  static constexpr const char* kIconJewel = "Sprites/Icons/Jewel";
  static constexpr const char* kIconPet = "Sprites/Icons/Pet";
  static constexpr const char* kIconRoom = "Sprites/Icons/Room";
  static constexpr const char* kIconRing = "Sprites/Icons/Ring";
  static constexpr const char* kShopCuteBg = "Sprites/Shop/CuteBg";
  static constexpr const char* kShopStarBg = "Sprites/Shop/StarBg";
  static constexpr const char* kShopQueenBg = "Sprites/Shop/QueenBg";
  static constexpr const char* kShopGoddessBg = "Sprites/Shop/GoddessBg";
  static constexpr const char* kButtonPink = "Sprites/UI/ButtonPink";
  static constexpr const char* kButtonGreen = "Sprites/UI/ButtonGreen";
  static constexpr const char* kButtonOrange = "Sprites/UI/ButtonOrange";
  static constexpr const char* kButtonGray = "Sprites/UI/ButtonGray";
  static constexpr const char* kButtonRed = "Sprites/UI/ButtonRed";
  static constexpr const char* kToggleOn = "Sprites/UI/ToggleOn";
  static constexpr const char* kToggleOff = "Sprites/UI/ToggleOff";
  static constexpr const char* kPanel = "Sprites/UI/Panel";
  static constexpr const char* kPanelSmall = "Sprites/UI/PanelSmall";
  static constexpr const char* kCard = "Sprites/UI/Card";
  static constexpr const char* kRibbon = "Sprites/UI/Ribbon";
  static constexpr const char* kTopBar = "Sprites/UI/TopBar";
  static constexpr const char* kLevelBox = "Sprites/UI/LevelBox";
  static constexpr const char* kCounterBack = "Sprites/UI/CounterBack";
  static constexpr const char* kToast = "Sprites/UI/Toast";
  // Shared by unlike parts: the language list's rows, and the rail and outer frame of the level
  // progress bar. A new drawing or size in the table reaches them all.
  static constexpr const char* kRow = "Sprites/UI/Row";
  // The unlock offer lays this one picture at two sizes, 900 and 700, so the size in its table row
  // is not the size on that screen.
  static constexpr const char* kGlow = "Sprites/UI/Glow";
  static constexpr const char* kChestBackground = "Sprites/Chest/Background";
  static constexpr const char* kChestTile = "Sprites/Chest/Tile";
  static constexpr const char* kChestTileOpen = "Sprites/Chest/TileOpen";
  static constexpr const char* kChestPrize = "Sprites/Chest/Prize";
  static constexpr const char* kProgressBack = "Sprites/ProgressBar/Back";
  // Drawn on the progress bar's mask object, whose growing width also clips the shine that moves
  // inside it.
  static constexpr const char* kProgressFill = "Sprites/ProgressBar/Fill";
};

// Registers every sprite of the sprite table and a picture per catalogue item and model (once).
void RegisterSpriteContent();
// A sprite of the table; a name it lacks is an error and null.
engine::Sprite* LoadSprite(const char* name);
// The item's own colour (assets/Sprites/ItemColors.json); grey for an item without one.
engine::Color ItemColor(ItemId id);

}  // namespace pruxa
