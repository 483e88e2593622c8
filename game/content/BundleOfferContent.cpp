/*
 * Supplies both halves of the bundle offer: a 3D showcase filmed by its own camera, and the screen
 * that shows the film. They meet in one render texture, which the stage's camera draws into and
 * the screen's raw image displays. Registration comes first, because it puts the texture,
 * animator, materials and templates under the paths the builders load. Each showcase is built from
 * one table row when its template is used, while the stage holds only the camera and an empty
 * holder for the setup manager.
 */
#include "game/content/BundleOfferContent.h"

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/content/PrimitivePart.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/core/EnvironmentManager.h"
#include "game/economy/bundles/BundleOfferSetupManager.h"
#include "game/economy/bundles/BundleOfferSo.h"
#include "game/economy/bundles/BundleOfferSoList.h"
#include "game/economy/bundles/CustomAnimationController.h"
#include "game/ui/base/ShadowTextComponent.h"
#include "game/ui/offers/BundleOfferUiController.h"

namespace pruxa {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using namespace screen_parts;

namespace {

// The same 3 to 4 shape as the 960 by 1280 view on the screen, both 0.75, so the picture is not
// stretched. Change the two together.
constexpr int kTextureWidth = 768, kTextureHeight = 1024;
const Color kBack{0.18f, 0.06f, 0.22f, 1};
const Color kGold{1.0f, 0.82f, 0.3f, 1};

// Each trigger enters its state; "Jump" calls JumpFall halfway, "Bow" drops the mic near its end.
void BuildModelAnimator(AnimatorController& c) {
  // These names serve as trigger and state names alike, and the script's state list in BuildModel
  // uses them too, so a rename has to reach all three.
  const char* triggers[] = {"Idle", "Pose", "Jump", "Bow", "Twirl"};
  for (const char* t : triggers) c.AddParameter(t, AnimatorParameterType::Trigger);
  const int base = c.AddLayer("Base", 1);
  c.AddState(base, "Idle");
  for (const char* t : {"Pose", "Jump", "Bow", "Twirl"}) c.AddState(base, t, 1, false);
  c.SetDefaultState(base, "Idle");
  // Starting from any state lets a trigger cut into whatever is playing, so the caller need not
  // know the current state.
  for (const char* t : triggers) c.AddTransition(base, AnimatorController::AnyState, t).If(t);
  // At the end of its clip a state falls back to Idle without needing a trigger.
  for (const char* t : {"Pose", "Jump", "Bow", "Twirl"}) c.AddTransition(base, t, "Idle").ExitTime(1);
  // The event holds its handler's name as text, so renaming the handler means changing it here as
  // well.
  c.AddEvent(base, "Jump", 0.5f, "JumpFall");
  c.AddEvent(base, "Bow", 0.8f, "DropTheMic");
}

// One row per character. The name is used for the template path and for the material paths, so
// changing it moves all of them. The two flags steer separate parts of BuildShowcase: the light,
// and the height of the platform with its extra timed event.
struct Showcase {
  const char* name;
  Color skin, accent, floor;
  const char* environmentSet;
  bool ownSun;       // brings a directional light: the scene's goes off meanwhile
  bool risingStage;  // stands on a raised platform that comes down
};

// The registered templates keep references into this table, so it has to last as long as the
// program.
const Showcase kShowcases[] = {
    {"Bob", {0.95f, 0.78f, 0.25f, 1}, {0.2f, 0.2f, 0.25f, 1}, {0.45f, 0.12f, 0.18f, 1}, "Environments/Sunset", false, true},
    {"Nova", {0.55f, 0.15f, 0.65f, 1}, {0.1f, 0.1f, 0.12f, 1}, {0.15f, 0.15f, 0.3f, 1}, "Environments/Night", true, false},
    {"Swan", {0.96f, 0.96f, 1.0f, 1}, {0.6f, 0.75f, 0.95f, 1}, {0.3f, 0.55f, 0.7f, 1}, "Environments/Morning", false, false},
    {"Lyla", {0.2f, 0.9f, 0.85f, 1}, {0.95f, 0.3f, 0.7f, 1}, {0.12f, 0.1f, 0.2f, 1}, "Environments/Dusk", false, true},
    {"Zephrine", {0.85f, 0.2f, 0.3f, 1}, {0.95f, 0.8f, 0.35f, 1}, {0.25f, 0.05f, 0.1f, 1}, "Environments/Night", true, false},
};

// Registration and building both form their paths here, so they cannot drift apart: Bob with
// "Skin" gives "Materials/BundleOffer/BobSkin".
std::string Material(const Showcase& s, const char* part) { return std::string("Materials/BundleOffer/") + s.name + part; }

// The model: dress, body, head and arms from primitives, holding a mic; her script plays once she appears.
void BuildModel(GameObject& parent, const Showcase& s) {
  GameObject* model = GameObject::Create("Model", parent.transform());
  // The animator goes on before the script, which is given it by a lookup on this object further
  // down.
  model->AddComponent<engine::Animator>(AnimatorController::Load(BundleOfferPaths::kAnimator));
  AddPart(*model, "Dress", PrimitiveType::Cylinder, {0, 0.45f, 0}, {0.55f, 0.45f, 0.55f}, Material(s, "Skin"));
  AddPart(*model, "Body", PrimitiveType::Capsule, {0, 1.05f, 0}, {0.32f, 0.32f, 0.28f}, Material(s, "Skin"));
  AddPart(*model, "Head", PrimitiveType::Sphere, {0, 1.55f, 0}, {0.28f, 0.3f, 0.28f}, "Materials/BundleOffer/Face");
  AddPart(*model, "Hair", PrimitiveType::Sphere, {0, 1.63f, -0.04f}, {0.31f, 0.26f, 0.3f}, Material(s, "Accent"));
  AddPart(*model, "LeftArm", PrimitiveType::Capsule, {-0.24f, 1.05f, 0}, {0.09f, 0.28f, 0.09f}, "Materials/BundleOffer/Face");
  GameObject* right = AddPart(*model, "RightArm", PrimitiveType::Capsule, {0.24f, 1.12f, 0.08f}, {0.09f, 0.28f, 0.09f},
                              "Materials/BundleOffer/Face");
  // Tilts the arm about the x axis so that it reaches towards the mic in front of the chest.
  right->transform()->SetLocalEulerAngles({-50, 0, 0});
  GameObject* mic = AddPart(*model, "Mic", PrimitiveType::Sphere, {0.26f, 1.35f, 0.22f}, {0.07f, 0.07f, 0.07f},
                            "Materials/BundleOffer/Gold");
  auto* micBody = mic->AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the mic keeps its place on the model instead of falling at
  // once. The script gets the body because the Bow event has it drop the mic.
  micBody->SetIsKinematic(true);
  micBody->SetUseGravity(false);

  auto* script = model->AddComponent<CustomAnimationController>();
  script->Animator = model->GetComponent<engine::Animator>();
  script->Mic = micBody;
  script->StartOnEnable = true;
  using State = CustomAnimationController::AnimationState;
  script->AnimationStates.push_back(State{"Pose", 1.0f, true, false, {0, 0, 0.35f}, {}});
  script->AnimationStates.push_back(State{"Twirl", 0.8f, false, false, {}, {}});
  script->AnimationStates.push_back(State{"Jump", 0.8f, false, false, {}, {}});
  script->AnimationStates.push_back(State{"Bow", 1.2f, false, true, {}, {}});
  script->AnimationStates.push_back(State{"Idle", 0.1f, false, true, {}, {}});
  // The actions below hold this reference and test it when they run, so one that fires after the
  // script is gone does nothing.
  const engine::Ref<CustomAnimationController> self = script;
  // The actions are bound once the list stands, since a moved event drops its listeners.
  script->EventStates.resize(s.risingStage ? 2 : 1);
  // The pose is the last entry in both layouts: index 1 behind the platform's event, or index 0
  // alone. This keeps the times rising, 0.4 before 2.2. The reference holds only while the list is
  // not resized again.
  CustomAnimationController::EventState& pose = script->EventStates.back();
  pose.Time = 2.2f;
  pose.Action.Add([self] { if (self) self->PlayAnimation("Pose"); });
  if (s.risingStage) {
    CustomAnimationController::EventState& lower = script->EventStates.front();
    lower.Time = 0.4f;
    lower.Action.Add([self] { if (self) self->MoveNolvethPlatform(); });
  }
}

void BuildShowcase(GameObject& root, const Showcase& s) {
  // She faces the scene's light, which shines along +z; the stage's camera films her from that side.
  root.transform()->SetLocalEulerAngles({0, 180, 0});
  root.AddComponent<EnvironmentManager>()->EnvironmentSet.SetPath(s.environmentSet);
  GameObject* floor = AddPart(root, "Floor", PrimitiveType::Cube, {0, -0.05f, 0}, {6, 0.1f, 6}, Material(s, "Floor"));
  // The box is given in the floor's own scale, so a unit cube covers the full 6 by 0.1 by 6, with
  // its top at height 0.
  AddBox(*floor, {0, 0, 0}, {1, 1, 1}, false);
  // She faces local +z, so negative z lies behind her; the backdrop and pillars go there, and the
  // point light goes to the positive side.
  AddPart(root, "Backdrop", PrimitiveType::Cube, {0, 2.2f, -2.2f}, {7, 4.5f, 0.1f}, Material(s, "Floor"));
  for (float x : {-1.6f, 1.6f})
    AddPart(root, "Pillar", PrimitiveType::Cylinder, {x, 1.2f, -1.4f}, {0.35f, 1.2f, 0.35f}, Material(s, "Accent"));
  // On the low stage the disc is centred at 0.05 and reaches 0.05 above that, which gives the 0.1
  // the holder stands at.
  GameObject* platform = AddPart(root, "Platform", PrimitiveType::Cylinder, {0, s.risingStage ? 0.68f : 0.05f, 0},
                                 {1.4f, 0.05f, 1.4f}, "Materials/BundleOffer/Gold");
  // The model stands on the platform without inheriting its flat scale.
  GameObject* holder = GameObject::Create("ModelHolder", root.transform());
  holder->transform()->SetLocalPosition({0, s.risingStage ? 0.65f : 0.1f, 0});
  BuildModel(*holder, s);
  // Done once both are placed. The platform goes under the holder and not the other way round, so
  // its flat scale never reaches the model.
  if (s.risingStage) {
    // The platform follows the holder down.
    platform->transform()->SetParent(holder->transform(), true);
  }
  // The object called Spot carries a point light, with a range of 7; only a row with its own sun
  // gets a directional one.
  GameObject* lightObject = GameObject::Create(s.ownSun ? "Sun" : "Spot", root.transform());
  auto* light = lightObject->AddComponent<engine::Light>();
  if (s.ownSun) {
    lightObject->transform()->SetLocalEulerAngles({40, 160, 0});
    light->SetType(engine::LightType::Directional);
    light->SetIntensity(1.1f);
  } else {
    lightObject->transform()->SetLocalPosition({0.6f, 2.6f, 1.6f});
    light->SetType(engine::LightType::Point);
    light->SetRange(7);
    light->SetIntensity(1.0f);
  }
}

// Makes a node placed from the bottom centre of its parent and hands it back through the first
// argument.
void Group(GameObject*& out, const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size) {
  out = Node(name, parent, {0.5f, 0}, pos, size);
}

// The gem counter of one view: a combined group holding the gem group (icon and "+amount").
engine::Text* GemRow(engine::Transform* parent, float y, GameObject*& combined, GameObject*& gems) {
  // The outer group holds the panel and the inner one the icon and amount, so the screen can hide
  // the gems alone or the whole row. Here y counts upwards from the parent's bottom edge.
  Group(combined, "AdAndGemGroup", parent, {0, y}, {700, 130});
  Picture(*combined, SpritePaths::kPanelSmall, Color{1, 1, 1, 0.9f});
  gems = Node("GemGroup", combined->transform(), {0.5f, 0.5f}, {0, 0}, {600, 120});
  Picture(*Node("GemIcon", gems->transform(), {0, 0.5f}, {70, 0}, {100, 100}), SpritePaths::kGem);
  return TextNode("GemText", gems->transform(), {40, 0}, {480, 110}, 80, kInk);
}

// Lays out the screen and fills the controller's fields as the nodes appear. The band, picture and
// close button are shared; the default and double views each have their own gem row, and the
// double view adds an ad button with a count.
void BuildBundleOffer(GameObject& root) {
  ScreenRoot(root);
  engine::Transform* r = root.transform();
  Fill(*Node("Background", r, {0.5f, 0.5f}, {0, 0}, {1080, 1920}), kBack);
  GameObject* view = Node("ShowcaseView", r, {0.5f, 0.5f}, {0, 60}, {960, 1280});
  auto* showcase = view->AddComponent<engine::RawImage>();
  // This must be the path the stage's camera renders to, or the view would show no showcase.
  showcase->SetTexture(engine::Resources::Load<engine::RenderTexture>(BundleOfferPaths::kRenderTexture));
  // The picture covers much of the screen, so it is kept from taking touches.
  showcase->SetRaycastTarget(false);
  auto* screen = root.AddComponent<BundleOfferUiController>();

  GameObject* band = Node("TopBand", r, {0.5f, 1}, {0, -170}, {1080, 340});
  Fill(*band, Color{kPink.r, kPink.g, kPink.b, 0.92f});
  TextNode("Ribbon", band->transform(), {0, 110}, {900, 80}, 52, kGold, "SPECIAL OFFER");
  GameObject* name = Node("PackageName", band->transform(), {0.5f, 0.5f}, {0, 10}, {960, 130});
  // The shadow lies 6 units right of and below the text of the same size; the component that
  // handles the pair is added once both exist.
  TextNode("Shadow", name->transform(), {6, -6}, {960, 130}, 110, kInk, "");
  TextNode("Text", name->transform(), {0, 0}, {960, 130}, 110, Color::White(), "");
  screen->PackageName = name->AddComponent<ShadowTextComponent>();
  screen->OfferName = TextNode("OfferName", band->transform(), {0, -105}, {960, 80}, 58, Color::White(), "");

  GameObject* close = Node("CloseButton", r, {1, 1}, {-80, -400}, {110, 110});
  Picture(*close, SpritePaths::kClose);
  screen->CloseButton = close->AddComponent<engine::Button>();

  GameObject* defaultView = GameObject::CreateUi("DefaultView", r);
  auto* rect = static_cast<engine::RectTransform*>(defaultView->transform());
  // Anchored to all four corners with no size delta, the view fills the screen, so rows placed
  // from its bottom edge count from the screen's.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  screen->DefaultView = defaultView;
  // Both views reuse these two pointers, so they have to be stored in the screen's fields before
  // the second GemRow call overwrites them.
  GameObject *combined = nullptr, *gems = nullptr;
  screen->GemText = GemRow(defaultView->transform(), 240, combined, gems);
  screen->AdAndGemGroup = combined;
  screen->GemGroup = gems;
  GameObject* extra = Node("ExtraInfoGroup", defaultView->transform(), {0.5f, 0}, {0, 110}, {960, 80});
  TextNode("ExtraInfo", extra->transform(), {0, 0}, {960, 80}, 44, Color::White(), "WATCH ADS TO UNLOCK HER LOOK");
  screen->ExtraInfoGroup = extra;

  GameObject* doubleView = GameObject::CreateUi("DoubleView", r);
  rect = static_cast<engine::RectTransform*>(doubleView->transform());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  doubleView->SetActive(false);  // the screen's creation picks its view
  screen->DoubleView = doubleView;
  screen->DoubleGemText = GemRow(doubleView->transform(), 450, combined, gems);
  // GemRow gives the same names in both views; renaming this pair keeps the two apart in the tree.
  combined->SetName("DoubleAdAndGemGroup");
  gems->SetName("DoubleGemGroup");
  screen->DoubleAdAndGemGroup = combined;
  screen->DoubleGemGroup = gems;
  TextNode("Hint", doubleView->transform(), {0, -640}, {900, 70}, 44, Color::White(), "WATCH ADS TO UNLOCK HER LOOK");
  engine::Text* label = nullptr;
  screen->DoubleAdButton = ButtonNode("DoubleAdButton", doubleView->transform(), {0, -760}, {720, 170}, kGreen, "WATCH AD", &label);
  AdBadge(*screen->DoubleAdButton);
  // As a child of the button, the count moves and hides with it.
  screen->DoubleAdCount = TextNode("DoubleAdCount", screen->DoubleAdButton->transform(), {250, 0}, {180, 110}, 64, Color::White());
}

}  // namespace

// May be called any number of times, since only the first call registers. The flag is set before
// the work, so a nested call returns too.
void RegisterBundleOfferContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::Resources::RegisterDataType<BundleOfferSo>();
  engine::Resources::RegisterDataType<BundleOfferSoList>();
  // The texture is made by a factory from the fixed size, so nothing is allocated by this line
  // itself.
  engine::Resources::RegisterAsset<engine::RenderTexture>(BundleOfferPaths::kRenderTexture, [] {
    return std::make_unique<engine::RenderTexture>(kTextureWidth, kTextureHeight);
  });
  AnimatorController::Register(BundleOfferPaths::kAnimator, BuildModelAnimator);
  RegisterColorMaterial("Materials/BundleOffer/Face", "BundleOfferFace", Color{0.98f, 0.84f, 0.74f, 1});
  RegisterColorMaterial("Materials/BundleOffer/Gold", "BundleOfferGold", kGold);
  // The loop variable has to stay a reference: the template's function captures it and runs later,
  // and a copy made for the loop would be gone by then.
  for (const Showcase& s : kShowcases) {
    RegisterColorMaterial(Material(s, "Skin"), std::string(s.name) + "Skin", s.skin);
    RegisterColorMaterial(Material(s, "Accent"), std::string(s.name) + "Accent", s.accent);
    RegisterColorMaterial(Material(s, "Floor"), std::string(s.name) + "Floor", s.floor);
    engine::Resources::RegisterTemplate(std::string(BundleOfferPaths::kShowcase) + s.name,
                                        [&s](GameObject& root) { BuildShowcase(root, s); });
  }
  RegisterScreen(BundleOfferPaths::kScreen, BuildBundleOffer);
}

// Registers the content itself first, because the camera loads the render texture by its path
// further down.
void BuildBundleOfferStage() {
  RegisterBundleOfferContent();
  GameObject* root = GameObject::Create("BundleOfferStage");
  // The parts below are placed relative to this root, so the stage moves as a whole with its
  // origin.
  root->transform()->SetPosition(kBundleStageOrigin);
  GameObject* cameraObject = GameObject::Create("ShowcaseCamera", root->transform());
  cameraObject->transform()->SetLocalPosition({0, 1.6f, -5.6f});
  // Looking down 6 degrees from 5.6 away lowers the line of sight by about 0.6, from 1.6 to
  // roughly 1.0 at the centre, near the middle of the model.
  cameraObject->transform()->SetLocalEulerAngles({6, 0, 0});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::Skybox);
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(30);
  camera->SetFieldOfView(40);
  camera->SetTargetTexture(engine::Resources::Load<engine::RenderTexture>(BundleOfferPaths::kRenderTexture));
  GameObject* holder = GameObject::Create("ShowcaseHolder", root->transform());
  auto* setup = holder->AddComponent<BundleOfferSetupManager>();
  setup->ShowcaseCamera = cameraObject;
  // The camera starts switched off so that it draws nothing yet. The setup manager already holds
  // the object and can switch it on when needed.
  cameraObject->SetActive(false);
}

}  // namespace pruxa
