/*
 * Builds the pack shop screen and the small 3D showcase scene seen through its featured row.
 * BuildPackShop sets up a masked, vertically scrolling list and gives ShopScroller one hidden
 * template for each kind of row; the row builders store their texts, images and buttons in the row
 * components for later filling. BuildStageOfStars makes the scene from primitives, with its own
 * light and materials. RegisterPackShopContent makes both available by path and has to run before
 * either is used.
 */
#include "game/content/PackShopContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/PrimitivePart.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/core/EnvironmentManager.h"
#include "game/core/EnvironmentSet.h"
#include "game/ui/base/ShadowTextComponent.h"
#include "game/ui/menu/IAPShopUiController.h"
#include "game/ui/packs/FeatureEnvironmentController.h"
#include "game/ui/packs/PairRow.h"
#include "game/ui/packs/ShopScroller.h"
#include "game/ui/packs/SingleRow.h"
#include "game/ui/packs/TitleRow.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace screen_parts;

namespace {

// The heights set each cell and the card or frame inside it, but texts, photos and buttons have
// fixed sizes and offsets. After changing a height, check that they still fit.
constexpr float kWidth = 1080;
constexpr float kFeaturedHeight = 900;
constexpr float kModelHeight = 380;
constexpr float kPairHeight = 430;
constexpr float kTitleHeight = 150;
const Color kBackdrop{0.99f, 0.9f, 0.95f, 1};
const Color kGold{1.0f, 0.78f, 0.25f, 1};
// Slightly see-through, so a little of the showcase shows behind the featured row's plate.
const Color kNight{0.2f, 0.07f, 0.28f, 0.92f};

// The cast is unchecked: pass only UI objects, whose transform is a RectTransform.
engine::RectTransform* RectOf(GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

// A cell of the list, anchored at the top, `height` tall, hidden as a template; all but the featured one hide
// the level behind them.
GameObject* Cell(const char* name, engine::Transform* parent, float height, bool opaque = true) {
  GameObject* cell = Node(name, parent, {0.5f, 1}, {0, 0}, {kWidth, height});
  if (opaque) Fill(*cell, kBackdrop);
  // The template itself stays hidden, so a row made from it has to be activated before it can be
  // seen.
  cell->SetActive(false);
  return cell;
}


// The claimed mark: a tick on a green plate.
GameObject* ClaimMark(engine::Transform* parent, Vector2 pos) {
  GameObject* claim = Node("Claimed", parent, {0.5f, 0.5f}, pos, {300, 110});
  Fill(*claim, kGreen);
  Picture(*Node("Tick", claim->transform(), {0.5f, 0.5f}, {-95, 0}, {70, 70}), SpritePaths::kTick);
  TextNode("Label", claim->transform(), {40, 0}, {210, 90}, 36, Color::White(), "CLAIMED");
  return claim;
}

// The watch button with its ad icon and the "watched/required" count, and the resources the pack gives.
void PriceAndResources(SingleRow& row, engine::Transform* parent, Vector2 buttonPos, Vector2 resourcePos, Color ink) {
  // ButtonNode hands its text back through this pointer even when the caption is null, and the
  // next lines rely on that. The text is blanked because the count is drawn by the separate Price
  // text, shifted right to leave room for the icon.
  engine::Text* label = nullptr;
  row.SelfButton = ButtonNode("WatchButton", parent, buttonPos, {330, 120}, kGreen, nullptr, &label);
  label->SetText("");
  engine::Transform* b = row.SelfButton->transform();
  GameObject* ad = Node("AdIcon", b, {0, 0.5f}, {62, 0}, {84, 84});
  // The icon lies on the button, so it must not catch the touches meant for it.
  Picture(*ad, SpritePaths::kAdBadge)->SetRaycastTarget(false);
  row.AdIcon = ad;
  row.Price = TextNode("Price", b, {40, 0}, {220, 100}, 52, Color::White());
  GameObject* resources = Node("Resources", parent, {0.5f, 0.5f}, resourcePos, {250, 90});
  row.ResourceIcon = Picture(*Node("Icon", resources->transform(), {0.5f, 0.5f}, {-80, 0}, {76, 76}), SpritePaths::kGem);
  row.Resources = TextNode("Amount", resources->transform(), {40, 0}, {170, 90}, 50, ink);
  row.ResourceObject = resources;
  // The mark shares the button's position and, being added later, lies over it. Both start active
  // here, so the choice between them has to be made when the row is filled.
  row.ClaimComponent = ClaimMark(parent, buttonPos);
}

// The featured pack: a window onto the showcase scene, her name in shadowed letters and the pack's title.
SingleRow* BuildFeaturedRow(engine::Transform* parent) {
  // Not opaque, unlike the other cells: a backdrop here would cover the showcase scene.
  GameObject* cell = Cell("FeaturedRowTemplate", parent, kFeaturedHeight, false);
  auto* row = cell->AddComponent<SingleRow>();
  row->IsFeatured = true;
  engine::Transform* t = cell->transform();
  GameObject* frame = Node("Frame", t, {0.5f, 0.5f}, {0, 0}, {kWidth - 40, kFeaturedHeight - 30});
  Fill(*frame, Color(1, 1, 1, 0.08f))->SetRaycastTarget(false);
  GameObject* plate = Node("Plate", t, {0.5f, 0}, {0, 150}, {kWidth - 80, 270});
  Fill(*plate, kNight);
  GameObject* name = Node("Name", t, {0.5f, 1}, {0, -90}, {1000, 150});
  // The shadow comes first so that the face is drawn over it. Both have the same box and font
  // size, so the letters line up with a shift of 6 right and 6 down; keep the two in step.
  TextNode("Shadow", name->transform(), {6, -6}, {1000, 150}, 112, kInk, "QUEEN");
  TextNode("Face", name->transform(), {0, 0}, {1000, 150}, 112, kGold, "QUEEN");
  row->ShadowTextComponent = name->AddComponent<ShadowTextComponent>();
  row->PackName = TextNode("PackName", plate->transform(), {0, 80}, {960, 90}, 54, Color::White(), "PACKS");
  // These positions count from the plate's centre, not the cell's. The plate's centre is 150 above
  // the cell's bottom, so the button's is at 150 - 45 = 105.
  PriceAndResources(*row, plate->transform(), {180, -45}, {-220, -45}, Color::White());
  return row;
}

// A model pack: her photo on one side, her name, the button and the resources on the other.
SingleRow* BuildModelRow(const char* name, engine::Transform* parent, bool photoLeft) {
  GameObject* cell = Cell(name, parent, kModelHeight);
  auto* row = cell->AddComponent<SingleRow>();
  engine::Transform* t = cell->transform();
  GameObject* card = Node("Card", t, {0.5f, 0.5f}, {0, 0}, {kWidth - 60, kModelHeight - 24});
  Picture(*card, SpritePaths::kCard);
  // One sign mirrors the whole row. With the photo on the left, side is -1: the photo is centred
  // at -320, the name at 130, the button at 20 and the resources at 300. The photo then ends at
  // -170 and the button starts at 20 - 165 = -145, so they stay clear of each other.
  const float side = photoLeft ? -1.0f : 1.0f;
  GameObject* photo = Node("OfferPhoto", t, {0.5f, 0.5f}, {side * 320, 0}, {300, 300});
  row->OfferPhoto = Fill(*photo, Color::White());
  row->OfferPhoto->SetPreserveAspect(true);
  GameObject* dot = Node("Dot", t, {0.5f, 0.5f}, {-side * 410, 110}, {40, 40});
  row->Dot = Picture(*dot, SpritePaths::kStar);
  engine::Text* text = TextNode("Name", t, {-side * 130, 100}, {520, 100}, 70, kInk);
  row->Name = text;
  row->TextObjects.emplace_back(text);
  engine::Text* kind = TextNode("Kind", t, {-side * 130, 30}, {520, 60}, 36, kGrey, "MODEL PACK");
  row->TextObjects.emplace_back(kind);
  PriceAndResources(*row, t, {-side * 20, -90}, {-side * 300, -90}, kInk);
  row->TextColor = kPink;
  return row;
}

// The 130 tall ribbon leaves 10 free above and below in the 150 tall cell. The title is added
// after the ribbon so that it is drawn on top.
TitleRow* BuildTitleRow(engine::Transform* parent) {
  GameObject* cell = Cell("TitleRowTemplate", parent, kTitleHeight);
  auto* row = cell->AddComponent<TitleRow>();
  GameObject* ribbon = Node("Ribbon", cell->transform(), {0.5f, 0.5f}, {0, 0}, {900, 130});
  row->RibbonImage = Picture(*ribbon, SpritePaths::kRibbon);
  row->TitleText = TextNode("Title", cell->transform(), {0, 8}, {760, 100}, 62, Color::White(), "MODEL SKINS");
  return row;
}

// Two model-skin cards; what they show is the template's own.
PairRow* BuildPairRow(engine::Transform* parent) {
  GameObject* cell = Cell("SkinPairRowTemplate", parent, kPairHeight);
  auto* row = cell->AddComponent<PairRow>();
  // Each 500 wide card centred at 262 reaches from 12 to 512 on its side, which leaves 24 between
  // the cards and 28 to the edge of the 1080 wide cell.
  for (float x : {-262.0f, 262.0f}) {
    GameObject* card = Node("SkinCard", cell->transform(), {0.5f, 0.5f}, {x, 0}, {500, kPairHeight - 30});
    Picture(*card, SpritePaths::kCard);
    Picture(*Node("Glow", card->transform(), {0.5f, 0.5f}, {0, 40}, {300, 300}), SpritePaths::kGlow);
    Picture(*Node("Dress", card->transform(), {0.5f, 0.5f}, {0, 40}, {190, 190}), SpritePaths::kIconDress);
    TextNode("Label", card->transform(), {0, -145}, {460, 70}, 44, kInk, "MODEL SKINS");
  }
  return row;
}

// The row templates hang under the root rather than under the scrolled content, so they are not
// list rows themselves. The back button is made after the list so that it is drawn over the rows.
void BuildPackShop(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<IAPShopUiController>();
  engine::Transform* r = root.transform();
  GameObject* view = Node("Rows", r, {0.5f, 0.5f}, {0, 0}, {kWidth, 1920});
  // Fully transparent, so the view has an image without hiding the showcase behind the featured
  // row.
  Fill(*view, Color(1, 1, 1, 0));
  view->AddComponent<engine::Mask>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  GameObject* content = GameObject::CreateUi("Content", view->transform());
  engine::RectTransform* rt = RectOf(content);
  // Stretched across the view's width and pinned to its top edge, with the pivot at the top too,
  // so added height grows downwards. It starts with no height; the rows have to supply it.
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({0, 0});
  scroll->SetContent(rt);
  auto* list = view->AddComponent<engine::RecyclingList>();
  list->SetPaddingStart(170);  // under the top bar, which fades in as the rows go up
  auto* scroller = view->AddComponent<ShopScroller>();
  scroller->Scroller = list;
  scroller->FeatureEnvironmentController = root.AddComponent<FeatureEnvironmentController>();
  scroller->FeaturedRowTemplate = BuildFeaturedRow(r);
  scroller->ModelRightRowTemplate = BuildModelRow("ModelRightRowTemplate", r, false);
  scroller->ModelLeftRowTemplate = BuildModelRow("ModelLeftRowTemplate", r, true);
  scroller->TitleRowTemplate = BuildTitleRow(r);
  scroller->SkinPairRowTemplate = BuildPairRow(r);
  screen->ShopScroller = scroller;

  // The outer node carries the corner position and the button sits at its centre, so moving or
  // hiding this node takes the button and arrow along.
  GameObject* back = Node("BackButtonComponent", r, {0, 1}, {100, -240}, {130, 130});
  engine::Text* label = nullptr;
  screen->BackButton = ButtonNode("BackButton", back->transform(), {0, 0}, {130, 130}, kPink, nullptr, &label);
  label->SetText("");
  Picture(*Node("Arrow", screen->BackButton->transform(), {0.5f, 0.5f}, {0, 0}, {80, 80}), SpritePaths::kBack)
      ->SetRaycastTarget(false);
  screen->BackButtonComponent = back;
}

// A round stage under a starry arch, far enough ahead to stand in the featured row's window, with a gilded
// mannequin on it and its own warm sun; its backdrop hides the level behind.
void BuildStageOfStars(GameObject& root) {
  // The materials are registered before the parts below name them by path.
  RegisterColorMaterial("Materials/Showcase/Stage", "ShowcaseStage", {0.95f, 0.8f, 0.9f, 1});
  RegisterColorMaterial("Materials/Showcase/Backdrop", "ShowcaseBackdrop", {0.32f, 0.12f, 0.42f, 1});
  RegisterColorMaterial("Materials/Showcase/Gold", "ShowcaseGold", {1.0f, 0.78f, 0.3f, 1});
  RegisterColorMaterial("Materials/Showcase/Gown", "ShowcaseGown", {0.93f, 0.27f, 0.56f, 1});
  // Only the path is set here; the EnvironmentSet data type behind it is registered in
  // RegisterPackShopContent.
  root.AddComponent<EnvironmentManager>()->EnvironmentSet.SetPath(PackShopPaths::kShowcaseSet);
  using engine::PrimitiveType;
  // Depth of the stage's centre. The columns, stars and backdrop are placed 2, 5 and 7 behind it,
  // so changing this moves the whole set together, apart from the light.
  constexpr float z = 9;
  AddPart(root, "Stage", PrimitiveType::Cylinder, {0, 0.1f, z}, {4.5f, 0.15f, 4.5f}, "Materials/Showcase/Stage");
  AddPart(root, "Rim", PrimitiveType::Cylinder, {0, 0.02f, z}, {5, 0.1f, 5}, "Materials/Showcase/Gold");
  AddPart(root, "Backdrop", PrimitiveType::Cube, {0, 8, z + 7}, {44, 24, 0.5f}, "Materials/Showcase/Backdrop");
  for (int i = 0; i < 11; ++i) {
    // Eleven stars spread evenly from -1.3 to 1.3 radians, measured from straight up. The middle
    // one, i = 5, has angle 0 and sits at x 0, y 6.5; the outer two sit at about x 5.3 either
    // side, y 2.8.
    const float a = -1.3f + i * 0.26f;
    AddPart(root, "Star", PrimitiveType::Sphere, {std::sin(a) * 5.5f, 1.5f + std::cos(a) * 5.0f, z + 5}, {0.6f, 0.6f, 0.6f},
            "Materials/Showcase/Gold");
  }
  for (float x : {-4.2f, 4.2f})
    AddPart(root, "Column", PrimitiveType::Cylinder, {x, 2.5f, z + 2}, {0.6f, 2.5f, 0.6f}, "Materials/Showcase/Gold");
  GameObject* mannequin = GameObject::Create("Mannequin", root.transform());
  // Raised to the stage's top: the cylinder is two units tall at scale 1, so it reaches 0.1 + 0.15
  // = 0.25. The figure's parts are stacked from this point, so they follow if it moves.
  mannequin->transform()->SetLocalPosition({0, 0.25f, z});
  AddPart(*mannequin, "Gown", PrimitiveType::Cylinder, {0, 0.8f, 0}, {1.3f, 0.8f, 1.3f}, "Materials/Showcase/Gown");
  AddPart(*mannequin, "Body", PrimitiveType::Capsule, {0, 2.0f, 0}, {0.7f, 0.7f, 0.6f}, "Materials/Showcase/Gown");
  AddPart(*mannequin, "Head", PrimitiveType::Sphere, {0, 3.0f, 0}, {0.55f, 0.6f, 0.55f}, "Materials/Showcase/Gold");
  AddPart(*mannequin, "Crown", PrimitiveType::Cylinder, {0, 3.45f, 0}, {0.45f, 0.12f, 0.45f}, "Materials/Showcase/Gold");
  GameObject* sun = GameObject::Create("ShowcaseLight", root.transform());
  auto* light = sun->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Directional);
  light->SetColor({1.0f, 0.9f, 0.85f, 1});
  light->SetIntensity(1.1f);
  // A directional light shines the same way from anywhere, so only its rotation matters: tilted 40
  // degrees down and turned 20 sideways.
  sun->transform()->SetLocalEulerAngles({40, 20, 0});
}

}  // namespace

void RegisterPackShopContent() {
  static bool registered = false;
  if (registered) return;
  // Later calls return above, so the data type and both templates are registered once. The
  // builders run only when their templates are used.
  registered = true;
  engine::Resources::RegisterDataType<EnvironmentSet>();
  RegisterScreen(PackShopPaths::kScreen, BuildPackShop);
  engine::Resources::RegisterTemplate(PackShopPaths::kShowcaseStage, BuildStageOfStars);
}

}  // namespace pruxa
