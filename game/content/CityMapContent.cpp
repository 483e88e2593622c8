/*
 * Builds the 3D city map from primitive shapes and the UI screen that opens over it. Each city is
 * a template of its own, made of a shared plaza with houses and a landmark on top. The map
 * template holds a row of slots along z, each with a pin and a name label but no city, plus the
 * scenery and a camera on a carrier that the scroll component receives with its two end points.
 * The screen refers to the map by template, so the two are separate objects. Registration puts the
 * materials first, then the cities, the map and the screen.
 */
#include "game/content/CityMapContent.h"

#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/text/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MaterialPalette.h"
#include "game/content/PrimitivePart.h"
#include "game/content/ScreenParts.h"
#include "game/modes/fashionweek/FashionLeagueMapItem.h"
#include "game/modes/fashionweek/FashionWeekMapManager.h"
#include "game/modes/fashionweek/FashionWeekScroll.h"

namespace pruxa {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using namespace screen_parts;

namespace {

// Plain materials of the map; their colours are in assets/Palettes/CityMap.json.
constexpr const char* kMaterials[] = {
    "Materials/CityMap/Ground", "Materials/CityMap/Path",  "Materials/CityMap/Plaza", "Materials/CityMap/Building",
    "Materials/CityMap/Roof",   "Materials/CityMap/Glass", "Materials/CityMap/Gold",  "Materials/CityMap/Red",
    "Materials/CityMap/Stone",  "Materials/CityMap/Water", "Materials/CityMap/Tree",  "Materials/CityMap/Trunk",
    "Materials/CityMap/Pin",    "Materials/CityMap/PinHead", CityMapPaths::kLockedMaterial,
};
// These names are tied to positions in the array above. Inserting or reordering an entry there
// silently changes the material of the names after it, so add new paths with their index in mind.
// The locked material, last in the array, is used through its own path instead.
constexpr const char* kGround = kMaterials[0];
constexpr const char* kPath = kMaterials[1];
constexpr const char* kPlaza = kMaterials[2];
constexpr const char* kBuilding = kMaterials[3];
constexpr const char* kRoof = kMaterials[4];
constexpr const char* kGlass = kMaterials[5];
constexpr const char* kGold = kMaterials[6];
constexpr const char* kRed = kMaterials[7];
constexpr const char* kStone = kMaterials[8];
constexpr const char* kWater = kMaterials[9];
constexpr const char* kTree = kMaterials[10];
constexpr const char* kTrunk = kMaterials[11];
constexpr const char* kPin = kMaterials[12];
constexpr const char* kPinHead = kMaterials[13];

constexpr float kCameraHeight = 34;
// Together with the 52 degree pitch set in BuildMap, the centre of the view meets the ground about
// 26.6 ahead of the camera (34 / tan 52). The camera sits at z -18 from its carrier, so it looks
// about 8.6 past the carrier. Height, distance and pitch have to be changed together.
constexpr float kCameraBack = 26;
constexpr float kLookAhead = 8;  // the carrier's city sits low on the screen, the next ones above it

// The plaza every city stands on, with a ring of houses round its landmark; `seed` varies the heights.
void CityBase(GameObject& root, int seed, const char* roof) {
  // A cylinder here is two units high before scaling, so a y scale of 0.1 makes the plaza 0.2
  // thick with its top at 0.2. The houses below add the same 0.2 to stand on it.
  AddPart(root, "Plaza", PrimitiveType::Cylinder, {0, 0.1f, 0}, {13, 0.1f, 13}, kPlaza);
  for (int i = 0; i < 9; ++i) {
    // Nine steps of 0.7 radians make 6.3, almost exactly a full turn, so the ring closes with
    // nearly even gaps.
    const float angle = 0.5f + static_cast<float>(i) * 0.7f;
    const float radius = 4.6f + static_cast<float>((i + seed) % 3) * 0.5f;
    // Heights run from 1.2 to 3.0 in steps of 0.45 and depend only on the index and the seed, so a
    // city looks the same each time it is built. House 1 with seed 0 gives 7 % 5 = 2, a height of
    // 2.1.
    const float height = 1.2f + static_cast<float>((i * 7 + seed) % 5) * 0.45f;
    const Vector3 at{std::sin(angle) * radius, height / 2 + 0.2f, std::cos(angle) * radius};
    // House 4, at angle 3.3, falls in this gap with any seed. House 3, at angle 2.6, does so only
    // at the smallest radius, where x is 2.37, as with seeds 0, 3 and 6.
    if (at.z < -2.5f && std::fabs(at.x) < 2.5f) continue;  // the front stays open for the name
    GameObject* house = AddPart(root, "House", PrimitiveType::Cube, at, {1.3f, height, 1.3f}, kBuilding);
    // The roof is a child of the scaled house, so dividing by the height cancels that scale. On a
    // house 2.4 high the local thickness of 0.1 becomes 0.24, and the local centre of 0.55 lies
    // 0.12 above the top of the walls.
    AddPart(*house, "Roof", PrimitiveType::Cube, {0, 0.5f + 0.12f / height, 0}, {1.08f, 0.24f / height, 1.08f}, roof);
  }
}

// The position is the foot of the trunk on the ground. Everything grows with size: at size 1 the
// trunk is 1 high and the leaves begin at 0.8, so the two overlap without a gap.
void Tree(GameObject& root, Vector3 at, float size) {
  AddPart(root, "Trunk", PrimitiveType::Cylinder, at + Vector3{0, 0.5f * size, 0}, {0.25f * size, 0.5f * size, 0.25f * size}, kTrunk);
  AddPart(root, "Leaves", PrimitiveType::Sphere, at + Vector3{0, 1.4f * size, 0}, {1.2f * size, 1.2f * size, 1.2f * size}, kTree);
}

// Four stacked tapering legs and a spire.
void BuildParis(GameObject& root) {
  CityBase(root, 0, kRoof);
  // The parts are stacked by hand: this one ends at 2.4, where the middle one begins, and the
  // upper ones overlap slightly. A change to one height means moving everything above it.
  AddPart(root, "Base", PrimitiveType::Cube, {0, 1.2f, 0}, {3.2f, 2.4f, 3.2f}, kGold)->transform()->SetLocalEulerAngles({0, 45, 0});
  AddPart(root, "Middle", PrimitiveType::Cube, {0, 3.9f, 0}, {1.7f, 3.0f, 1.7f}, kGold)->transform()->SetLocalEulerAngles({0, 45, 0});
  AddPart(root, "Deck", PrimitiveType::Cube, {0, 5.5f, 0}, {2.2f, 0.25f, 2.2f}, kStone);
  AddPart(root, "Top", PrimitiveType::Cube, {0, 7.2f, 0}, {0.8f, 3.2f, 0.8f}, kGold)->transform()->SetLocalEulerAngles({0, 45, 0});
  AddPart(root, "Spire", PrimitiveType::Cylinder, {0, 9.6f, 0}, {0.2f, 0.9f, 0.2f}, kGold);
}

// A cathedral front with its row of spires.
void BuildMilan(GameObject& root) {
  CityBase(root, 1, kRoof);
  AddPart(root, "Nave", PrimitiveType::Cube, {0, 2.0f, 0.5f}, {6, 4, 3.5f}, kStone);
  AddPart(root, "Gable", PrimitiveType::Cube, {0, 4.4f, 0.5f}, {4.2f, 0.8f, 3.5f}, kStone);
  for (int i = 0; i < 7; ++i) {
    const float x = -2.7f + static_cast<float>(i) * 0.9f;
    // The centre spire is 2.6 high, and the others fall away evenly on both sides: 1.9, 1.65 and
    // 1.4. Half the height is both the y scale and the offset, so each spire starts at 4, on top
    // of the nave.
    const float h = i == 3 ? 2.6f : 1.4f + 0.25f * static_cast<float>(3 - std::abs(3 - i));
    AddPart(root, "Spire", PrimitiveType::Cylinder, {x, 4 + h / 2, -1.0f}, {0.25f, h / 2, 0.25f}, kGold);
  }
  AddPart(root, "Door", PrimitiveType::Cube, {0, 1.0f, -1.3f}, {1.2f, 2, 0.1f}, kGlass);
}

// The clock tower and the big wheel.
void BuildLondon(GameObject& root) {
  CityBase(root, 2, kRed);
  AddPart(root, "Tower", PrimitiveType::Cube, {-1.5f, 3.5f, 0}, {1.6f, 7, 1.6f}, kStone);
  // Turned a quarter so that its flat side faces the front. The tower's front is at z -0.8, and
  // the disc reaches to -0.84, just enough to stand out from the wall.
  AddPart(root, "Clock", PrimitiveType::Cylinder, {-1.5f, 6.2f, -0.81f}, {1.1f, 0.03f, 1.1f}, kPinHead)->transform()->SetLocalEulerAngles({90, 0, 0});
  AddPart(root, "Belfry", PrimitiveType::Cube, {-1.5f, 7.6f, 0}, {1.2f, 1.2f, 1.2f}, kGold);
  AddPart(root, "Cap", PrimitiveType::Cylinder, {-1.5f, 8.8f, 0}, {0.4f, 0.6f, 0.4f}, kGold);
  GameObject* wheel = AddPart(root, "Wheel", PrimitiveType::Cylinder, {2.2f, 3.6f, 0.5f}, {5, 0.1f, 5}, kGlass);
  // The angle is the 52 degree camera pitch taken from 90, which points the disc's axis back along
  // the view. A new pitch in BuildMap needs a new angle here.
  wheel->transform()->SetLocalEulerAngles({-38, 0, 0});  // faces the map camera
  AddPart(root, "WheelHub", PrimitiveType::Cylinder, {2.2f, 3.6f, 0.3f}, {0.6f, 0.2f, 0.6f}, kRed)->transform()->SetLocalEulerAngles({90, 0, 0});
  AddPart(root, "WheelLeg", PrimitiveType::Cube, {2.2f, 1.2f, 0.6f}, {0.3f, 2.4f, 0.3f}, kStone);
}

// A red lattice tower.
void BuildTokyo(GameObject& root) {
  CityBase(root, 3, kGlass);
  AddPart(root, "Legs", PrimitiveType::Cube, {0, 1.5f, 0}, {3, 3, 3}, kRed)->transform()->SetLocalEulerAngles({0, 45, 0});
  AddPart(root, "DeckLow", PrimitiveType::Cylinder, {0, 3.2f, 0}, {2.6f, 0.2f, 2.6f}, kPinHead);
  AddPart(root, "Mast", PrimitiveType::Cube, {0, 5.4f, 0}, {1.3f, 4.4f, 1.3f}, kRed)->transform()->SetLocalEulerAngles({0, 45, 0});
  AddPart(root, "DeckHigh", PrimitiveType::Cylinder, {0, 7.6f, 0}, {1.5f, 0.15f, 1.5f}, kPinHead);
  AddPart(root, "Antenna", PrimitiveType::Cylinder, {0, 9.2f, 0}, {0.25f, 1.5f, 0.25f}, kRed);
}

// Glass towers round the tallest one.
void BuildNewYork(GameObject& root) {
  CityBase(root, 4, kGlass);
  // The three arrays are read by the same index. Tower 1, at the centre, is 8.5 high, and the
  // crown and needle below are placed by hand on that height, so they have to move with it.
  const float heights[] = {5, 8.5f, 6, 4};
  const float xs[] = {-2.4f, 0, 2.2f, 0.6f};
  const float zs[] = {0.5f, 0, 0.6f, 2.4f};
  for (int i = 0; i < 4; ++i)
    AddPart(root, "Tower", PrimitiveType::Cube, {xs[i], heights[i] / 2, zs[i]}, {1.8f, heights[i], 1.8f}, kGlass);
  AddPart(root, "Crown", PrimitiveType::Cube, {0, 9.1f, 0}, {1.1f, 1.2f, 1.1f}, kGold);
  AddPart(root, "Needle", PrimitiveType::Cylinder, {0, 10.5f, 0}, {0.15f, 0.9f, 0.15f}, kGold);
}

// A gate of columns under its beam.
void BuildBerlin(GameObject& root) {
  CityBase(root, 5, kRoof);
  // Columns stand at x -2.5 to 2.5, one unit apart. Each is 3.6 high, which is exactly where the
  // underside of the beam lies.
  for (int i = 0; i < 6; ++i)
    AddPart(root, "Column", PrimitiveType::Cylinder, {-2.5f + static_cast<float>(i), 1.8f, 0}, {0.4f, 1.8f, 0.4f}, kStone);
  AddPart(root, "Beam", PrimitiveType::Cube, {0, 4.0f, 0}, {6.2f, 0.8f, 1.2f}, kStone);
  AddPart(root, "Attic", PrimitiveType::Cube, {0, 4.7f, 0}, {3, 0.6f, 1}, kStone);
  AddPart(root, "Chariot", PrimitiveType::Cube, {0, 5.4f, 0}, {1.4f, 0.8f, 0.6f}, kGold);
}

// A tower on its green hill.
void BuildSeoul(GameObject& root) {
  CityBase(root, 6, kRed);
  // The sphere is centred at ground level, so only its upper half shows, 2 high. The shaft starts
  // at 1.7, sunk into the hill so that no gap shows at its foot.
  AddPart(root, "Hill", PrimitiveType::Sphere, {0, 0, 0.5f}, {6, 4, 6}, kTree);
  AddPart(root, "Shaft", PrimitiveType::Cylinder, {0, 4.5f, 0.5f}, {0.5f, 2.8f, 0.5f}, kPinHead);
  AddPart(root, "Pod", PrimitiveType::Cylinder, {0, 7.2f, 0.5f}, {1.6f, 0.5f, 1.6f}, kGlass);
  AddPart(root, "Antenna", PrimitiveType::Cylinder, {0, 8.8f, 0.5f}, {0.15f, 1.2f, 0.15f}, kRed);
}

// White shells by the water.
void BuildSydney(GameObject& root) {
  CityBase(root, 7, kGlass);
  AddPart(root, "Harbour", PrimitiveType::Cube, {0, 0.12f, 1.0f}, {9, 0.1f, 4}, kWater);
  AddPart(root, "Podium", PrimitiveType::Cube, {0, 0.6f, 1.0f}, {5.5f, 1.0f, 2.4f}, kStone);
  // The middle shell is set 0.3 higher and made 0.4 shorter than the outer two, and all three lean
  // the same way by 25 degrees.
  for (int i = 0; i < 3; ++i) {
    GameObject* shell = AddPart(root, "Shell", PrimitiveType::Sphere, {-1.8f + 1.8f * static_cast<float>(i), 1.6f + 0.3f * static_cast<float>(i % 2), 1.0f},
                                {1.6f, 3.0f - 0.4f * static_cast<float>(i % 2), 2}, kPinHead);
    shell->transform()->SetLocalEulerAngles({0, 0, -25});
  }
}

// The order must match the city paths, since registration pairs the two by index; a swapped entry
// would put a landmark under another city's path. There must be a builder for each slot index.
void (*const kBuilders[])(GameObject&) = {BuildParis, BuildMilan, BuildLondon, BuildTokyo,
                                          BuildNewYork, BuildBerlin, BuildSeoul, BuildSydney};

// A pin over the current league's city.
GameObject* LocationMark(engine::Transform* slot) {
  GameObject* mark = GameObject::Create("LocationMark", slot);
  mark->transform()->SetLocalPosition({0, 11.5f, 0});
  AddPart(*mark, "Head", PrimitiveType::Sphere, {0, 1.2f, 0}, {1.8f, 1.8f, 1.8f}, kPin);
  AddPart(*mark, "Dot", PrimitiveType::Sphere, {0, 1.2f, -0.75f}, {0.7f, 0.7f, 0.4f}, kPinHead);
  AddPart(*mark, "Point", PrimitiveType::Capsule, {0, 0, 0}, {0.5f, 0.8f, 0.5f}, kPin);
  // The mark hangs 11.5 above the slot, so -11.2 puts this thin disc at 0.3, just above the
  // plaza's top at 0.2. Moving the pin up or down means changing this offset as well.
  AddPart(*mark, "Shadow", PrimitiveType::Cylinder, {0, -11.2f, 0}, {2.5f, 0.02f, 2.5f}, kPin);
  return mark;
}

// The slot's name plate, on its own overlay canvas that the slot keeps over the city as the map camera sees it.
void Label(FashionLeagueMapItem& item) {
  GameObject* canvasObject = GameObject::CreateUi("LabelCanvas", item.transform());
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(5);  // under the screens, the map's exit button among them
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  GameObject* label = Node("StandardLabel", canvasObject->transform(), {0.5f, 0.5f}, {0, 0}, {420, 90});
  GameObject* plate = Node("Plate", label->transform(), {0.5f, 0.5f}, {0, 0}, {420, 90});
  // Neither the plate nor the name is a raycast target, so the label does not catch touches meant
  // for what is behind it.
  Picture(*plate, "Sprites/UI/ButtonPink")->SetRaycastTarget(false);
  item.CityName = TextNode("CityName", plate->transform(), {0, 0}, {360, 70}, 44, engine::Color::White());
  item.CityName->SetRaycastTarget(false);
  item.CityName->gameObject()->AddComponent<engine::Localize>();  // the league's name is a term
  // The item gets the outer node, which carries both the plate and the name, so moving or hiding
  // it affects the label as a whole.
  item.StandardLabel = label;
  item.Canvas = canvas;
}

// The length is the distance between the centres of the first and last slots. The ground and river
// run 60 past both ends, and the ground's top lies at y 0, the level the slots stand on.
void BuildEnvironment(GameObject& root, float length) {
  GameObject* env = GameObject::Create("Environment", root.transform());
  AddPart(*env, "Ground", PrimitiveType::Cube, {0, -0.5f, length / 2}, {90, 1, length + 120}, kGround);
  AddPart(*env, "River", PrimitiveType::Cube, {-24, 0.02f, length / 2}, {10, 0.05f, length + 120}, kWater);
  // The road from city to city, in dashes.
  for (int i = 0; i + 1 < CityMapPaths::kSlotCount; ++i) {
    // Leaves 7.5 free on each side of a slot's centre. The plaza's radius is 6.5, so the road
    // starts one unit clear of it.
    const float from = static_cast<float>(i) * CityMapPaths::kSlotSpacing + 7.5f;
    const float to = static_cast<float>(i + 1) * CityMapPaths::kSlotSpacing - 7.5f;
    // Here z is the near end of a dash, hence the 0.75 to its centre. Each step of 2.5 is a dash
    // of 1.5 and a gap of 1.
    for (float z = from; z < to; z += 2.5f)
      AddPart(*env, "PathDash", PrimitiveType::Cube, {0, 0.04f, z + 0.75f}, {1.2f, 0.08f, 1.5f}, kPath);
  }
  // Trees alternate between the two sides, at 11.5, 13.7 or 15.9 from the road's middle, between
  // the plazas and the river. Their row runs from z -10 to 231.5 whatever the length is, so a
  // change to the slot count or spacing does not move it.
  for (int i = 0; i < 24; ++i) {
    const float z = -10 + static_cast<float>(i) * 10.5f;
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    Tree(*env, {side * (11.5f + static_cast<float>(i % 3) * 2.2f), 0, z}, 1.0f + 0.2f * static_cast<float>(i % 3));
  }
  GameObject* light = GameObject::Create("MapLight", env->transform());
  light->transform()->SetLocalPosition({6, 30, length / 2});
  auto* l = light->AddComponent<engine::Light>();
  l->SetType(engine::LightType::Point);
  // The light hangs over the middle of the map, and this range grows with the length so that the
  // first and last cities stay within reach.
  l->SetRange(length + 80);
  l->SetIntensity(0.5f);
}

// Slot i stands at i times the spacing along z. The locked material is loaded by path while the
// slots are built, so the palette must be registered before this runs.
void BuildMap(GameObject& root) {
  auto* scroll = root.AddComponent<FashionWeekScroll>();
  GameObject* slots = GameObject::Create("Slots", root.transform());
  for (int i = 0; i < CityMapPaths::kSlotCount; ++i) {
    GameObject* slot = GameObject::Create("Slot" + std::to_string(i), slots->transform());
    slot->transform()->SetLocalPosition({0, 0, static_cast<float>(i) * CityMapPaths::kSlotSpacing});
    auto* item = slot->AddComponent<FashionLeagueMapItem>();
    item->LockedMaterial = engine::Resources::Load<engine::Material>(CityMapPaths::kLockedMaterial);
    item->LabelOffset = {0, 0.4f, -6.5f};  // on the road in front of the city
    item->LocationMark = LocationMark(slot->transform());
    Label(*item);
  }
  // One spacing fewer than there are slots, because it measures from the first centre to the last.
  const float length = static_cast<float>(CityMapPaths::kSlotCount - 1) * CityMapPaths::kSlotSpacing;
  // The scroll gets the carrier and not the camera, so the camera's offset and pitch stay fixed in
  // relation to whatever the carrier is over.
  GameObject* carrier = GameObject::Create("CameraCarrier", root.transform());
  GameObject* cameraObject = GameObject::Create("FashionWeekCamera", carrier->transform());
  cameraObject->transform()->SetLocalPosition({0, kCameraHeight, -kCameraBack + kLookAhead});
  cameraObject->transform()->SetLocalEulerAngles({52, 0, 0});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetDepth(20);  // over the game's own view while the map is open
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.98f, 0.86f, 0.92f, 1});
  camera->SetFieldOfView(50);
  camera->SetNearClipPlane(0.5f);
  camera->SetFarClipPlane(160);
  // Left at the origin, which is the first slot, while the top point goes to the last slot. The
  // two mark the ends of the carrier's path, so either end centres it on a city.
  GameObject* bottom = GameObject::Create("BottomPoint", root.transform());
  GameObject* top = GameObject::Create("TopPoint", root.transform());
  top->transform()->SetLocalPosition({0, 0, length});
  BuildEnvironment(root, length);
  scroll->TargetObject = carrier->transform();
  scroll->BottomPoint = bottom->transform();
  scroll->TopPoint = top->transform();
  scroll->ScrollSensitivity = 40;  // metres of map per screen height of drag
}

void BuildScreen(GameObject& root) {
  ScreenRoot(root);
  auto* map = root.AddComponent<FashionWeekMapManager>();
  // Only the template is handed over here, and the map is not made as a child of the screen. Its
  // path has to be registered before this builder runs.
  map->MapTemplate = engine::Resources::Load<engine::Template>(CityMapPaths::kMap);
  GameObject* title = Node("Title", root.transform(), {0.5f, 1}, {0, -150}, {620, 110});
  Picture(*title, "Sprites/UI/PanelSmall")->SetRaycastTarget(false);
  TextNode("TitleText", title->transform(), {0, 0}, {560, 90}, 56, kInk, "CITY MAP");
  // The button is a child of this background, pinned to the top left corner, so hiding the
  // background takes the button with it.
  GameObject* background = Node("ExitButtonBackground", root.transform(), {0, 1}, {110, -150}, {150, 150});
  Fill(*background, {0.25f, 0.08f, 0.2f, 0.35f})->SetRaycastTarget(false);
  // The button is made without a caption and passes its text object back through the last
  // argument, which must be filled before the text is set below.
  engine::Text* close = nullptr;
  map->ExitButton = ButtonNode("ExitButton", background->transform(), {0, 0}, {120, 120}, kPink, nullptr, &close);
  close->SetText("X");
  map->ExitButtonBackground = background;
}

}  // namespace

void RegisterCityMapContent() {
  // The flag is set before the work starts, so a further call returns at once and the materials
  // and templates are registered a single time.
  static bool registered = false;
  if (registered) return;
  registered = true;
  MaterialPalette::Register("Palettes/CityMap", kMaterials);
  for (int i = 0; i < CityMapPaths::kSlotCount; ++i) engine::Resources::RegisterTemplate(CityMapPaths::kCities[i], kBuilders[i]);
  engine::Resources::RegisterTemplate(CityMapPaths::kMap, BuildMap);
  RegisterScreen(CityMapPaths::kScreen, BuildScreen);
}

}  // namespace pruxa
