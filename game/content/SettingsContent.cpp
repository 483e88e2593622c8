/*
 * Builds the settings screen as a tree of nodes under one root and fills the fields of its
 * controllers on the way. BuildSettings lays a dimmed backdrop and a panel, then stacks the level
 * box, three switch rows, the quality knob, the language row, two buttons and the version texts
 * down the panel. The settings controller sits on the root and receives pointers to most of these;
 * the quality knob and the contact button have components of their own. Positions are offsets from
 * the centre of the parent, so moving a row means checking its neighbours' heights.
 */
#include "game/content/SettingsContent.h"

#include "engine/core/Transform.h"
#include "engine/text/LocalizationParams.h"
#include "engine/text/Localize.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/ui/menu/ContactUsUIController.h"
#include "game/ui/menu/SettingButtonGroup.h"
#include "game/ui/menu/SettingsToggleButton.h"
#include "game/ui/menu/SettingsUiController.h"
#include "game/ui/menu/VersionStamp.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace screen_parts;

namespace {

const Color kIconOff{0.55f, 0.5f, 0.58f, 1.0f};
const Color kTrack{0.88f, 0.82f, 0.88f, 1.0f};

// A labelled row with an on/off switch at its right; the switch's icon sits inside it.
SettingButtonGroup* SwitchRow(const char* name, engine::Transform* panel, float y, const char* term, const char* onIcon,
                              const char* offIcon) {
  // Children are placed from the row's centre, so the 760 width runs from -380 to 380. The label
  // covers -380 to 40 and the switch 180 to 360.
  GameObject* row = Node(name, panel, {0.5f, 0.5f}, {0, y}, {760, 130});
  TextNode("Label", row->transform(), {-170, 0}, {420, 110}, 56, kInk, term)
      ->SetAlignment(engine::TextAnchor::MiddleLeft);
  GameObject* switchGo = Node("Switch", row->transform(), {0.5f, 0.5f}, {270, 0}, {180, 90});
  auto* buttonImage = Picture(*switchGo, SpritePaths::kToggleOn);
  auto* button = switchGo->AddComponent<engine::Button>();
  // A child of the switch, but set 150 left of its centre: in the row it covers 80 to 160, in the
  // gap between the label and the switch.
  GameObject* icon = Node("Icon", switchGo->transform(), {0.5f, 0.5f}, {-150, 0}, {80, 80});
  auto* iconImage = Picture(*icon, onIcon, kPink);
  iconImage->SetRaycastTarget(false);
  auto* group = row->AddComponent<SettingButtonGroup>();
  group->Button = button;
  group->ButtonImage = buttonImage;
  group->IconImage = iconImage;
  // The switch changes by sprite alone, as both its colours are white. The icon changes in sprite
  // and tint, from pink to the dull off colour.
  group->ButtonOnSprite = LoadSprite(SpritePaths::kToggleOn);
  group->ButtonOffSprite = LoadSprite(SpritePaths::kToggleOff);
  group->OnIconSprite = LoadSprite(onIcon);
  group->OffIconSprite = LoadSprite(offIcon);
  group->ButtonOnColor = Color::White();
  group->ButtonOffColor = Color::White();
  group->IconOnColor = kPink;
  group->IconOffColor = kIconOff;
  return group;
}

// The three-position quality knob on its track, with the positions named under it.
void QualityRow(engine::Transform* panel, float y) {
  GameObject* row = Node("Quality", panel, {0.5f, 0.5f}, {0, y}, {760, 220});
  TextNode("Label", row->transform(), {0, 70}, {760, 80}, 56, kInk, "GRAPHICS");
  GameObject* track = Node("Track", row->transform(), {0.5f, 0.5f}, {0, -10}, {520, 60});
  Picture(*track, SpritePaths::kProgressBack, kTrack);
  GameObject* knob = Node("Knob", track->transform(), {0.5f, 0.5f}, {0, 0}, {110, 90});
  Picture(*knob, SpritePaths::kButtonPink);
  auto* toggle = knob->AddComponent<SettingsToggleButton>();
  // Knob stops, measured from the track's centre. At 200 the 110 wide knob reaches 255, just
  // inside the track's half width of 260; a wider knob or a further stop would stick out.
  toggle->Left = -200;
  toggle->Center = 0;
  toggle->Right = 200;
  const struct {
    const char* name;
    float x;
    // The same x values as the knob's stops. They line up because the track is centred in the row;
    // change both together.
    const char* term;
  } marks[] = {{"Low", -200, "LOW"}, {"Auto", 0, "AUTO"}, {"High", 200, "HIGH"}};
  for (const auto& mark : marks)
    TextNode(mark.name, row->transform(), {mark.x, -80}, {200, 60}, 40, kGrey, mark.term);
}

void BuildSettings(GameObject& root) {
  ScreenRoot(root);
  Fill(*Node("Dim", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kDim);
  GameObject* panel = Node("Panel", root.transform(), {0.5f, 0.5f}, {0, 0}, {900, 1500});
  Picture(*panel, SpritePaths::kPanel);
  engine::Transform* p = panel->transform();
  TextNode("Title", p, {0, 660}, {700, 120}, 76, kPink, "SETTINGS");
  // With no term the label gets no translation, and the close sprite replaces the pink one
  // ButtonNode put on the image.
  auto* close = ButtonNode("CloseButton", p, {380, 670}, {100, 100}, kPink, nullptr);
  close->GetComponent<engine::Image>()->SetSprite(LoadSprite(SpritePaths::kClose));

  auto* controller = root.AddComponent<SettingsUiController>();
  controller->HideButton = close;
  // The level the player is on, as the top bar shows it; the bar fits the box to the text.
  GameObject* levelBox = Node("LevelBox", p, {0.5f, 0.5f}, {0, 555}, {300, 72});
  Picture(*levelBox, SpritePaths::kLevelBox);
  controller->LevelTextRect = static_cast<engine::RectTransform*>(levelBox->transform());
  controller->LevelText = TextNode("LevelText", levelBox->transform(), {0, 0}, {300, 72}, 44, Color::White());
  // No term is set here, so the text is left empty for code that fills in the level.
  controller->LevelText->gameObject()->AddComponent<engine::Localize>();
  controller->LevelText->gameObject()->AddComponent<engine::LocalizationParams>();
  auto* textRect = static_cast<engine::RectTransform*>(controller->LevelText->transform());
  // Replaces the fixed 300 by 72 with the full size of the level box, so the text area follows
  // when the box is resized.
  textRect->SetAnchors({0, 0}, {1, 1});
  textRect->SetSizeDelta({0, 0});
  // The switch rows are 140 apart and 130 high, which leaves 10 between them. The taller quality
  // row covers 80 to -140, below the music row's end at 95 and above the language row's start at
  // -175.
  controller->HapticButtonGroup = SwitchRow("Haptic", p, 440, "HAPTICS", SpritePaths::kVibrationOn, SpritePaths::kVibrationOff);
  controller->SoundButtonGroup = SwitchRow("Sound", p, 300, "SOUND", SpritePaths::kSoundOn, SpritePaths::kSoundOff);
  controller->MusicButtonGroup = SwitchRow("Music", p, 160, "MUSIC", SpritePaths::kMusicOn, SpritePaths::kMusicOff);
  QualityRow(p, -30);

  GameObject* language = Node("LanguageRow", p, {0.5f, 0.5f}, {0, -240}, {760, 130});
  TextNode("Label", language->transform(), {-170, 0}, {420, 110}, 56, kInk, "LANGUAGE")
      ->SetAlignment(engine::TextAnchor::MiddleLeft);
  // ButtonNode fills this pointer with its label. No term is given, so no Localize component is
  // added that could compete with the language name written there.
  engine::Text* languageName = nullptr;
  controller->LanguageButton =
      ButtonNode("LanguageButton", language->transform(), {200, 0}, {320, 110}, kPink, nullptr, &languageName);
  languageName->SetFontSize(44);
  controller->LanguageText = languageName;

  engine::Text* ppLabel = nullptr;
  engine::Text* contactLabel = nullptr;
  // Two buttons 380 wide at -200 and 200 leave a gap of 20 and end at 390, within the panel's half
  // width of 450.
  controller->PPButton = ButtonNode("PrivacyPolicyButton", p, {-200, -420}, {380, 110}, kGrey, "PRIVACY POLICY", &ppLabel);
  auto* contact = panel->AddComponent<ContactUsUIController>();
  contact->SendButton = ButtonNode("ContactButton", p, {200, -420}, {380, 110}, kGrey, "CONTACT US", &contactLabel);
  for (engine::Text* label : {ppLabel, contactLabel}) label->SetFontSize(42);  // the longer English fits the half row

  GameObject* versions = Node("Versions", p, {0.5f, 0.5f}, {0, -600}, {760, 120});
  auto* stamp = versions->AddComponent<VersionStamp>();
  // Both texts are made without a term and stay empty until the stamp is filled.
  stamp->CurrentVersionText = TextNode("CurrentVersion", versions->transform(), {-190, 0}, {360, 80}, 40, kGrey);
  stamp->PreviousVersionText = TextNode("PreviousVersion", versions->transform(), {190, 0}, {360, 80}, 40, kGrey);
  controller->VersionStampComponent = stamp;
}

}  // namespace

void RegisterSettingsContent() { RegisterScreen(SettingsPaths::kSettings, BuildSettings); }

}  // namespace pruxa
