/*
 * Assembles the shop screen and links its controllers through their public fields. BuildShop makes
 * the root, the backdrop and the showroom view, then two full-size layers: the lower holds section
 * tabs, dots, grid and button bar, the upper holds page tabs and exits. The canvas controller gets
 * the tab managers and the grid, while the grid gets the dots and the bar, so the dots have to
 * exist before the grid. Many parts start inactive and wait to be shown. RegisterShopContent hands
 * the builder to the resources once.
 */
#include "game/content/ShopContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/content/BannerContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/ShowroomContent.h"
#include "game/content/SpriteContent.h"
#include "game/shop/screen/SectionButton.h"
#include "game/shop/screen/SectionGridCellView.h"
#include "game/shop/screen/SectionGridController.h"
#include "game/shop/screen/ShopButtonBarController.h"
#include "game/shop/screen/ShopCanvasController.h"
#include "game/shop/screen/ShopItemController.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/screen/ShopPageButton.h"
#include "game/shop/screen/ShopPageButtonManager.h"
#include "game/shop/screen/ShopSectionButtonManager.h"
#include "game/shop/screen/ShopSlideManager.h"
#include "game/services/CanvasContainerResizer.h"
#include "game/ui/menu/ModelsPageUiProvider.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace screen_parts;

namespace {

const Color kBackdrop{0.99f, 0.9f, 0.95f, 1};
const Color kTabActive = kPink;
const Color kTabIdle{0.85f, 0.7f, 0.8f, 1};
const Color kCardDefault{0.93f, 0.88f, 0.92f, 1};
const Color kCardUnlocked = Color::White();
const Color kCardEmpty{1, 1, 1, 0.35f};
// Size of both the grid's view and one page of cards, so a page fills the view exactly. Card
// positions are fixed for this size: the outer cards reach 490 of 500 sideways and 310 of 330 up
// and down.
constexpr float kCellWidth = 1000;
constexpr float kCellHeight = 660;
// Number of dots built in advance; all start hidden.
constexpr int kDots = 12;

engine::RectTransform* Rect(GameObject& go) { return static_cast<engine::RectTransform*>(go.transform()); }

struct Tab {
  ItemType type;
  const char* icon;
};

// A page tab: its icon on a card, larger and pink when active.
void PageTab(engine::Transform* holder, const Tab& tab) {
  GameObject* go = Node(engine::EnumName(tab.type).data(), holder, {0.5f, 1}, {0, 0}, {150, 150});
  engine::Image* image = Picture(*go, SpritePaths::kCard, kTabIdle);
  (void)image;
  go->AddComponent<engine::Button>();
  auto* button = go->AddComponent<ShopPageButton>();
  button->ShopPageId = tab.type;
  button->ActiveColor = kTabActive;
  button->DisabledColor = kTabIdle;
  button->ActiveSize = {170, 170};
  button->DisabledSize = {140, 140};
  // Both states use the same card, so a tab shows that it is active by colour and size alone.
  button->ActiveSprite = LoadSprite(SpritePaths::kCard);
  button->DisabledSprite = LoadSprite(SpritePaths::kCard);
  GameObject* icon = Node("Icon", go->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100});
  Picture(*icon, tab.icon);
  // Overrides the fixed 100 by 100 with the middle 60% of the tab, so the icon scales with it: 102
  // on an active tab of 170, 84 on an idle one of 140.
  Rect(*icon)->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
  Rect(*icon)->SetSizeDelta({0, 0});
}

GameObject* Column(const char* name, engine::Transform* parent, Vector2 pos, std::initializer_list<Tab> tabs) {
  GameObject* holder = Node(name, parent, {0.5f, 0.5f}, pos, {180, 1000});
  // Moves the pivot to the top edge, so the y passed in is where the column starts and the tabs
  // run down from there.
  Rect(*holder)->SetPivot({0.5f, 1});
  auto* layout = holder->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(18);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  // The layout only positions the tabs. If it controlled or stretched their sizes, it would work
  // against the active and idle sizes that PageTab sets.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  for (const Tab& tab : tabs) PageTab(holder->transform(), tab);
  return holder;
}

// Builds one of two mirrored layouts: the standard one has its tabs at the left edge, the
// simplified one at the right. Each has two alternative tab columns at the same spot.
ShopPageButtonManager* PageTabs(GameObject& root, const char* name, bool simplified) {
  GameObject* go = Node(name, root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  auto* manager = go->AddComponent<ShopPageButtonManager>();
  const float x = simplified ? 440 : -440;
  manager->ShopPageButtonLeftHolder =
      Column("LeftHolder", go->transform(), {x, 760},
             {{ItemType::SKIN, SpritePaths::kIconDress}, {ItemType::HEELS, SpritePaths::kIconHeel},
              {ItemType::NECKLACE, SpritePaths::kIconJewel}, {ItemType::PET, SpritePaths::kIconPet},
              {ItemType::ROOM, SpritePaths::kIconRoom}});
  // Takes the place of the column above and gives hats, bags and bracelets tabs of their own. It
  // has no room tab.
  manager->ShopPageButtonLeftHolderSeparated =
      Column("LeftHolderSeparated", go->transform(), {x, 760},
             {{ItemType::SKIN, SpritePaths::kIconDress}, {ItemType::HEELS, SpritePaths::kIconHeel},
              {ItemType::NECKLACE, SpritePaths::kIconJewel}, {ItemType::HATS, SpritePaths::kCrown},
              {ItemType::BAGS, SpritePaths::kGift}, {ItemType::BRACELETS, SpritePaths::kIconRing},
              {ItemType::PET, SpritePaths::kIconPet}});
  // Empty, on the side opposite the tabs; it gives the manager a valid holder there.
  manager->ShopPageButtonRightHolder = Column("RightHolder", go->transform(), {-x, 760}, {});
  go->SetActive(false);  // the manager's own switch: the shop activates the layout in use
  return manager;
}

ShopSectionButtonManager* SectionTabs(engine::Transform* parent) {
  GameObject* go = Node("SectionTabs", parent, {0.5f, 0.5f}, {0, -120}, {1000, 130});
  auto* manager = go->AddComponent<ShopSectionButtonManager>();
  // Each entry serves as node name and as translation term. The order must match
  // ShopManager::kRarityOrder, which is read with the same index below, or a tab would open
  // another section than its label says.
  const char* names[] = {"CUTE", "STAR", "QUEEN"};
  for (int i = 0; i < 3; ++i) {
    engine::Button* button = ButtonNode(names[i], go->transform(), {-330.0f + 330.0f * static_cast<float>(i), 0},
                                        {280, 100}, i == 2 ? kPink : kGreen, names[i]);
    auto* tab = button->gameObject()->AddComponent<SectionButton>();
    tab->SectionGridId = ShopManager::kRarityOrder[i];
    // Tabs sit 330 apart. An active one next to an idle one takes 155 + 135 = 290 of that, so
    // growing does not make them touch.
    tab->ActiveSize = {310, 120};
    tab->DisabledSize = {270, 96};
    tab->IsPosAnim = true;
    tab->ActiveY = 6;
    tab->DisabledY = 0;
  }
  return manager;
}

// A card: background, picture, selected tick, highlight, rewarded badge (QUEEN mark as child 2) and name tag.
void Card(engine::Transform* cell, int index) {
  // Four columns, two rows: index 5 has remainder 1, so x is -125, and it is past the first four,
  // so y is -160.
  const float x = -375.0f + 250.0f * static_cast<float>(index % 4);
  const float y = index < 4 ? 160.0f : -160.0f;
  GameObject* go = Node(("Card " + std::to_string(index)).c_str(), cell, {0.5f, 0.5f}, {x, y}, {230, 300});
  auto* card = go->AddComponent<ShopItemController>();
  card->ItemBackgroundImage = Picture(*go, SpritePaths::kCard, kCardDefault);
  go->AddComponent<engine::Button>();
  card->DefaultColor = kCardDefault;
  card->UnlockColor = kCardUnlocked;
  card->EmptyColor = kCardEmpty;
  engine::Transform* t = go->transform();
  // Larger than the card by 20 on each side, so the glow shows around its edge.
  GameObject* highlight = Node("Highlight", t, {0.5f, 0.5f}, {0, 0}, {270, 340});
  card->RandomHighlightImage = Picture(*highlight, SpritePaths::kGlow, kPink);
  highlight->SetActive(false);
  // Has no sprite yet and is fully transparent, so an unfilled card shows no white square.
  card->ShopItemImage = Fill(*Node("Picture", t, {0.5f, 0.5f}, {0, 20}, {200, 200}), {1, 1, 1, 0});
  GameObject* selected = Node("Selected", t, {0.5f, 0.5f}, {80, 115}, {70, 70});
  card->SelectedImage = Picture(*selected, SpritePaths::kTick);
  selected->SetActive(false);
  // The order of the badge's children matters: icon, progress text, then the queen mark as child
  // 2. Add new children after these.
  GameObject* badge = Node("Rewarded", t, {0.5f, 0.5f}, {0, -112}, {210, 64});
  Picture(*badge, SpritePaths::kButtonOrange);
  Picture(*Node("AdIcon", badge->transform(), {0.5f, 0.5f}, {-70, 0}, {54, 54}), SpritePaths::kAdBadge);
  card->RewardedProgressText = TextNode("Progress", badge->transform(), {25, 0}, {140, 60}, 40, Color::White());
  // Placed from the badge's centre, so y 205 is 93 above the centre of the card, in its upper
  // part.
  Picture(*Node("QueenMark", badge->transform(), {0.5f, 0.5f}, {0, 205}, {64, 64}), SpritePaths::kCrown);
  badge->SetActive(false);
  card->RewardedParent = badge;
  // Shares the badge's spot at the bottom of the card. Both start hidden, and showing both at once
  // would make them overlap.
  GameObject* tag = Node("NameTag", t, {0.5f, 0.5f}, {0, -112}, {210, 56});
  Fill(*tag, kTile);
  card->NameTagText = TextNode("Name", tag->transform(), {0, 0}, {200, 52}, 34, Color::White());
  tag->SetActive(false);
  card->NameTagParent = tag;
}

// The model page the grid controller is given. It stays inactive and lies outside the scroll
// content, so it does not appear as a page itself.
SectionGridCellView* CellTemplate(engine::Transform* parent) {
  GameObject* cell = Node("SectionGridCellView", parent, {0, 0.5f}, {0, 0}, {kCellWidth, kCellHeight});
  auto* view = cell->AddComponent<SectionGridCellView>();
  view->RandomOpenAnimation = ShopPaths::kRandomOpenAnimation;
  // Eight is what Card's layout holds; index 8 would land exactly on card 4.
  for (int i = 0; i < 8; ++i) Card(cell->transform(), i);
  cell->SetActive(false);
  return view;
}

SectionGridController* Grid(engine::Transform* parent, ShopSlideManager* dots) {
  GameObject* view = Node("SectionGrid", parent, {0.5f, 0.5f}, {0, -500}, {kCellWidth, kCellHeight});
  // Belongs to the view and not to the scrolled content, so it stays in place while pages move. It
  // extends 20 past the view at the sides and 10 at top and bottom.
  auto* bg = Node("SectionBg", view->transform(), {0.5f, 0.5f}, {0, 0}, {1040, 680});
  engine::Image* bgImage = Picture(*bg, SpritePaths::kShopCuteBg);
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetVertical(false);
  GameObject* content = GameObject::CreateUi("Content", view->transform());
  auto* rt = Rect(*content);
  // Tied to the view's left edge and stretched to its height. With the pivot at the left and a
  // width of zero, it grows to the right as pages are added.
  rt->SetAnchors({0, 0}, {0, 1});
  rt->SetPivot({0, 0.5f});
  rt->SetSizeDelta({0, 0});
  scroll->SetContent(rt);
  auto* list = view->AddComponent<engine::RecyclingList>();
  list->SetOrientation(engine::ListOrientation::Horizontal);
  // With pages as wide as the view, snapping to a cell leaves one whole page in sight.
  list->SetSnapping(true);
  list->SetSnapTweenType(engine::ListTween::OutCubic);
  list->SetSnapTweenTime(0.2f);
  auto* grid = view->AddComponent<SectionGridController>();
  grid->SectionGridScroller = list;
  grid->CellViewTemplate = CellTemplate(parent);
  grid->SlideManager = dots;
  grid->SectionBgImage = bgImage;
  grid->CuteBg = LoadSprite(SpritePaths::kShopCuteBg);
  grid->StarBg = LoadSprite(SpritePaths::kShopStarBg);
  grid->QueenBg = LoadSprite(SpritePaths::kShopQueenBg);
  grid->GoddessBg = LoadSprite(SpritePaths::kShopGoddessBg);
  return grid;
}

ShopSlideManager* Dots(engine::Transform* parent) {
  GameObject* go = Node("PageDots", parent, {0.5f, 0.5f}, {0, -860}, {kDots * 44.0f, 40});
  auto* slide = go->AddComponent<ShopSlideManager>();
  for (int i = 0; i < kDots; ++i) {
    // Centres the twelve dots: the first is at -11 * 22 = -242 and the last at 242, 44 apart.
    GameObject* dot = Node(("Dot " + std::to_string(i)).c_str(), go->transform(), {0.5f, 0.5f},
                           {-(kDots - 1) * 22.0f + 44.0f * static_cast<float>(i), 0}, {28, 28});
    Fill(*dot, kTabIdle);
    // Covers the whole dot in pink, so switching this child marks the current page without
    // recolouring the dot. The list stores the outer dot, whose child this is.
    GameObject* lit = Node("Current", dot->transform(), {0.5f, 0.5f}, {0, 0}, {28, 28});
    Fill(*lit, kPink);
    lit->SetActive(false);
    dot->SetActive(false);
    slide->SlideToggleList.emplace_back(dot);
  }
  return slide;
}

// An information band of the bar, in place of its buttons.
GameObject* InfoPanel(const char* name, engine::Transform* bar, const char* term) {
  GameObject* panel = Node(name, bar, {0.5f, 0.5f}, {0, 0}, {1000, 84});
  Fill(*panel, kTile);
  TextNode("Text", panel->transform(), {0, 0}, {960, 80}, 40, Color::White(), term);
  panel->SetActive(false);
  return panel;
}

// The bar under the grid: random unlock and watch-ad buttons, the max button over the buy button, and the
// panels of sections not bought with gems.
ShopButtonBarController* ButtonBar(engine::Transform* parent) {
  GameObject* go = Node("ButtonBar", parent, {0.5f, 0.5f}, {0, -916}, {1000, 84});
  auto* bar = go->AddComponent<ShopButtonBarController>();
  // Groups the buy and watch-ad buttons so that one switch hides both. The max button and the
  // information panels are outside it and can show while it is off.
  GameObject* holder = Node("ButtonHolder", go->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 84});
  engine::Text* price = nullptr;
  bar->BuyButton = ButtonNode("BuyButton", holder->transform(), {-215, 0}, {560, 84}, kPink, nullptr, &price);
  auto* priceRect = static_cast<engine::RectTransform*>(price->transform());
  // The button's own label becomes the price at the right, covering 90 to 270 from the centre. The
  // term added below covers -270 to 90, so the two meet without overlapping.
  priceRect->SetAnchoredPosition({180, 0});
  priceRect->SetSizeDelta({180, 80});
  price->SetFontSize(40);
  TextNode("Term", bar->BuyButton->transform(), {-90, 0}, {360, 80}, 32, Color::White(), "UNLOCK RANDOM")
      ->SetRaycastTarget(false);
  engine::Text* reward = nullptr;
  bar->WatchAdButton = ButtonNode("WatchAdButton", holder->transform(), {290, 0}, {400, 84}, kGreen, nullptr, &reward);
  AdBadge(*bar->WatchAdButton);
  auto* rewardRect = static_cast<engine::RectTransform*>(reward->transform());
  // Clears the ad badge, which ends about 115 left of the button's centre; the text starts at
  // -100.
  rewardRect->SetAnchoredPosition({40, 0});
  rewardRect->SetSizeDelta({280, 80});
  reward->SetFontSize(40);
  bar->ButtonHolder = holder;
  // Same place and size as the buy button, so it can stand in for it.
  bar->MaxLevelButton = ButtonNode("MaxLevelButton", go->transform(), {-215, 0}, {560, 84}, kGrey, "ALL UNLOCKED");
  bar->MaxLevelButton->gameObject()->SetActive(false);
  bar->SpecialInfoHolder = InfoPanel("SpecialInfo", go->transform(), "SPECIAL COLLECTION");
  bar->RewardedInfoHolder = InfoPanel("RewardedInfo", go->transform(), "WATCH VIDEOS TO UNLOCK");
  bar->PetInfoHolder = InfoPanel("PetInfo", go->transform(), "WATCH VIDEOS TO ADOPT IT");
  // These two have neither picture nor text, so they show nothing even when active.
  bar->OtherInfoHolderOne = Node("OtherInfoOne", go->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 96});
  bar->OtherInfoHolderTwo = Node("OtherInfoTwo", go->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 96});
  bar->OtherInfoHolderOne->SetActive(false);
  bar->OtherInfoHolderTwo->SetActive(false);
  // With this the bar starts blank, as the max button and the panels are already off.
  holder->SetActive(false);
  return bar;
}

void BuildShop(GameObject& root) {
  ScreenRoot(root);
  auto* canvas = root.AddComponent<ShopCanvasController>();
  root.AddComponent<ModelsPageUiProvider>();
  GameObject* bg = Node("BgImage", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  Fill(*bg, kBackdrop);
  canvas->BgImage = bg;
  engine::RawImage* showroom = AddShowroomView(root.transform(), {0, 390}, {780, 1040});
  canvas->BgRawImage = showroom->gameObject();

  // The shop's controls fill the screen and give the banner its strip: the lower half (grid and bar) rides
  // on the container's bottom edge, the tabs and exit on its top.
  GameObject* shop = Node("Shop", root.transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  // Stretched over the root in place of the fixed size, so the controls follow the real screen,
  // less the resizer's offsets.
  Rect(*shop)->SetAnchors({0, 0}, {1, 1});
  Rect(*shop)->SetSizeDelta({0, 0});
  shop->AddComponent<engine::CanvasGroup>();
  auto* resizer = shop->AddComponent<CanvasContainerResizer>();
  resizer->OffsetTop = 0;
  resizer->OffsetBottom = kBannerBackdropHeight + 5;  // with the margin the banner adds on Android
  // Anchored to the bottom edge with its centre 960 above it, so its own lower edge rests there;
  // the upper layer mirrors this at the top. If the container's bottom rises by 100, the grid and
  // bar rise with it and the tabs stay. Children can still use offsets from the centre of a 1080
  // by 1920 screen.
  GameObject* lower = Node("Lower", shop->transform(), {0.5f, 0}, {0, 960}, {1080, 1920});
  GameObject* upper = Node("Upper", shop->transform(), {0.5f, 1}, {0, -960}, {1080, 1920});
  engine::Transform* s = lower->transform();
  // Covers -160 to -960, down to the layer's bottom edge, as a light ground behind the tabs, grid
  // and bar.
  Fill(*Node("Panel", s, {0.5f, 0.5f}, {0, -560}, {1080, 800}), {1, 1, 1, 0.9f});

  ShopCanvasController* manager = canvas;
  manager->ShopObject = shop;
  ShopPageButtonManager* standard = PageTabs(*upper, "PageTabsA", false);
  ShopPageButtonManager* simplified = PageTabs(*upper, "PageTabsB", true);
  // PageTabs returns its layout switched off, so each is turned on here.
  standard->gameObject()->SetActive(true);
  simplified->gameObject()->SetActive(true);
  manager->PageButtonManagerA = standard;
  manager->PageButtonManagerB = simplified;
  manager->SectionButtonManager = SectionTabs(s);
  // Built before the grid, which stores the pointer to page through the dots.
  ShopSlideManager* dots = Dots(s);
  manager->SectionGrid = Grid(s, dots);
  manager->SectionGrid->ButtonBarController = ButtonBar(s);
  // The room page fades the whole lower half (grid, tabs, dots and bar) away.
  canvas->RoomViewHideList.emplace_back(lower->AddComponent<engine::CanvasGroup>());

  engine::Text* x = nullptr;
  // Sits at the right, opposite the standard layout's tabs. Its text is set directly and has no
  // term, so it is not translated.
  canvas->ExitButton = ButtonNode("ExitButton", upper->transform(), {440, 620}, {120, 120}, kPink, nullptr, &x);
  x->SetText("X");
  // The exit for the mirrored layout: at the left, since the tabs are at the right there. Its
  // holder is hidden, so showing it takes a call on the holder and not on the button.
  GameObject* simplifiedExit = Node("ExitAbV2Simplified", upper->transform(), {0.5f, 0.5f}, {0, 880}, {1080, 140});
  engine::Text* back = nullptr;
  canvas->ExitButtonAbV2Simplified =
      ButtonNode("ExitButton", simplifiedExit->transform(), {-440, 0}, {120, 120}, kPink, nullptr, &back);
  back->SetText("<");
  simplifiedExit->SetActive(false);
}

}  // namespace

void RegisterShopContent() {
  // Makes repeated calls harmless: the first one registers the template and later ones return at
  // once. The flag is set before registering, so a call made during registration returns too.
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterScreen(ShopPaths::kScreen, BuildShop);
}

}  // namespace pruxa
