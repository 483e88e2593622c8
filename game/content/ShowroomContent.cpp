/*
 * Builds a second stage, far from the runway, where the character, her pet, backdrops and a light
 * are filmed by their own camera into one render texture, and adds pictures of that texture to
 * screens. Registration runs first on either public path, because the builders load the animator,
 * materials and texture by path. The builders then create the objects under one root and store
 * pointers to them in the stage, platform, pet, dresser, room and camera components. Objects that
 * must turn with her hang under the rotation parent, the rest directly or indirectly under the
 * root. A separate canvas below the screens takes the sideways drag.
 */
#include "game/content/ShowroomContent.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CharacterContent.h"
#include "game/content/MaterialPalette.h"
#include "game/content/ParticleContent.h"
#include "game/content/PetContent.h"
#include "game/content/PrimitivePart.h"
#include "game/content/RoomContent.h"
#include "game/content/ScreenParts.h"
#include "game/shop/ShopExtension.h"
#include "game/shop/rooms/RoomAnimationController.h"
#include "game/shop/wardrobe/BoneHolder.h"
#include "game/shop/wardrobe/HeelPositionSwitcher.h"
#include "game/shop/wardrobe/ShopBodyExtension.h"
#include "game/shop/wardrobe/ShopExtensionController.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShopShowRoomPetAnimationController.h"
#include "game/shop/showroom/ShopShowroomPetManager.h"
#include "game/shop/showroom/ShopTextureConfig.h"
#include "game/shop/showroom/ShowRoomAnimationManager.h"
#include "game/shop/showroom/ShowRoomDragArea.h"
#include "game/shop/showroom/ShowRoomManuelRotation.h"
#include "game/shop/showroom/ShowRoomPlatform.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/shop/showroom/ShowroomPoseBehaviour.h"

namespace pruxa {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Used by index as well as registered as a whole: 0 turntable, 1 plain backdrop, 2 collectable
// backdrop, 3 fashion week and bonus level backdrops, 4 pet platform, 5 jewel. Reordering the list
// changes the looks without any build error, so append new entries at the end.
const char* const kMaterials[] = {"Materials/Showroom/Platform", "Materials/Showroom/Backdrop",
                                  "Materials/Showroom/CollectableBackdrop", "Materials/Showroom/FashionWeekBackdrop",
                                  "Materials/Showroom/PetPlatform", "Materials/Showroom/Jewel"};
constexpr int kTextureWidth = 768, kTextureHeight = 1024;  // the 3:4 frame the offer screens show
const engine::Color kClear{0.93f, 0.86f, 0.95f, 1};

// One animator state per row. The state name doubles as the name of its trigger, so renaming a row
// also renames what callers must fire. A looping row gets no timed way back and holds until
// another trigger fires.
struct Pose {
  const char* state;
  float length;
  bool loop;
  Vector3 leftArm, rightArm, spine;
};

// Each trigger enters its state; the states hold plain poses (arms and upper body).
void BuildAnimator(AnimatorController& c) {
  const Pose poses[] = {
      {"Idle", 2, true, {0, 0, -6}, {0, 0, 6}, {}},
      {"RewardedShoe", 2, false, {0, 0, -20}, {0, 0, 20}, {12, 0, 0}},
      {"RewardedPet", 2, false, {-30, 0, -10}, {0, 0, 10}, {6, 0, 0}},
      {"RewardedBody", 6, false, {0, 0, -35}, {0, 0, 35}, {0, 0, 0}},
      {"ShopShoe", 1.5f, false, {0, 0, -15}, {0, 0, 15}, {10, 0, 0}},
      {"ShopBody", 1.5f, false, {0, 0, -25}, {0, 0, 25}, {0, 0, 0}},
      {"ShopItem", 1.5f, false, {-40, 0, -10}, {0, 0, 10}, {0, 10, 0}},
      {"FashionWeek", 2, false, {0, 0, -140}, {0, 0, 30}, {0, 0, 4}},
      {"GemBonus", 2, false, {0, 0, -150}, {0, 0, 150}, {}},
      {"RoomUpgrade", 2, false, {0, 0, -120}, {0, 0, 120}, {}},
      // Her idle moves in her room; each returns to the room's idle pose.
      {"RoomIdle", 3, true, {0, 0, -10}, {0, 0, 10}, {0, 4, 0}},
      {"RoomWave", 2, false, {0, 0, -10}, {0, 0, 160}, {0, -6, 0}},
      {"RoomBackShow", 2.5f, false, {0, 0, -30}, {0, 0, 30}, {0, 160, 0}},
      {"RoomNail", 2.5f, false, {-60, 0, -20}, {0, 0, 10}, {8, 0, 0}},
      {"RoomMusic", 3, false, {0, 0, -50}, {0, 0, 50}, {0, 0, 8}},
      {"RoomSelfie", 3, false, {0, 0, -8}, {-20, 0, 150}, {0, 10, 0}},
      {"RoomHot", 2, false, {0, 0, -150}, {0, 0, 20}, {0, 0, -6}},
      {"RoomLookAround", 3, false, {0, 0, -6}, {0, 0, 6}, {0, 40, 0}},
      {"RoomTexting", 3, false, {-50, 0, -30}, {-50, 0, 30}, {14, 0, 0}},
  };
  // The name is wrapped in a string because comparing the raw pointers would compare addresses,
  // not text. Triggers are declared before the transitions further down that name them as
  // conditions.
  for (const Pose& p : poses)
    if (std::string(p.state) != "RewardedBody") c.AddParameter(p.state, AnimatorParameterType::Trigger);
  c.AddParameter("HandOpening", AnimatorParameterType::Float);
  const int base = c.AddLayer("Base", 1);
  for (const Pose& p : poses) {
    c.AddState(base, p.state, p.length, p.loop);
    ShowroomPoseBehaviour& pose = c.AddBehaviour<ShowroomPoseBehaviour>(base, p.state);
    pose.LeftArm = p.leftArm;
    pose.RightArm = p.rightArm;
    pose.Spine = p.spine;
  }
  c.SetDefaultState(base, "Idle");
  // This is a second pass over the rows so that a transition's target already exists: RoomWave,
  // for example, needs both itself and RoomIdle. RewardedBody is skipped altogether, so it gets no
  // timed return either and is left only when some other state's trigger fires.
  for (const Pose& p : poses) {
    const std::string name = p.state;
    if (name == "RewardedBody") continue;  // played by name, not by a trigger
    // Starting from AnyState lets a trigger cut into whatever pose is playing, without a detour
    // through Idle.
    c.AddTransition(base, AnimatorController::AnyState, name).If(name);
    // RoomUpgrade shares the prefix but belongs to the stage poses. So RoomWave plays its 2 units
    // of length and goes back to RoomIdle, while RoomUpgrade goes back to Idle. A new state whose
    // name starts with "Room" lands in RoomIdle unless it is excluded here too.
    const bool roomMove = name.starts_with("Room") && name != "RoomUpgrade";
    if (!p.loop) c.AddTransition(base, name, roomMove ? "RoomIdle" : "Idle").ExitTime(1);
  }
}

// What the showroom model keeps of the runway character: her look, her animator and her wardrobe parts.
bool KeepForShowroom(engine::Component& c) {
  // This is a list of what stays, so a component newly added to the runway character is dropped
  // here unless its type is named. The casts also accept derived types. Transform has to be listed
  // because the caller destroys whatever is refused.
  return dynamic_cast<engine::Transform*>(&c) || dynamic_cast<engine::Renderer*>(&c) ||
         dynamic_cast<engine::MeshFilter*>(&c) || dynamic_cast<engine::Animator*>(&c) || dynamic_cast<ShopExtension*>(&c) ||
         dynamic_cast<ShopExtensionController*>(&c) || dynamic_cast<BoneHolder*>(&c) || dynamic_cast<HeelPositionSwitcher*>(&c);
}

// The runway character's template, stripped of running, sensing and physics before any of it wakes.
GameObject* BuildShowroomCharacter(engine::Transform* parent) {
  // The holder is switched off before the character is created under it, which keeps her
  // components asleep while they are removed, added and wired.
  GameObject* holder = GameObject::Create("ShowroomCharacterHolder", parent);
  holder->SetActive(false);
  const engine::Template* tpl = engine::Resources::Load<engine::Template>(CharacterPaths::kCharacter);
  // Without the template an empty object takes her place. The steps below add the animator and the
  // extension controller if they are missing, so the rest of the showroom still gets built.
  GameObject* character = tpl ? engine::Instantiate(*tpl, holder->transform()) : GameObject::Create("Character", holder->transform());
  character->SetName("ShowroomCharacter");
  // Clearing the tag keeps a lookup by tag for the runway character from finding this second
  // model.
  character->SetTag("Untagged");
  std::vector<engine::Component*> drop;
  // Components on inactive children are included. They are collected first and destroyed
  // afterwards, so nothing disappears during the walk.
  for (engine::Component* c : character->GetComponentsInChildren<engine::Component>(true))
    if (!KeepForShowroom(*c)) drop.push_back(c);
  // Removal must be immediate: a deferred one would leave the running and physics components in
  // place when the holder is switched on at the end, and they would wake.
  for (engine::Component* c : drop) engine::DestroyImmediate(*c);
  character->transform()->SetLocalPosition({0, CharacterManager::kBodyHeight, 0});
  auto* animator = character->GetComponent<engine::Animator>();
  if (!animator) animator = character->AddComponent<engine::Animator>();
  // Replaces the controller that came with the runway template. The same animator and pose manager
  // are then handed to her bodies and to the room controller, so they all act on one model.
  animator->SetController(AnimatorController::Load(ShowroomPaths::kAnimator));
  auto* poses = character->AddComponent<ShowRoomAnimationManager>();
  poses->RewardedAnimator = animator;
  // Her body takes the showroom's animator controller and hand pose from each skin's record.
  for (ShopBodyExtension* body : character->GetComponentsInChildren<ShopBodyExtension>(true)) {
    body->AnimationManager = poses;
    body->CharacterAnimator = animator;
  }
  // BuildShowroom fetches this component from the character for the dresser, so it has to exist
  // even if the template brought none.
  if (!character->GetComponent<ShopExtensionController>()) character->AddComponent<ShopExtensionController>();
  // Her phone for the selfie and texting moves, held where each pose puts her hand.
  auto* room = character->AddComponent<RoomAnimationController>();
  room->AnimationManager = poses;
  room->CharacterAnimator = animator;
  room->Phone = AddPart(*character, "Phone", PrimitiveType::Cube, {0.3f, 0.5f, 0.3f}, {0.07f, 0.14f, 0.012f},
                        RoomPaths::kPhoneMaterial);
  room->Phone->SetActive(false);
  // The two markers are empty objects that only supply a position and a rotation. As children of
  // the character they turn with her, and so do the places for the phone.
  GameObject* selfie = GameObject::Create("SelfiePos", character->transform());
  selfie->transform()->SetLocalPosition({0.3f, 1.05f, 0.35f});
  selfie->transform()->SetLocalEulerAngles({0, 160, 0});
  GameObject* text = GameObject::Create("TextPos", character->transform());
  text->transform()->SetLocalPosition({0.0f, 0.55f, 0.3f});
  text->transform()->SetLocalEulerAngles({-50, 180, 0});
  room->SelfiePos = selfie->transform();
  room->TextPos = text->transform();
  // This comes last on purpose: once the holder is active her components may wake, and by then
  // their fields must be filled.
  holder->SetActive(true);
  return character;
}

// Backdrops hang on the root and so stay still while she turns. They share one spot 3 units behind
// her, so only one should be active at a time, or they would overlap exactly.
GameObject* Backdrop(GameObject& root, const char* name, const char* material, bool active) {
  GameObject* go = AddPart(root, name, PrimitiveType::Cube, {0, 1, 3}, {12, 10, 0.2f}, material);
  go->SetActive(active);
  return go;
}

// Beside her, a little in front, turned to the shop's pet camera; the offer brings it nearer and higher.
constexpr Vector3 kPetShopPosition{0.55f, 0, -0.3f}, kPetShopRotation{0, 210, 0};
constexpr Vector3 kPetOfferPosition{0.4f, 0, -0.6f}, kPetOfferRotation{0, 210, 0};
constexpr float kPetOfferScale = 1.3f;

// Places the pet for the shop view and gives the manager both placements, shop and offer, to
// switch between. The tab may be null, as it is when BuildShowroom calls this.
void BuildPet(GameObject& root, const engine::Ref<engine::GameObject>& tab) {
  GameObject* holder = GameObject::Create("ShowroomPet", root.transform());
  GameObject* pet = GameObject::Create("Pet", holder->transform());
  BuildShowroomPetModels(*pet);
  auto* manager = root.AddComponent<ShopShowroomPetManager>();
  manager->Pet = pet->transform();
  manager->AnimationController = holder->AddComponent<ShopShowRoomPetAnimationController>();
  // The platform is a child of the pet, not of the root, so it travels with the pet between the
  // two placements.
  manager->_platform = AddPart(*pet, "PetPlatform", PrimitiveType::Cylinder, {0, -0.02f, 0}, {0.6f, 0.02f, 0.6f}, kMaterials[4]);
  manager->_particles = AddParticleSpawner(*holder, ParticleKeys::PetCollect, kPetOfferPosition + Vector3{0, 0.3f, 0});
  manager->_petTabButton = tab;
  // The manager gets world positions, while the constants are offsets from the showroom's root.
  // Shop x is therefore -1000 + 0.55 = -999.45. This holds only while the root stands at
  // kShowroomOrigin.
  const Vector3 origin = kShowroomOrigin;
  manager->_petShopPosition = origin + kPetShopPosition;
  manager->_petShopRotation = kPetShopRotation;
  manager->_petRewardedPosition = origin + kPetOfferPosition;
  manager->_petRewardedRotation = kPetOfferRotation;
  manager->_petRewardedScale = Vector3::One() * kPetOfferScale;
  // Starts the pet in its shop placement, in world space to match the positions stored above.
  pet->transform()->SetPosition(manager->_petShopPosition);
  pet->transform()->SetEulerAngles(kPetShopRotation);
}

// Hand between two arrows: drag sideways to turn her. One per view, where that view leaves room for it.
GameObject* DragHint(engine::Transform* parent, const char* name, float y) {
  GameObject* group = screen_parts::Node(name, parent, {0.5f, 0.5f}, {0, y}, {420, 140});
  GameObject* left = screen_parts::Node("ArrowLeft", group->transform(), {0.5f, 0.5f}, {-150, 0}, {90, 90});
  // The hint pictures let touches through, so a drag that begins on an arrow or the hand still
  // reaches the drag area.
  screen_parts::Picture(*left, "Sprites/Icons/ArrowLeft")->SetRaycastTarget(false);
  GameObject* hand = screen_parts::Node("Hand", group->transform(), {0.5f, 0.5f}, {0, -10}, {120, 120});
  screen_parts::Picture(*hand, "Sprites/Icons/Hand")->SetRaycastTarget(false);
  GameObject* right = screen_parts::Node("ArrowRight", group->transform(), {0.5f, 0.5f}, {150, 0}, {90, 90});
  screen_parts::Picture(*right, "Sprites/Icons/ArrowRight")->SetRaycastTarget(false);
  group->SetActive(false);
  return group;
}

// The drag surface and its hints, under the screens so their buttons keep their touches.
void BuildDragRotation(ShopShowroomManager& stage) {
  GameObject* root = GameObject::CreateUi("ShowroomDragCanvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(-1);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  root->AddComponent<engine::GraphicRaycaster>();
  canvas->Fit();
  GameObject* area = screen_parts::Node("DragArea", root->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1100});
  // Fully transparent, yet still a graphic, which gives the raycaster something to hit.
  screen_parts::Fill(*area, {1, 1, 1, 0});
  area->AddComponent<ShowRoomDragArea>();
  // The order is body, item, shoe. The last argument counts from the canvas centre, so -700 lies
  // 260 above the bottom edge of the 1920 high layout. Each hint starts hidden.
  stage.UIs = {DragHint(root->transform(), "BodyHint", -520), DragHint(root->transform(), "ItemHint", 260),
               DragHint(root->transform(), "ShoeHint", -700)};
  auto* drag = root->AddComponent<ShowRoomManuelRotation>();
  // Blocks the drag surface while the drag is off.
  GameObject* blocker = screen_parts::Node("PreventerBackground", root->transform(), {0.5f, 0.5f}, {0, 0}, {1080, 1100});
  // As large as the drag area and created after it, so it lies on top and catches the touches when
  // active.
  screen_parts::Fill(*blocker, {1, 1, 1, 0});
  drag->PreventerBackground = blocker;
}

}  // namespace

void RegisterShowroomContent() {
  // Both public builders call this and either may come first. The flag makes later calls return at
  // once, so nothing is registered twice.
  static bool registered = false;
  if (registered) return;
  registered = true;
  // These three supply what the build steps use: the character's template, the pet's particles and
  // the phone's material.
  RegisterCharacterContent();
  RegisterParticleContent();
  RegisterRoomContent();
  MaterialPalette::Register("Palettes/Showroom", kMaterials);
  // The data types must be known before an asset of that type is loaded, as BuildShowroom does
  // with the camera presets.
  engine::Resources::RegisterDataType<RenderCameraPresetSo>();
  engine::Resources::RegisterDataType<ShopTextureConfig>();
  // Registered as a factory under a path, so the render camera and the screen views can both ask
  // for the texture by name without knowing each other.
  engine::Resources::RegisterAsset<engine::RenderTexture>(
      ShowroomPaths::kRenderTexture, [] { return std::make_unique<engine::RenderTexture>(kTextureWidth, kTextureHeight); });
  AnimatorController::Register(ShowroomPaths::kAnimator, BuildAnimator);
}

void BuildShowroom() {
  RegisterShowroomContent();
  GameObject* root = GameObject::Create("Showroom");
  // The root is moved before BuildPet runs, because the pet is placed in world space. Moving the
  // root afterwards would carry the pet along, from -999.45 to -1999.45 in x.
  root->transform()->SetPosition(kShowroomOrigin);
  root->AddComponent<ShowroomLocator>();
  auto* stage = root->AddComponent<ShopShowroomManager>();

  GameObject* platformObject = GameObject::Create("Platform", root->transform());
  // Only the turntable and the character hang under this object, so turning it leaves the
  // backdrops, light, pet and jewel where they are. The platform and the stage both receive the
  // same transform.
  GameObject* rotation = GameObject::Create("RotationParent", root->transform());
  // She faces the scene's light (which shines along +z), and the camera films her from that side.
  rotation->transform()->SetLocalEulerAngles({0, 180, 0});
  auto* platform = platformObject->AddComponent<ShowRoomPlatform>();
  platform->_rotateParent = rotation->transform();
  stage->RotateParent = rotation->transform();
  platform->DirectSalesJewel =
      AddPart(*platformObject, "DirectSalesJewel", PrimitiveType::Sphere, {0.7f, 0.9f, -0.4f}, {0.12f, 0.12f, 0.12f}, kMaterials[5]);
  platform->DirectSalesJewel->SetActive(false);
  stage->CylinderPlatform =
      AddPart(*rotation, "CylinderPlatform", PrimitiveType::Cylinder, {0, -0.06f, 0}, {1.3f, 0.06f, 1.3f}, kMaterials[0]);
  GameObject* character = BuildShowroomCharacter(rotation->transform());
  stage->Character = character;
  stage->ShopItemHolder = GameObject::Create("ShopItemHolder", root->transform());
  Backdrop(*root, "Backdrop", kMaterials[1], true);
  stage->CollectableBackground = Backdrop(*root, "CollectableBackground", kMaterials[2], false);
  stage->FashionWeekBackground = Backdrop(*root, "FashionWeekBackground", kMaterials[3], false);
  // Shares its material with the fashion week backdrop but is an object of its own, so each can be
  // switched separately.
  stage->BonusLevelBackground = Backdrop(*root, "BonusLevelBackground", kMaterials[3], false);
  GameObject* lightObject = GameObject::Create("MainLight", root->transform());
  // Placed above her on the camera's side. The middle of the backdrop is about 4.9 away, inside
  // the range of 6 set below, so the light still reaches it.
  lightObject->transform()->SetLocalPosition({0.8f, 2.4f, -1.6f});
  auto* light = lightObject->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Point);
  light->SetRange(6);
  light->SetIntensity(0.8f);
  stage->MainLight = lightObject;
  BuildPet(*root, nullptr);

  auto* dresser = root->AddComponent<ShopShowRoomCharacterManager>();
  // The two components read from the character below were ensured by BuildShowroomCharacter, so
  // neither lookup comes back null.
  dresser->ShowRoomCharacter = character;
  dresser->ShowRoomShopExtensionController = character->GetComponent<ShopExtensionController>();
  dresser->AnimationController = character->GetComponent<ShowRoomAnimationManager>();

  GameObject* cameraObject = GameObject::Create("ShowroomCamera", root->transform());
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(kClear);
  camera->SetNearClipPlane(0.1f);
  auto* render = cameraObject->AddComponent<RenderCameraController>();
  // Presets are optional: if the asset does not load, the controller keeps the values it was
  // created with. The cast takes just the preset part of the loaded asset.
  if (auto* presets = engine::Resources::Load<RenderCameraPresetSo>(ShowroomPaths::kPresets))
    render->Presets = static_cast<const RenderCameraPresets&>(*presets);
  render->UiRenderTexture = engine::Resources::Load<engine::RenderTexture>(ShowroomPaths::kRenderTexture);
  camera->SetTargetTexture(render->UiRenderTexture);
  // Called after the presets and the target texture are set, so the shop framing starts from the
  // loaded values.
  render->SetShop();
  stage->ShowRoomCamera = cameraObject;
  BuildDragRotation(*stage);
}

// Usable before BuildShowroom has run, since it registers the texture itself; the picture then has
// nothing filmed in it yet.
engine::RawImage* AddShowroomView(engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
  RegisterShowroomContent();
  GameObject* go = screen_parts::Node("ShowroomView", parent, {0.5f, 0.5f}, position, size);
  auto* view = go->AddComponent<engine::RawImage>();
  view->SetTexture(engine::Resources::Load<engine::RenderTexture>(ShowroomPaths::kRenderTexture));
  // The view must not take touches, or it would block the drag canvas that lies beneath the
  // screens.
  view->SetRaycastTarget(false);
  return view;
}

}  // namespace pruxa
