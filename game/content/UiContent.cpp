/*
 * Builds the shared interface in code: the top bar, the toast, the confetti, the language page and
 * the canvas that holds the screens. RegisterUiContent stores a build function under each path;
 * such a function receives an empty root, hangs children and components on it, and last hands the
 * finished parts to a controller through its fields. Sprites are registered before the templates
 * because the builders load them by name. BuildUiLocator needs RegisterUiContent to have run,
 * since it loads the screen table whose type is registered there. PlaceInterface comes after both,
 * as the progress bar's manager looks up its bar through the locator.
 */
#include "game/content/ConsentContent.h"
#include "game/content/UiContent.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Png.h"
#include "engine/text/LocalizationParams.h"
#include "engine/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/ChallengeContent.h"
#include "game/content/CityMapContent.h"
#include "game/content/LeaderboardContent.h"
#include "game/content/LeagueScreensContent.h"
#include "game/content/FashionWeekContent.h"
#include "game/content/ChestContent.h"
#include "game/content/HintsContent.h"
#include "game/content/ParticleContent.h"
#include "game/content/PetOfferContent.h"
#include "game/content/OfferContent.h"
#include "game/content/PopupContent.h"
#include "game/content/ScreenContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/SettingsContent.h"
#include "game/content/ShopContent.h"
#include "game/content/PackShopContent.h"
#include "game/content/BundleOfferContent.h"
#include "game/content/SpriteContent.h"
#include "game/content/UnlockContent.h"
#include "game/services/ParticleSpawner.h"
#include "game/ui/popups/ConfettiUiController.h"
#include "game/ui/popups/DirectSalesConfettiController.h"
#include "game/ui/popups/HoveringTextCanvasController.h"
#include "game/ui/menu/LanguagePageCanvas.h"
#include "game/ui/menu/MagnetUIController.h"
#include "game/ui/menu/TopBarResourceItem.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiDataSource.h"
#include "game/ui/base/UiLocator.h"
#include "game/services/ScreenMatchUpdater.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Despite the name, it colours text here: the title of the language page.
const Color kBoxColor = screen_parts::kPink;

// The cast is unchecked, so it holds only for objects whose transform is a RectTransform: those
// made through CreateUi, and template roots prepared by RegisterUiTemplate. A plain
// GameObject::Create object must not be passed in.
RectTransform* RectOf(GameObject& go) { return static_cast<RectTransform*>(go.transform()); }

// A UI child placed by anchors, pivot, position and size.
RectTransform* Place(GameObject& go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 pos, Vector2 size) {
  RectTransform* rt = RectOf(go);
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  // With both anchors at one point this is the size itself. With the anchors apart it is added to
  // the span between them, so 0 fills the parent along that axis and a negative value leaves a
  // margin.
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

GameObject* Child(const char* name, engine::Transform* parent) { return GameObject::CreateUi(name, parent); }

// Fills the parent on both axes and follows it when it changes size, because the anchors sit in
// opposite corners and nothing is added to the span.
void Stretch(GameObject& go) { Place(go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

// Sets no colour, so callers that want one set it on the returned text. An empty string is passed
// where a Localize component is added to the same object.
engine::Text* Label(GameObject& go, const std::string& text, float size, engine::TextAnchor align) {
  auto* label = go.AddComponent<engine::Text>();
  label->SetFontSize(size);
  label->SetAlignment(align);
  label->SetBold(true);
  label->SetText(text);
  return label;
}

// An image showing a sprite of the table in its own colours.
engine::Image* Picture(GameObject& go, const char* sprite) {
  auto* image = go.AddComponent<engine::Image>();
  // An unknown name gives a null sprite, yet the image is still added and returned, so callers can
  // chain calls on the result without a check.
  image->SetSprite(LoadSprite(sprite));
  return image;
}

// A counter on its dark pill: its number first, its icon second.
TopBarResourceItem* Counter(const char* name, engine::Transform* parent, const char* icon) {
  GameObject* go = Child(name, parent);
  // The position hardly matters, since the layout group of the top bar lines the counters up. The
  // size does: that group is told not to control it, so each pill stays 190 by 80.
  Place(*go, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {190, 80});
  Picture(*go, SpritePaths::kCounterBack);
  GameObject* amount = Child("Amount", go->transform());
  // The pivot on the left edge makes the 80 come off the right side: the number runs from 0 to 110
  // of the pill's 190, and the 64 wide icon from 126 to 190, which leaves a gap of 16 between
  // them.
  Place(*amount, {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-80, 0});
  auto* text = Label(*amount, "0", 44, engine::TextAnchor::MiddleRight);
  GameObject* iconGo = Child("Icon", go->transform());
  auto* iconRect = Place(*iconGo, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {64, 64});
  // The icons differ in shape, so each is fitted into the square instead of being pulled to 64 by
  // 64.
  Picture(*iconGo, icon)->SetPreserveAspect(true);
  auto* item = go->AddComponent<TopBarResourceItem>();
  item->AmountText = text;
  item->Resource = iconRect;
  return item;
}

// Everything hangs from the top edge, so heights read as distances down from it: the bar covers 0
// to 150, the level box 180 to 270 and the quality notice 290 to 360. The background is created
// first so that the other parts draw over it.
void BuildTopBar(GameObject& root) {
  Stretch(root);
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasGroup>();
  root.AddComponent<engine::GraphicRaycaster>();

  GameObject* bar = Child("Background", root.transform());
  Place(*bar, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150});
  auto* background = Picture(*bar, SpritePaths::kTopBar);

  GameObject* settings = Child("SettingsButton", root.transform());
  // Centred in the bar's height: (150 - 100) / 2 = 25 above and below. The row of counters does
  // the same with 35, being 80 high.
  Place(*settings, {0, 1}, {0, 1}, {0, 1}, {24, -25}, {100, 100});
  Picture(*settings, SpritePaths::kSettings);
  auto* button = settings->AddComponent<engine::Button>();

  GameObject* levelBox = Child("LevelBox", root.transform());
  auto* levelRect = Place(*levelBox, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -180}, {300, 90});
  Picture(*levelBox, SpritePaths::kLevelBox);
  GameObject* levelTextGo = Child("LevelText", levelBox->transform());
  Stretch(*levelTextGo);
  auto* levelText = Label(*levelTextGo, "", 48, engine::TextAnchor::MiddleCenter);
  // No term is set here, unlike on the quality notice below, so the level label starts out empty.
  levelTextGo->AddComponent<engine::Localize>();
  levelTextGo->AddComponent<engine::LocalizationParams>();

  GameObject* resources = Child("Resources", root.transform());
  Place(*resources, {0, 1}, {1, 1}, {0.5f, 1}, {0, -35}, {0, 80});
  auto* layout = resources->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetChildAlignment(engine::TextAnchor::MiddleRight);
  layout->SetSpacing(20);
  // With control and forced expansion both off, the counters keep their built size and pack
  // together at the right instead of spreading over the full width. Two of them side by side take
  // 190 + 20 + 190 = 400.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  // The 24 repeats the margin the settings button keeps from the left edge.
  layout->SetPadding({0, 24, 0, 0});

  auto* controller = root.AddComponent<TopBarUiController>();
  // Creation order is the order in the row, from the left: moving a line moves its counter. The
  // total and the plain counters share icons, so only the field tells them apart.
  controller->TotalTicketResource = Counter("TotalTicket", resources->transform(), SpritePaths::kTicket);
  controller->TotalGemResource = Counter("TotalGem", resources->transform(), SpritePaths::kGem);
  controller->TicketResource = Counter("Ticket", resources->transform(), SpritePaths::kTicket);
  controller->PetGemResource = Counter("PetGem", resources->transform(), SpritePaths::kPetGem);
  controller->PlayerGemResource = Counter("PlayerGem", resources->transform(), SpritePaths::kGem);
  // TotalGemResource is not in this list, so that counter keeps the state it was built in.
  for (const auto& item : {controller->TotalTicketResource, controller->TicketResource, controller->PetGemResource,
                           controller->PlayerGemResource})
    item->Hide();

  GameObject* magnet = Child("Magnet", root.transform());
  Place(*magnet, {0, 1}, {0, 1}, {0, 1}, {24, -180}, {90, 90});
  Picture(*magnet, SpritePaths::kMagnet);
  // The countdown: a radial fill over the icon that empties as the magnet's time runs out.
  GameObject* fill = Child("Countdown", magnet->transform());
  Place(*fill, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->SetColor(Color(1, 1, 1, 0.55f));
  fillImage->SetType(engine::ImageType::Filled);
  fillImage->SetFillMethod(engine::FillMethod::Radial360);
  magnet->AddComponent<MagnetUIController>()->filledImage = fillImage;
  // Switched off only once it is complete. The controller is given the object itself, in magnetUI,
  // and so can still reach it while it is inactive.
  magnet->SetActive(false);

  GameObject* notice = Child("QualityNotif", root.transform());
  Place(*notice, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -290}, {700, 70});
  auto* noticeText = Label(*notice, "", 36, engine::TextAnchor::MiddleCenter);
  notice->AddComponent<engine::Localize>()->SetTerm("QUALITY CHANGED");
  (void)noticeText;
  notice->SetActive(false);

  // The controller gets its parts through these fields, not by searching for child names. A part
  // added above stays unknown to it until it is assigned here.
  controller->QualityNotif = notice;
  controller->SettingsButton = button;
  controller->LevelText = levelText;
  controller->LevelTextRect = levelRect;
  // The field takes a list; this bar has a single background to put in it.
  controller->BackgroundImageList = {background};
  controller->horizontalLayoutGroup = layout;
  controller->magnetUI = magnet;
}

// The toast: three text layers (two shadows under the text) on a holder that drifts up.
void BuildHoveringText(GameObject& root) {
  Stretch(root);
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  // Above the locator canvas, which sorts at 10, so a toast shows over the screens. The order
  // counts on its own because sorting is overridden on the line before.
  canvas->SetSortingOrder(30);
  // The toast starts unseen through its canvas, not by deactivating the object. The controller
  // receives this canvas as ParentCanvas.
  canvas->SetEnabled(false);
  GameObject* holder = Child("Target", root.transform());
  Place(*holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 220});  // three lines of a long warning
  auto layer = [&](const char* name, Vector2 offset, Color color) {
    GameObject* go = Child(name, holder->transform());
    // Each layer is as large as the holder and merely shifted, so the same text wraps at the same
    // places in all three and the shadows stay under their letters.
    Place(*go, {0, 0}, {1, 1}, {0.5f, 0.5f}, offset, {0, 0});
    auto* text = Label(*go, "", 54, engine::TextAnchor::MiddleCenter);
    text->SetColor(color);
    // Every layer has its own Localize and parameters, so a message has to be given to all three
    // or the shadows will show another text.
    go->AddComponent<engine::Localize>();
    go->AddComponent<engine::LocalizationParams>();
    return text;
  };
  // Made from back to front, since later children draw on top: the soft shadow 8 below, the solid
  // one 4 below, then the white text.
  auto* shadowWithAlpha = layer("ShadowWithAlpha", {0, -8}, Color(0, 0, 0, 0.35f));
  auto* shadow = layer("Shadow", {0, -4}, Color(0.45f, 0.05f, 0.25f, 1));
  auto* text = layer("Text", {0, 0}, Color::White());
  auto* toast = root.AddComponent<HoveringTextCanvasController>();
  toast->HoveringText = text;
  toast->HoveringTextShadow = shadow;
  toast->HoveringTextShadowWithAlpha = shadowWithAlpha;
  toast->TargetTransform = holder->transform();
  // The holder is built at y 0, so this end point lies 260 units above its start.
  toast->TargetPosition = engine::Vector3(0, 260, 0);
  toast->ParentCanvas = canvas;
}

// Two confetti bursts from the upper corners.
void BuildConfetti(GameObject& root) {
  Stretch(root);
  auto* confetti = root.AddComponent<ConfettiUiController>();
  confetti->DirectSalesConfettiController = root.AddComponent<DirectSalesConfettiController>();
  for (float x : {0.1f, 0.9f}) {
    GameObject* go = Child("Confetti", root.transform());
    // Anchored by fractions of the parent, so the bursts keep to their corners on any screen
    // shape. On 1080 by 1920 they sit at x 108 and 972, 1632 up from the bottom.
    Place(*go, {x, 0.85f}, {x, 0.85f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* spawner = go->AddComponent<ParticleSpawner>();
    spawner->particleKey = ParticleKeys::Confetti;
    confetti->Confetti.push_back(spawner);
  }
}

// The language page: a titled panel with a scrolling list of languages and a close button.
void BuildLanguagePage(GameObject& root) {
  Stretch(root);
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasGroup>();
  root.AddComponent<engine::GraphicRaycaster>();
  GameObject* dim = Child("Dim", root.transform());
  Stretch(*dim);
  // An image without a sprite, used as a plain sheet of 60% black behind the panel.
  dim->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.6f));
  GameObject* panel = Child("Panel", root.transform());
  Place(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 1200});
  Picture(*panel, SpritePaths::kPanel);
  GameObject* title = Child("Title", panel->transform());
  Place(*title, {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 100});
  Label(*title, "", 60, engine::TextAnchor::MiddleCenter)->SetColor(kBoxColor);
  title->AddComponent<engine::Localize>()->SetTerm("LANGUAGE");
  GameObject* close = Child("CloseButton", panel->transform());
  Place(*close, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 100});
  Picture(*close, SpritePaths::kClose);
  auto* closeButton = close->AddComponent<engine::Button>();

  GameObject* view = Child("Scroller", panel->transform());
  // In the 860 by 1200 panel this gives a view of 780 by 960. The shift of 60 down splits the
  // spare 240 into 180 at the top, clear of the title that ends at 130, and 60 at the bottom.
  Place(*view, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-80, -240});
  // Fully transparent, so nothing is drawn, but it gives the pointer a surface to hit where no row
  // lies and a drag can start there too.
  view->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0));
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  GameObject* content = Child("Content", view->transform());
  // Hung from the view's top edge with no height yet; with the pivot at the top, any height it
  // gains extends downwards.
  scroll->SetContent(Place(*content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}));
  auto* list = view->AddComponent<engine::RecyclingList>();

  // The pattern for the list's rows, not a row itself: it is kept under the panel, outside the
  // scrolled content, switched off at the end and handed over as CellViewTemplate.
  GameObject* row = Child("Row", panel->transform());
  Place(*row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120});
  Picture(*row, SpritePaths::kRow);
  auto* rowButton = row->AddComponent<engine::Button>();
  GameObject* name = Child("Language", row->transform());
  // Taking 200 off the width and shifting by half of that puts the whole cut on the left. The text
  // begins at 200, past the flag that ends at 30 + 96 = 126, and runs to the row's right edge.
  Place(*name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {100, 0}, {-200, 0});
  GameObject* flag = Child("Flag", row->transform());
  Place(*flag, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {96, 64});
  auto* flagImage = Picture(*flag, "Sprites/Flags/Default");
  // Lets pointer hits pass through the flag to the row beneath, which carries the button.
  flagImage->SetRaycastTarget(false);
  auto* nameText = Label(*name, "", 48, engine::TextAnchor::MiddleLeft);
  nameText->SetColor(Color(0.2f, 0.1f, 0.15f, 1));
  GameObject* tick = Child("Tick", row->transform());
  Place(*tick, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {60, 60});
  auto* tickImage = Picture(*tick, SpritePaths::kTick);
  // The object is switched off, not the image that the item points at, so enabling the image alone
  // does not bring the tick up.
  tick->SetActive(false);
  auto* item = row->AddComponent<LanguagePageItem>();
  item->Language = nameText;
  item->Button = rowButton;
  item->Tick = tickImage;
  item->Flag = flagImage;
  // Keyed by language name, while the sprites use short codes of their own. A new flag therefore
  // needs an entry here as well as a row in the sprite table.
  item->Flags = {{"Chinese", LoadSprite("Sprites/Flags/CH")}, {"English", LoadSprite("Sprites/Flags/UK")}};
  item->DefaultFlag = LoadSprite("Sprites/Flags/Default");
  row->SetActive(false);

  auto* controller = panel->AddComponent<LanguagePageController>();
  controller->Scroller = list;
  controller->CellViewTemplate = item;
  auto* page = root.AddComponent<LanguagePageCanvas>();
  page->LanguagePageController = controller;
  page->CloseButton = closeButton;
}

// A template whose root is a UI object.
void RegisterUiTemplate(const std::string& path, std::function<void(GameObject&)> build) {
  engine::Resources::RegisterTemplate(path, std::move(build));
  // Works on the template registered just above, so the order matters. A second, empty UI template
  // is made only to take its root transform, which gives the real one the RectTransform root that
  // RectOf casts to.
  engine::Resources::Load<engine::Template>(path)->rootTransform = engine::UiTemplate(path, nullptr).rootTransform;
}

}  // namespace

void RegisterUiContent() {
  // Has to be known before BuildUiLocator loads the screen table as this type.
  engine::Resources::RegisterDataType<UiDataSourceList>();
  engine::RegisterPngFileTypes();  // the screens' photos
  // Ahead of every template, because their builders call LoadSprite.
  RegisterSpriteContent();         // the drawn icons, frames and item pictures
  RegisterUiTemplate(UiPaths::kTopBar, BuildTopBar);
  RegisterUiTemplate(UiPaths::kHoveringText, BuildHoveringText);
  RegisterUiTemplate(UiPaths::kConfetti, BuildConfetti);
  RegisterScreenContent();
  RegisterChestContent();
  RegisterSettingsContent();
  RegisterUiTemplate(UiPaths::kLanguagePage, BuildLanguagePage);
  RegisterPopupContent();
  RegisterConsentContent();
  RegisterPetOfferContent();
  RegisterOfferContent();
  RegisterHintsContent();
  RegisterChallengeContent();
  RegisterLeaderboardContent();
  RegisterLeagueScreensContent();
  RegisterCityMapContent();
  RegisterFashionWeekContent();
  // This one ignores a second call through a flag of its own; RegisterUiContent keeps no such
  // flag.
  RegisterUnlockContent();
  RegisterShopContent();
  RegisterPackShopContent();
  RegisterBundleOfferContent();
}

UiLocator* BuildUiLocator() {
  GameObject* root = GameObject::CreateUi("UiLocator");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(10);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  // Weighs width and height equally as a starting value; the updater added next takes care of
  // phones.
  scaler->SetMatchWidthOrHeight(0.5f);
  root->AddComponent<ScreenMatchUpdater>();  // phones scale the screens by width
  root->AddComponent<engine::GraphicRaycaster>();
  canvas->Fit();

  // The full canvas, with no SafeArea component, for content that may reach under notches and
  // rounded corners. Being the first of the three containers, it draws beneath the other two.
  GameObject* outside = Child("OutSideContainer", root->transform());
  Stretch(*outside);
  GameObject* safe = Child("SafeArea", root->transform());
  Stretch(*safe);
  safe->AddComponent<engine::SafeArea>();
  GameObject* safeNoTop = Child("SafeAreaNoTop", root->transform());
  Stretch(*safeNoTop);
  // Keeps the safe margins except at the top, where content may run up to the screen's edge.
  safeNoTop->AddComponent<engine::SafeArea>()->SetIgnoreTop(true);

  auto* locator = root->AddComponent<UiLocator>();
  locator->UiDataSourceList = engine::Resources::Load<UiDataSourceList>(UiPaths::kScreenTable);
  locator->SafeArea = safe->transform();
  locator->SafeAreaNoTop = safeNoTop->transform();
  locator->OutSideContainer = outside->transform();
  return locator;
}

void PlaceInterface() {
  // Needs the locator to exist, since the bar is asked for through UiLocator::GetUi. If no bar
  // comes back, the manager is still made, but its background and row fields stay unset.
  PlaceProgressBarManager();
  // The loaded template is dereferenced at once, so it must have been registered by then, which is
  // why RegisterUiContent has to run earlier.
  engine::Instantiate(*engine::Resources::Load<engine::Template>(HintsPaths::kDragHint));
}

}  // namespace pruxa
