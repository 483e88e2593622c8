/*
 * Builds the showroom's rooms out of primitives and registers them as templates, one per room id.
 * A template run calls BuildRoom, which derives colours and shapes from the id and hangs RoomItem
 * pieces, a fog veil and a camera under a RoomController. The material paths made by LookOf are
 * used twice, when registering the palette and when building, so both sides agree. BuildRooms
 * registers first and then creates the manager at the showroom origin.
 */
#include "game/content/RoomContent.h"

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/MaterialPalette.h"
#include "game/content/ParticleContent.h"
#include "game/content/PrimitivePart.h"
#include "game/content/ScreenParts.h"
#include "game/content/SpriteContent.h"
#include "game/content/ShowroomContent.h"
#include "game/shop/rooms/RoomCameraController.h"
#include "game/shop/rooms/RoomController.h"
#include "game/shop/rooms/RoomEffectController.h"
#include "game/shop/rooms/RoomFog.h"
#include "game/shop/rooms/RoomItem.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/rooms/RoomSOList.h"
#include "game/shop/rooms/RoomUpgradeUiController.h"

namespace pruxa {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Holds as long as the ids run from 0 without gaps and this one stays last, since the loops below
// cast each index to a RoomId.
constexpr int kRoomCount = static_cast<int>(RoomId::Room_Tanya_Spiffy) + 1;
const char* const kShared[] = {"Materials/Rooms/Plant", "Materials/Rooms/Pot", "Materials/Rooms/Fog",
                               "Materials/Rooms/Glass", RoomPaths::kPhoneMaterial};

struct Look {
  std::string wall, floor, accent, furniture, metal;
};

// The paths are keyed by the enumerator's name, so each room has its own five materials. Renaming
// an enumerator changes these paths and the room's template path together.
Look LookOf(RoomId id) {
  const std::string base = "Materials/Rooms/" + engine::EnumName(id) + "/";
  return {base + "Wall", base + "Floor", base + "Accent", base + "Furniture", base + "Metal"};
}

// Creates an empty holder whose object name and ItemIdentifier are the same string. Parts added to
// it are placed relative to the holder, so moving a piece of furniture means changing one
// position.
GameObject* Item(GameObject& room, const char* id, Vector3 position) {
  GameObject* go = GameObject::Create(id, room.transform());
  go->transform()->SetLocalPosition(position);
  go->AddComponent<RoomItem>()->ItemIdentifier = id;
  return go;
}

// Rooms differ by colours and by a few shapes, so neighbouring rooms do not look alike.
void BuildRoom(GameObject& root, RoomId id) {
  const Look l = LookOf(id);
  const int variant = static_cast<int>(id);
  // Odd ids take spheres and cylinders where even ids take other shapes, so two consecutive ids
  // differ in outline as well as in colour.
  const bool round = variant % 2 == 1;
  auto* room = root.AddComponent<RoomController>();
  room->RoomId = id;
  // An id of 7 gives 0.7 + 0.01 * 1 = 0.71 and a second angle of 20 + 2 * 7 = 34. The first value
  // repeats after six rooms, while the angle keeps growing.
  room->LightData = RoomLightData{0.7f + 0.01f * static_cast<float>(variant % 6), {50, 20.0f + 2.0f * static_cast<float>(variant), 0}};
  room->Particle = engine::ResRef<engine::Template>(RoomPaths::kItemBurst);

  // Level 1: the shell and a rug; the walls switch at once, the rug grows.
  GameObject* floor = Item(root, "Floor", {});
  floor->GetComponent<RoomItem>()->InstantChange = true;
  AddPart(*floor, "FloorBoard", PrimitiveType::Cube, {0, -0.2f, 0.6f}, {8, 0.1f, 6.5f}, l.floor);
  GameObject* wall = Item(root, "BackWall", {});
  wall->GetComponent<RoomItem>()->InstantChange = true;
  AddPart(*wall, "Wall", PrimitiveType::Cube, {0, 2.3f, 2.8f}, {8, 5, 0.15f}, l.wall);
  AddPart(*wall, "Skirting", PrimitiveType::Cube, {0, -0.05f, 2.7f}, {8, 0.2f, 0.05f}, l.accent);
  // The rug is itself a mesh and not an empty holder, so it does not go through Item and gets its
  // RoomItem by hand, flagged with ParentWithMesh.
  GameObject* rug = AddPart(root, "Rug", PrimitiveType::Cylinder, {0, -0.14f, 0}, {1.8f, 0.01f, 1.8f}, l.accent);
  auto* rugItem = rug->AddComponent<RoomItem>();
  rugItem->ItemIdentifier = "Rug";
  rugItem->ParentWithMesh = true;
  // Its numbers are multiplied by the rug's scale: the border is 1.12 * 1.8 = 2.016 wide and sits
  // 0.5 * 0.01 = 0.005 lower, which leaves a thin rim showing around the rug.
  AddPart(*rug, "RugBorder", PrimitiveType::Cylinder, {0, -0.5f, 0}, {1.12f, 0.5f, 1.12f}, l.furniture);

  // Level 2: sofa on her right, lamp on her left.
  GameObject* sofa = Item(root, "Sofa", {-1.3f, 0, 1.4f});
  AddPart(*sofa, "Seat", PrimitiveType::Cube, {0, 0.15f, 0}, {1.4f, 0.4f, 0.7f}, l.furniture);
  AddPart(*sofa, "Back", PrimitiveType::Cube, {0, 0.55f, 0.3f}, {1.4f, 0.6f, 0.15f}, l.furniture);
  AddPart(*sofa, "Cushion", round ? PrimitiveType::Sphere : PrimitiveType::Cube, {-0.35f, 0.45f, 0.05f},
          {0.3f, 0.3f, 0.12f}, l.accent);
  GameObject* lamp = Item(root, "Lamp", {1.2f, 0, 1.3f});
  AddPart(*lamp, "Pole", PrimitiveType::Cylinder, {0, 0.75f, 0}, {0.05f, 0.8f, 0.05f}, l.metal);
  AddPart(*lamp, "Shade", round ? PrimitiveType::Sphere : PrimitiveType::Cylinder, {0, 1.6f, 0}, {0.45f, 0.3f, 0.45f},
          l.accent);

  // Level 3: a plant and a picture on the wall.
  GameObject* plant = Item(root, "Plant", {-0.95f, 0, 0.1f});
  AddPart(*plant, "Pot", PrimitiveType::Cylinder, {0, 0.15f, 0}, {0.3f, 0.15f, 0.3f}, "Materials/Rooms/Pot");
  AddPart(*plant, "Leaves", PrimitiveType::Sphere, {0, 0.55f, 0}, {0.55f, 0.6f, 0.55f}, "Materials/Rooms/Plant");
  GameObject* frame = Item(root, "Frame", {0.45f, 2.35f, 2.7f});
  AddPart(*frame, "FrameBorder", PrimitiveType::Cube, {0, 0, 0}, {1.3f, 0.9f, 0.05f}, l.metal);
  // The front face lies at -0.03 - 0.015 = -0.045, ahead of the border's at -0.025, so the two do
  // not flicker against each other.
  AddPart(*frame, "Picture", PrimitiveType::Cube, {0, 0, -0.03f}, {1.1f, 0.7f, 0.03f}, l.accent);

  // Level 4: shelves by the wall and a mirror.
  GameObject* shelf = Item(root, "Shelf", {1.45f, 0, 2.4f});
  AddPart(*shelf, "Case", PrimitiveType::Cube, {0, 0.9f, 0}, {0.9f, 1.8f, 0.35f}, l.furniture);
  // The boxes climb from left to right: (-0.2, 0.45), (0, 1.0) and (0.2, 1.55). The middle one has
  // the accent colour, and is a sphere in round rooms.
  for (int i = 0; i < 3; ++i)
    AddPart(*shelf, ("Box" + std::to_string(i)).c_str(), round && i == 1 ? PrimitiveType::Sphere : PrimitiveType::Cube,
            {-0.2f + 0.2f * static_cast<float>(i), 0.45f + 0.55f * static_cast<float>(i), -0.2f}, {0.2f, 0.2f, 0.2f},
            i == 1 ? l.accent : l.metal);
  GameObject* mirror = Item(root, "Mirror", {-0.6f, 0, 2.6f});
  AddPart(*mirror, "MirrorFrame", PrimitiveType::Cube, {0, 1.1f, 0}, {0.8f, 1.9f, 0.08f}, l.metal);
  AddPart(*mirror, "MirrorGlass", PrimitiveType::Cube, {0, 1.1f, -0.05f}, {0.65f, 1.75f, 0.03f}, "Materials/Rooms/Glass");

  // Level 5: a chandelier above her and a sign over the sofa.
  GameObject* chandelier = Item(root, "Chandelier", {0, 3.0f, 1.2f});
  AddPart(*chandelier, "Ring", PrimitiveType::Cylinder, {0, 0, 0}, {0.9f, 0.03f, 0.9f}, l.metal);
  AddPart(*chandelier, "Bulb", PrimitiveType::Sphere, {0, -0.2f, 0}, {0.35f, 0.35f, 0.35f}, "Materials/Rooms/Glass");
  GameObject* sign = Item(root, "Sign", {-1.3f, 2.4f, 2.65f});
  AddPart(*sign, "SignBoard", round ? PrimitiveType::Cylinder : PrimitiveType::Cube, {0, 0, 0},
          round ? Vector3{0.6f, 0.02f, 0.6f} : Vector3{1.0f, 0.45f, 0.04f}, l.accent);
  // A cylinder's flat faces point up and down, so the disc is tipped by 90 degrees to face the
  // front. The board is the sign's sole child, hence index 0.
  if (round) sign->transform()->GetChild(0)->SetLocalEulerAngles({90, 0, 0});

  // The veil slides down in front of the wall while she tries clothes, and up for the room view.
  GameObject* fogObject = AddPart(root, "Fog", PrimitiveType::Cube, {0, 8.5f, 2.2f}, {8, 5.2f, 0.05f}, "Materials/Rooms/Fog");
  auto* fog = fogObject->AddComponent<RoomFog>();
  // At a height of 2.3 the 5.2 high veil spans -0.3 to 4.9 and so covers the wall's -0.2 to 4.8.
  // It is created at HidePosition, which must match the position given to AddPart above for the
  // first slide to start without a jump.
  fog->ShowPosition = {0, 2.3f, 2.2f};
  fog->HidePosition = {0, 8.5f, 2.2f};
  fogObject->SetActive(false);

  GameObject* cameraObject = GameObject::Create("RoomCamera", root.transform());
  auto* camera = cameraObject->AddComponent<RoomCameraController>();
  const Vector3 o = kShowroomOrigin;
  // A reference, so the values land in the component itself; a copy would be lost at the end of
  // the function.
  RoomPositionAndCameraData& d = camera->PositionData;
  // The camera and shop positions include the showroom origin and are therefore world positions,
  // unlike the room's local pose, which stays at zero.
  d.CameraPosition = o + Vector3{0, 1.9f, -7.4f};
  d.CameraRotation = {9, 0, 0};
  d.CameraFOV = 46;
  d.RoomLocalPosition = {};
  d.RoomLocalRotation = {};
  d.RoomZoomPosition = o + Vector3{0, 1.4f, -4.6f};
  d.RoomZoomRotation = {5, 0, 0};
  d.ShopBodyPosition = o + Vector3{0, 1.0f, -4.4f};
  d.ShopBodyRotation = {4, 0, 0};
  d.ShopItemPosition = o + Vector3{0, 1.45f, -2.1f};
  d.ShopItemRotation = {4, 0, 0};
  d.ShopShoePosition = o + Vector3{0, 0.3f, -1.7f};
  d.ShopShoeRotation = {6, 0, 0};
  d.ShopRoomPosition = o + Vector3{0, 2.0f, -7.8f};
  d.ShopRoomRotation = {10, 0, 0};
  room->CameraController = camera;
}

// Over the shop's room view: the bottom group (first child) with the buttons, the room's name plate on the left
// and her level on the right; the three slide away while the ad plays.
void BuildUpgradeScreen(GameObject& root) {
  using namespace screen_parts;
  ScreenRoot(root);
  auto* screen = root.AddComponent<RoomUpgradeUiController>();
  // Created ahead of the side holders, because the order of creation decides the order of the
  // children.
  GameObject* down = Node("DownHolder", root.transform(), {0.5f, 0.5f}, {0, -700}, {1000, 300});
  Picture(*down, SpritePaths::kPanel, {1, 1, 1, 0.92f});
  screen->UpgradeButton = ButtonNode("UpgradeButton", down->transform(), {0, 0}, {640, 170}, kGreen, "UPGRADE");
  AdBadge(*screen->UpgradeButton.Get());
  // Shares the upgrade button's place and size, so one of the two should be visible at a time; it
  // starts hidden.
  screen->MaxButton = ButtonNode("MaxButton", down->transform(), {0, 0}, {640, 170}, kGrey, "MAX LEVEL");
  screen->MaxButton->gameObject()->SetActive(false);

  GameObject* left = Node("LeftHolder", root.transform(), {0.5f, 0.5f}, {-250, -430}, {480, 150});
  Picture(*left, SpritePaths::kRibbon, kPink);
  // The icon is decoration and must not catch presses.
  Picture(*Node("RoomIcon", left->transform(), {0, 0.5f}, {70, 0}, {100, 100}), SpritePaths::kIconRoom)->SetRaycastTarget(false);
  screen->RoomText = TextNode("RoomText", left->transform(), {45, 0}, {340, 110}, 54, engine::Color::White());
  screen->LeftHolders = left->transform();

  GameObject* right = Node("RightHolder", root.transform(), {0.5f, 0.5f}, {290, -430}, {440, 150});
  Picture(*right, SpritePaths::kPanelSmall);
  TextNode("LevelLabel", right->transform(), {-80, 0}, {250, 90}, 34, kInk, "ROOM LEVEL");
  screen->RoomLevelText = TextNode("RoomLevelText", right->transform(), {125, 0}, {150, 110}, 64, kPink);
  screen->RightHolders = right->transform();
}

}  // namespace

void RegisterRoomContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterParticleContent();
  engine::Resources::RegisterDataType<RoomSOList>();
  std::vector<std::string> paths(std::begin(kShared), std::end(kShared));
  for (int i = 0; i < kRoomCount; ++i) {
    const Look l = LookOf(static_cast<RoomId>(i));
    for (const std::string& p : {l.wall, l.floor, l.accent, l.furniture, l.metal}) paths.push_back(p);
  }
  std::vector<const char*> raw;
  // The pointers refer into the strings of paths, so they are collected after the list is
  // complete. Adding a string later could move the strings and leave them dangling.
  for (const std::string& p : paths) raw.push_back(p.c_str());
  MaterialPalette::Register(RoomPaths::kPalette, raw);
  for (int i = 0; i < kRoomCount; ++i) {
    const auto id = static_cast<RoomId>(i);
    // The id is captured by value, so each template keeps its own room after the loop has moved
    // on.
    engine::Resources::RegisterTemplate("Rooms/" + engine::EnumName(id), [id](GameObject& root) { BuildRoom(root, id); });
  }
  screen_parts::RegisterScreen(RoomPaths::kUpgradeScreen, BuildUpgradeScreen);
}

void BuildRooms() {
  // Called here so that the templates and particles exist before the manager and the spawners are
  // created; a repeated call returns at once.
  RegisterRoomContent();
  GameObject* go = GameObject::Create("RoomManager");
  go->transform()->SetPosition(kShowroomOrigin);
  go->AddComponent<RoomManager>();
  auto* effect = go->AddComponent<RoomEffectController>();
  effect->_particles = {AddParticleSpawner(*go, ParticleKeys::RoomUpgrade, {-0.9f, 2.0f, -0.6f}),
                        AddParticleSpawner(*go, ParticleKeys::RoomUpgrade, {0.9f, 2.0f, -0.6f})};
}

}  // namespace pruxa
