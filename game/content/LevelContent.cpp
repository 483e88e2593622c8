/*
 * Builds the level's runway pieces, obstacles, pickups and scenery from primitives and one
 * generated mesh, and hands them to the map. RegisterLevelContent ties resource paths to the
 * builder functions and runs the registration of the related content modules. LevelParts then
 * gives the type, key and path of the objects that go into pools, and LevelPoolTables loads those
 * paths and groups them by type. Both LevelPoolTables and ConfigureMapManager register first,
 * because their loads depend on it. The builders share one frame: the runway's top is at y 0 and
 * the scenery's ground at y -2.
 */
#include "game/content/LevelContent.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/CameraContent.h"
#include "game/content/EffectsContent.h"
#include "game/content/LegacyCameraContent.h"
#include "game/content/FinishContent.h"
#include "game/content/MaterialPalette.h"
#include "game/content/PrimitivePart.h"
#include "game/content/QualityContent.h"
#include "game/content/MotionContent.h"
#include "game/content/ObstacleContent.h"
#include "game/content/OfferPickupContent.h"
#include "game/content/PetContent.h"
#include "game/content/RunwayContent.h"
#include "game/content/RunwayLayers.h"
#include "game/core/EnvironmentManager.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/MapManager.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/pickups/HeelPart.h"
#include "game/gameplay/pickups/Key.h"
#include "game/gameplay/pickups/Ticket.h"
#include "game/gameplay/obstacles/WallObstacle.h"
#include "game/services/CitySilhouetteManager.h"
#include "game/services/ParticleSpawner.h"
#include "game/services/SkyLightController.h"
#include "game/shop/ShopHeelExtension.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Resources;
using engine::Vector3;

namespace {

constexpr float kSegmentLength = 10.0f;
constexpr float kRunwayWidth = 4.0f;

// Plain materials of these templates; their colours are in assets/Palettes/Level.json.
const char* const kMaterials[] = {
    "Materials/Runway", "Materials/RunwayStart", "Materials/RunwayPlain", "Materials/StartLine",
    "Materials/EdgeMaterial", "Materials/Obstacle", "Materials/ObstacleStripe", "Materials/Gem", "Materials/Key",
    "Materials/Ticket", "Materials/Ground", "Materials/Building", "Materials/Window", "Materials/Grass",
    "Materials/Trunk", "Materials/Leaves", "Materials/Sand", "Materials/Sea", "Materials/CitySilhouette",
};

// A runway piece from z 0 to z 10: ground, two edges and a solid top at y 0.
void BuildSegment(GameObject& root, const char* ground) {
  // Parts are placed by their centre, so a piece that starts at z 0 has its centre at z 5. The
  // ground is 0.5 thick and centred at y -0.25, which puts its top at y 0.
  const float mid = kSegmentLength / 2;
  GameObject* surface =
      AddPart(root, "Ground", PrimitiveType::Cube, {0, -0.25f, mid}, {kRunwayWidth, 0.5f, kSegmentLength}, ground);
  // The green-screen switch and the ground updater recolour this renderer.
  if (auto* renderer = surface->GetComponent<engine::MeshRenderer>()) AddLevelSegment(root, *renderer, ground);
  // The edges sit just outside the walking surface: with a width of 4 their centres are at x -2.1
  // and 2.1, and being 0.2 wide they begin exactly where the ground ends.
  for (float side : {-1.0f, 1.0f})
    AddPart(root, side < 0 ? "EdgeLeft" : "EdgeRight", PrimitiveType::Cube,
            {side * (kRunwayWidth / 2 + 0.1f), 0.05f, mid}, {0.2f, 0.3f, kSegmentLength}, "Materials/EdgeMaterial");
  // The box repeats the ground cube's centre and size; change both together, or she will walk
  // above or below what is drawn.
  AddBox(root, {0, -0.25f, mid}, {kRunwayWidth, 0.5f, kSegmentLength}, false);
}

// `solid` keeps a collider the body meets (the hurdle climbed as a step); otherwise the box is a sensor.
void BuildObstacle(GameObject& root, PrimitiveType shape, Vector3 size, bool solid = true) {
  // A cylinder's y size is half its height, while a cube's is the full height. Either way the foot
  // rests on y 0: the pillar with size.y 1 is centred at y 1 and is 2 tall, the wall with size.y 1
  // is centred at 0.5.
  const float centre = shape == PrimitiveType::Cylinder ? size.y : size.y / 2;
  AddPart(root, "Body", shape, {0, centre, 0}, size, "Materials/Obstacle");
  // The stripe lies flush on the face towards lower z. For a depth of 0.4 its centre is at z
  // -0.21, and its 0.02 thickness spans -0.22 to -0.20, so it doesn't flicker against the body.
  AddPart(root, "Stripe", PrimitiveType::Cube, {0, centre, -0.01f - size.z / 2}, {size.x * 0.9f, 0.1f, 0.02f},
          "Materials/ObstacleStripe");
  // The box must be given full sizes, so the cylinder's half height is doubled here.
  const Vector3 box = shape == PrimitiveType::Cylinder ? Vector3{size.x, size.y * 2, size.z} : size;
  AddBox(root, {0, box.y / 2, 0}, box, !solid);
}

// A block narrower than the runway: she steers round it, or trips over it at the cost of a heel (failing with
// none) and walks on, never held up in front of it.
void BuildTripObstacle(GameObject& root, PrimitiveType shape, Vector3 size) {
  BuildObstacle(root, shape, size, false);
  // The height is set by hand and isn't taken from the shape: it is 1 for the pillar too, although
  // that stands 2 tall.
  root.AddComponent<WallObstacle>()->height = 1;
}

// One heel piece dressed as the worn heel: the map sends it the heel the character wears.
void BuildHeelPiece(GameObject& pieces) {
  // The offset goes on an outer object, so the shoe inside keeps its own local position, centred
  // 0.3 up with its sole at the piece's origin.
  GameObject* piece = GameObject::Create("Piece", pieces.transform());
  piece->transform()->SetLocalPosition({0, HeelPart::kPieceBase, 0});
  GameObject* shoe = AddPart(*piece, "Heel", PrimitiveType::Cube, {0, 0.3f, 0}, {0.45f, 0.6f, 0.9f},
                             "Materials/StartLine");  // until the worn heel dresses it
  auto* wardrobe = shoe->AddComponent<ShopHeelExtension>();
  wardrobe->HeelDirection = Direction::Left;
  wardrobe->HeelPart = Part::Shoe;
}

void BuildHeel(GameObject& root) {
  // The pickup sound climbs with the stack, an octave over ten pieces.
  root.AddComponent<HeelPart>()->pitchCurve = engine::AnimationCurve::Linear(0, 0.9f, 10, 1.8f);
  GameObject* pieces = GameObject::Create("Pieces", root.transform());
  BuildHeelPiece(*pieces);
  GameObject::Create("Copies", root.transform());
  // A sensor one unit wide and long, from y 0 to 2, so the pickup doesn't block her.
  AddBox(root, {0, 1, 0}, {1, 2, 1}, true);
}

// A keyed burst played where a pickup was taken.
ParticleSpawner* AddBurst(GameObject& root, const char* key) {
  // The spawner is a child of the pickup's root and is returned so that the builder can store it
  // in the pickup component's particle field.
  auto* spawner = GameObject::Create("Burst", root.transform())->AddComponent<ParticleSpawner>();
  spawner->transform()->SetLocalPosition({0, 0.6f, 0});
  spawner->particleKey = key;
  return spawner;
}

// The gem icon's cut in 3D: an octagonal table and crown over a pointed pavilion, flat-shaded facets, about one
// unit across and tall, centred on the origin.
std::shared_ptr<engine::Mesh> MakeGemMesh() {
  constexpr int kSides = 8;
  constexpr float kGirdle = 0.5f, kTable = 0.3f, kGirdleY = 0.12f, kTableY = 0.4f, kCuletY = -0.55f;
  // Gives corner i of a horizontal ring. The modulo makes corner 8 the same point as corner 0, bit
  // for bit, so the last side closes on the first without a crack.
  auto ring = [](float radius, float y, int i) {
    const float a = static_cast<float>(i % kSides) * 6.2831853f / kSides;
    return Vector3(radius * std::cos(a), y, radius * std::sin(a));
  };
  std::vector<Vector3> vertices, normals;
  std::vector<uint32_t> indices;
  // Adds one triangle with three vertices of its own. Sharing vertices between facets would need
  // one normal per corner for several faces, and the flat-cut look would be lost.
  auto facet = [&](Vector3 a, Vector3 b, Vector3 c) {
    Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
    const Vector3 centre = (a + b + c) / 3;
    // The normal is compared with the direction from the girdle's centre to the facet. For the
    // first table facet the cross product points down while the facet lies 0.28 above the girdle,
    // so the dot product is negative and the facet is flipped to face up. Callers can therefore
    // pass corners in either order.
    if (Vector3::Dot(n, Vector3(centre.x, centre.y - kGirdleY, centre.z)) < 0) {  // outward, as front faces are
      // Swapping two corners reverses the winding, and the normal is negated to match; doing only
      // one of them would leave lighting and face culling in disagreement.
      std::swap(b, c);
      n = n * -1.0f;
    }
    for (const Vector3& v : {a, b, c}) {
      indices.push_back(static_cast<uint32_t>(vertices.size()));
      vertices.push_back(v);
      normals.push_back(n);
    }
  };
  // Four triangles per side: one of the table's fan, two that split the sloping crown panel, and
  // one running down to the point. Eight sides give 32 facets and 96 vertices.
  for (int i = 0; i < kSides; ++i) {
    facet({0, kTableY, 0}, ring(kTable, kTableY, i), ring(kTable, kTableY, i + 1));
    facet(ring(kTable, kTableY, i), ring(kGirdle, kGirdleY, i), ring(kGirdle, kGirdleY, i + 1));
    facet(ring(kTable, kTableY, i), ring(kGirdle, kGirdleY, i + 1), ring(kTable, kTableY, i + 1));
    facet(ring(kGirdle, kGirdleY, i), {0, kCuletY, 0}, ring(kGirdle, kGirdleY, i + 1));
  }
  auto mesh = std::make_shared<engine::Mesh>("Gem");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetIndices(std::move(indices));
  // Comes after the vertices are set, as the bounds are worked out from them.
  mesh->RecalculateBounds();
  return mesh;
}

void BuildGem(GameObject& root) {
  // Built on the first gem and kept for the whole run, so all gems share one mesh. Changing that
  // mesh through one gem would change every other.
  static const std::shared_ptr<engine::Mesh> cut = MakeGemMesh();
  GameObject* shown = AddPart(root, "Gem", PrimitiveType::Sphere, {0, 0.55f, 0}, {0.6f, 0.7f, 0.6f}, "Materials/Gem");
  // The sphere only supplies the renderer, transform and material; its mesh is replaced by the cut
  // one. Scaled by 0.7 in height, the gem reaches from about y 0.17 to 0.83, within the sensor box
  // below.
  shown->GetComponent<engine::MeshFilter>()->SetSharedMesh(cut);
  AddBox(root, {0, 0.5f, 0}, {0.6f, 0.8f, 0.6f}, true);
  auto* gem = root.AddComponent<Gem>();
  // The box has to be added before this line, since the collider is looked up on the root here.
  gem->collider = root.GetComponent<engine::BoxCollider>();
  gem->particle = AddBurst(root, "GemCollect");
}

void BuildKey(GameObject& root) {
  // The visible parts hang under one object that is handed to the Key component. The burst is
  // attached to the root instead, so switching the model off would not switch off the burst as
  // well.
  GameObject* shown = GameObject::Create("KeyObject", root.transform());
  // A cylinder 0.05 in y size is 0.1 thick, so the bow is a thin disc.
  AddPart(*shown, "Bow", PrimitiveType::Cylinder, {0, 1.2f, 0}, {0.5f, 0.05f, 0.5f}, "Materials/Key");
  AddPart(*shown, "Shaft", PrimitiveType::Cube, {0, 0.75f, 0}, {0.12f, 0.7f, 0.12f}, "Materials/Key");
  AddPart(*shown, "Bit", PrimitiveType::Cube, {0.12f, 0.5f, 0}, {0.2f, 0.12f, 0.12f}, "Materials/Key");
  auto* key = root.AddComponent<Key>();
  key->KeyObject = shown;
  key->particle = AddBurst(root, "KeyCollect");
  AddBox(root, {0, 0.8f, 0}, {1, 1.6f, 1}, true);
}

void BuildTicket(GameObject& root) {
  GameObject* shown = GameObject::Create("TicketObject", root.transform());
  AddPart(*shown, "Card", PrimitiveType::Cube, {0, 0.8f, 0}, {0.9f, 0.5f, 0.05f}, "Materials/Ticket");
  // Set slightly towards lower z, so the stub stands out from the card: the card's face is at z
  // -0.025 and the stub's at -0.04.
  AddPart(*shown, "Stub", PrimitiveType::Cube, {0.3f, 0.8f, -0.03f}, {0.05f, 0.5f, 0.02f}, "Materials/StartLine");
  auto* ticket = root.AddComponent<Ticket>();
  ticket->TicketObject = shown;
  GameObject* sparkle = GameObject::Create("Sparkle", root.transform());
  sparkle->transform()->SetLocalPosition({0, 0.8f, 0});
  auto* burst = sparkle->AddComponent<engine::ParticleSystem>();
  // Neither starting on its own nor looping, the sparkle waits to be played and then ends. At 40
  // particles a second for half a second it emits about 20.
  burst->Main().playOnAwake = false;
  burst->Main().loop = false;
  burst->Main().duration = 0.5f;
  burst->Main().startLifetime = 0.5f;
  burst->Emission().rateOverTime = 40.0f;
  ticket->particle = burst;
  AddBox(root, {0, 0.8f, 0}, {1, 1.2f, 1}, true);
}

// Scenery common to every environment: the ground below the runway, a light the map may switch with it and a
// far layer the endless run moves along.
GameObject* BuildEnvironmentBase(GameObject& root, const char* ground, const char* ownSet) {
  auto* manager = root.AddComponent<EnvironmentManager>();
  // With no set named, the manager's own EnvironmentSet path is left as it was; the city and the
  // park use this, the beach names its own.
  if (ownSet) manager->EnvironmentSet.SetPath(ownSet);
  AddPart(root, "Ground", PrimitiveType::Plane, {0, -2.0f, 150}, {12, 1, 35}, ground);
  GameObject* light = GameObject::Create("SkyLight", root.transform());
  light->AddComponent<SkyLightController>();
  auto* sun = light->AddComponent<engine::Light>();
  sun->SetIntensity(0.35f);
  light->transform()->SetLocalEulerAngles({50, -30, 0});
  GameObject* dynamic = GameObject::Create("Far", root.transform());
  // The tag marks the layer that travels in the endless run. What a builder puts under the
  // returned object moves along; what it puts under the root stays in place.
  dynamic->SetTag(EnvironmentManager::kDynamicEnvTag);
  return dynamic;
}

// On a slow phone: coarse round shapes first, then unlit materials, and at the strongest reduction no far layer.
void AddSceneryReductions(GameObject& root, GameObject* far) {
  AddMeshReduction(root, 1);
  AddMaterialReduction(root, 2);
  AddGroupReduction(root, {far}, 5);
}

void BuildCity(GameObject& root) {
  GameObject* far = BuildEnvironmentBase(root, "Materials/Ground", nullptr);
  for (int i = 0; i < 10; ++i)
    for (float side : {-1.0f, 1.0f}) {
      // Heights vary by a fixed pattern, so the city looks the same on every build. They run from
      // 6 to 18 in steps of 3: for i 1 the left tower gets 7 % 5 = 2 and is 12 high, the right one
      // gets 10 % 5 = 0 and is 6 high.
      const float height = 6.0f + static_cast<float>((i * 7 + (side > 0 ? 3 : 0)) % 5) * 3.0f;
      // Half the height minus 2 puts the tower's foot on the ground plane at y -2, whatever its
      // height.
      GameObject* tower =
          AddPart(root, "Building", PrimitiveType::Cube, {side * 14.0f, height / 2 - 2, 10.0f + i * 22.0f},
                  {8, height, 8}, "Materials/Building");
      // As a child of the scaled tower, the window strip is measured in fractions of it: 0.51 is
      // just beyond the half width of 0.5, and the minus sign picks the side facing the runway.
      AddPart(*tower, "Windows", PrimitiveType::Cube, {-side * 0.51f, 0.1f, 0}, {0.02f, 0.7f, 0.6f},
              "Materials/Window");
    }
  AddPart(*far, "Skyline", PrimitiveType::Cube, {0, 8, 320}, {200, 30, 4}, "Materials/Building");
  AddSceneryReductions(root, far);
}

void BuildPark(GameObject& root) {
  GameObject* far = BuildEnvironmentBase(root, "Materials/Grass", nullptr);
  for (int i = 0; i < 12; ++i)
    for (float side : {-1.0f, 1.0f}) {
      GameObject* tree = GameObject::Create("Tree", root.transform());
      // The distance from the runway cycles through 7, 9.5 and 12, which breaks up the rows. The
      // tree's origin is on the ground, so its parts are placed from y 0 upwards.
      tree->transform()->SetLocalPosition({side * (7.0f + (i % 3) * 2.5f), -2, 5.0f + i * 18.0f});
      AddPart(*tree, "Trunk", PrimitiveType::Cylinder, {0, 1.5f, 0}, {0.5f, 1.5f, 0.5f}, "Materials/Trunk");
      AddPart(*tree, "Crown", PrimitiveType::Sphere, {0, 4, 0}, {3, 3, 3}, "Materials/Leaves");
    }
  // A huge flattened sphere sunk to y -20; with a height of 60 only its top, up to y 10, rises as
  // hills.
  AddPart(*far, "Hills", PrimitiveType::Sphere, {0, -20, 340}, {260, 60, 40}, "Materials/Leaves");
  AddSceneryReductions(root, far);
}

void BuildBeach(GameObject& root) {
  GameObject* far = BuildEnvironmentBase(root, "Materials/Sand", "Environments/Sunset");
  // Lies 0.1 above the sand so that the two planes don't fight for the same depth. The sea is on
  // the right, and the palms below stand only on the left.
  AddPart(root, "Sea", PrimitiveType::Plane, {40, -1.9f, 150}, {5, 1, 35}, "Materials/Sea");
  for (int i = 0; i < 8; ++i) {
    GameObject* palm = GameObject::Create("Palm", root.transform());
    palm->transform()->SetLocalPosition({-9.0f - (i % 2) * 3.0f, -2, 8.0f + i * 26.0f});
    AddPart(*palm, "Trunk", PrimitiveType::Cylinder, {0, 2.5f, 0}, {0.4f, 2.5f, 0.4f}, "Materials/Trunk");
    AddPart(*palm, "Leaves", PrimitiveType::Sphere, {0, 5.2f, 0}, {3.5f, 0.8f, 3.5f}, "Materials/Leaves");
  }
  AddPart(*far, "Horizon", PrimitiveType::Cube, {0, -1, 360}, {300, 2, 4}, "Materials/Sea");
  AddSceneryReductions(root, far);
}

// The league's show hall: the endless run moves its whole floor, stands and backdrop along with her, so the
// audience never ends however far she walks.
void BuildLeagueHall(GameObject& root) {
  root.AddComponent<EnvironmentManager>()->EnvironmentSet.SetPath("Environments/Night");
  GameObject* light = GameObject::Create("SkyLight", root.transform());
  light->AddComponent<SkyLightController>();
  light->AddComponent<engine::Light>()->SetIntensity(0.35f);
  light->transform()->SetLocalEulerAngles({50, -30, 0});
  GameObject* hall = GameObject::Create("Hall", root.transform());
  // Floor, stands, guests and backdrop all go under this tagged object; a part added to the root
  // instead would be left behind as she walks.
  hall->SetTag(EnvironmentManager::kDynamicEnvTag);
  AddPart(*hall, "Floor", PrimitiveType::Plane, {0, -2.0f, 60}, {10, 1, 30}, "Materials/Ground");
  for (float side : {-1.0f, 1.0f})
    for (int row = 0; row < 3; ++row) {
      // Rows step outwards and upwards, and the stands also grow taller. Their tops come out at y
      // -1, 0.8 and 2.6 for rows 0 to 2.
      const float x = side * (6.5f + row * 2.2f), y = -1.5f + row * 1.2f;
      AddPart(*hall, "Stand", PrimitiveType::Cube, {x, y, 60}, {2, 1 + row * 1.2f, 200}, "Materials/Building");
      for (int seat = 0; seat < 16; ++seat)
        AddPart(*hall, "Guest", PrimitiveType::Sphere, {x, y + 0.9f + row * 0.6f, -10.0f + seat * 9 + row * 3},
                {0.6f, 0.9f, 0.6f}, seat % 3 == 0 ? "Materials/Window" : "Materials/Trunk");
    }
  AddPart(*hall, "Backdrop", PrimitiveType::Cube, {0, 10, 320}, {120, 30, 4}, "Materials/CitySilhouette");
  // Placed in front of the backdrop, whose near face is at z 318; the sign ends at z 317.5.
  AddPart(*hall, "Sign", PrimitiveType::Cube, {0, 14, 317}, {40, 6, 1}, "Materials/Window");
}

// The skyline behind the runway: a sprite and blocks sharing the material the map recolours.
void BuildCitySilhouette(GameObject& root) {
  root.AddComponent<CitySilhouetteManager>();
  GameObject* skyline = GameObject::Create("Skyline", root.transform());
  // The shared material is set, not a copy for this renderer, so that one recolouring reaches the
  // sprite together with the blocks.
  skyline->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(
      Resources::Load<Material>("Materials/CitySilhouette"));
  for (int i = 0; i < 9; ++i) {
    // Heights cycle through 20, 28, 36 and 44. The blocks are 16 wide and 20 apart, which leaves
    // gaps of 4 between them.
    const float height = 20.0f + static_cast<float>((i * 5) % 4) * 8.0f;
    AddPart(*skyline, "Block", PrimitiveType::Cube, {-80.0f + i * 20.0f, height / 2 - 2, 400}, {16, height, 2},
            "Materials/CitySilhouette");
  }
}

}  // namespace

// The single list of what the pools can hold. A key has to be unique within its type but may recur
// in another: 1 is a segment, an obstacle, a collectable and an environment. A path must match a
// registered template, and level data that uses a key depends on it staying the same.
const std::vector<LevelPart>& LevelParts() {
  static const std::vector<LevelPart> parts = {
      {ObjectType::Segment, 1, "Level/Segment/Straight"},      {ObjectType::Segment, 2, "Level/Segment/Start"},
      {ObjectType::Segment, 3, "Level/Segment/Plain"},         {ObjectType::Obstacle, 1, "Level/Obstacle/Wall"},
      {ObjectType::Obstacle, 2, "Level/Obstacle/Hurdle"},      {ObjectType::Obstacle, 3, "Level/Obstacle/Pillar"},
      {ObjectType::Collectable, 1, "Level/Collectable/Heel"},  {ObjectType::Collectable, 2, "Level/Collectable/Gem"},
      {ObjectType::Collectable, 3, "Level/Collectable/Key"},   {ObjectType::Collectable, 4, "Level/Collectable/Ticket"},
      {ObjectType::Environment, 1, "Level/Environment/City"},  {ObjectType::Environment, 2, "Level/Environment/Park"},
      {ObjectType::Environment, 3, "Level/Environment/Beach"}, {ObjectType::Environment, 0, "Level/Environment/League"},
      {ObjectType::Obstacle, 40, FinishPaths::kFinishLine},    {ObjectType::Obstacle, 41, FinishPaths::kPodium},
      {ObjectType::Obstacle, 20, RunwayPaths::kStep1},         {ObjectType::Obstacle, 21, RunwayPaths::kStep2},
      {ObjectType::Obstacle, 22, RunwayPaths::kStep3},         {ObjectType::Obstacle, 30, RunwayPaths::kWall1},
      {ObjectType::Obstacle, 31, RunwayPaths::kWall2},
      {ObjectType::Obstacle, 50, ObstaclePaths::kSlider},      {ObjectType::Obstacle, 51, ObstaclePaths::kTurntable},
      {ObjectType::Obstacle, 52, ObstaclePaths::kWiper},       {ObjectType::Obstacle, 53, ObstaclePaths::kSwingGate},
      {ObjectType::Obstacle, 54, ObstaclePaths::kPulse},       {ObjectType::Obstacle, 55, ObstaclePaths::kPulseDoubleSided},
      {ObjectType::Obstacle, 56, ObstaclePaths::kSeesaw},      {ObjectType::Obstacle, 57, ObstaclePaths::kRails},
      {ObjectType::Obstacle, 58, ObstaclePaths::kEdges},       {ObjectType::Obstacle, 60, ObstaclePaths::kJumpRamp},
      {ObjectType::Obstacle, 61, ObstaclePaths::kBallLauncher}, {ObjectType::Obstacle, 62, ObstaclePaths::kDoorPuzzle},
      {ObjectType::Obstacle, 70, MotionPaths::kBeam},          {ObjectType::Obstacle, 71, MotionPaths::kIce},
      {ObjectType::Obstacle, 72, MotionPaths::kRoller},        {ObjectType::Obstacle, 73, MotionPaths::kSplitRails},
      {ObjectType::Obstacle, 74, MotionPaths::kZipline},
      {ObjectType::Collectable, 80, EffectsPaths::kMagnet},    {ObjectType::Obstacle, 81, EffectsPaths::kFailZone},
      {ObjectType::Obstacle, 82, EffectsPaths::kGrindPad},     {ObjectType::Obstacle, 83, EffectsPaths::kBarrier},
      {ObjectType::Obstacle, 84, EffectsPaths::kPusher},       {ObjectType::Obstacle, 85, EffectsPaths::kCornerLeft},
      {ObjectType::Obstacle, 86, EffectsPaths::kCornerRight},  {ObjectType::Obstacle, 87, EffectsPaths::kBridge},
      {ObjectType::Obstacle, 88, EffectsPaths::kSplitRoad},    {ObjectType::Obstacle, 89, EffectsPaths::kCheckpoint},
      {ObjectType::Obstacle, 90, LegacyCameraPaths::kCameraShot},
      {ObjectType::Collectable, 10, PetPaths::kCollectablePet}, {ObjectType::Collectable, 11, PetPaths::kPetGem},
      {ObjectType::Collectable, 12, OfferPickupPaths::kInGameReward},
      {ObjectType::Collectable, 13, OfferPickupPaths::kInGameJewel},
  };
  return parts;
}

void RegisterLevelContent() {
  static bool registered = false;
  if (registered) return;
  // Set before the work, so later calls from the two functions below do nothing.
  registered = true;

  // These two types must be known before ConfigureMapManager loads the environment list.
  Resources::RegisterDataType<EnvironmentSet>();
  Resources::RegisterDataType<EnvironmentList>();
  MaterialPalette::Register("Palettes/Level", kMaterials);

  Resources::RegisterTemplate("Level/Segment/Straight", [](GameObject& r) { BuildSegment(r, "Materials/Runway"); });
  Resources::RegisterTemplate("Level/Segment/Start", [](GameObject& r) {
    BuildSegment(r, "Materials/RunwayStart");
    AddPart(r, "StartLine", PrimitiveType::Cube, {0, 0.01f, 1}, {kRunwayWidth, 0.02f, 0.4f}, "Materials/StartLine");
  });
  Resources::RegisterTemplate("Level/Segment/Plain", [](GameObject& r) { BuildSegment(r, "Materials/RunwayPlain"); });
  Resources::RegisterTemplate("Level/Obstacle/Wall", [](GameObject& r) {
    BuildTripObstacle(r, PrimitiveType::Cube, {1.2f, 1.0f, 0.4f});
  });
  // A bar across the whole runway: climbed like a step one unit high, so it costs a heel (or fails without one).
  Resources::RegisterTemplate("Level/Obstacle/Hurdle", [](GameObject& r) {
    // Unlike the wall and the pillar, the hurdle keeps a solid box and has no WallObstacle; its
    // step layer and its collider do the work.
    r.SetLayer(RunwayLayers::kStep);
    BuildObstacle(r, PrimitiveType::Cube, {kRunwayWidth, 1.0f, 0.4f});
  });
  Resources::RegisterTemplate("Level/Obstacle/Pillar", [](GameObject& r) {
    BuildTripObstacle(r, PrimitiveType::Cylinder, {0.8f, 1.0f, 0.8f});
  });
  Resources::RegisterTemplate("Level/Collectable/Heel", BuildHeel);
  Resources::RegisterTemplate("Level/Collectable/Gem", BuildGem);
  Resources::RegisterTemplate("Level/Collectable/Key", BuildKey);
  Resources::RegisterTemplate("Level/Collectable/Ticket", BuildTicket);
  Resources::RegisterTemplate("Level/Environment/City", BuildCity);
  Resources::RegisterTemplate("Level/Environment/Park", BuildPark);
  Resources::RegisterTemplate("Level/Environment/Beach", BuildBeach);
  Resources::RegisterTemplate("Level/Environment/League", BuildLeagueHall);
  // This one isn't in LevelParts, so it gets no place in the pool tables and has to be loaded by
  // its path.
  Resources::RegisterTemplate("Level/CitySilhouette", BuildCitySilhouette);
  // The paths LevelParts takes from the other content headers need these registrations before
  // LevelPoolTables loads them.
  RegisterFinishContent();
  RegisterRunwayContent();
  RegisterObstacleContent();
  RegisterMotionContent();
  RegisterEffectsContent();
  RegisterLegacyCameraContent();
  RegisterPetContent();
  RegisterOfferPickupContent();
}

std::vector<SerializedObjectPoolManager::SerializedObjectPool> LevelPoolTables(engine::Transform& poolRoot) {
  RegisterLevelContent();
  std::vector<SerializedObjectPoolManager::SerializedObjectPool> tables;
  // One table per type, in this order. A type missing from this list would get no table, even if
  // LevelParts had entries for it.
  for (ObjectType type :
       {ObjectType::Segment, ObjectType::Obstacle, ObjectType::Collectable, ObjectType::Environment}) {
    SerializedObjectPoolManager::SerializedObjectPool table;
    table.coderKey.Type = type;
    for (const LevelPart& part : LevelParts()) {
      if (part.type != type) continue;
      // Key and template are pushed together, so the same index in both lists means the same
      // object: the segment table holds 1, 2, 3 beside Straight, Start and Plain.
      table.coderKey.Dict.Keys.push_back(part.key);
      table.coderKey.Dict.Parts.push_back(Resources::Load<engine::Template>(part.path));
    }
    // Each table gets a parent of its own under the pool root, which keeps the pooled objects
    // apart by type.
    table.PoolParent = GameObject::Create("Pool " + engine::EnumName(type), &poolRoot)->transform();
    tables.push_back(std::move(table));
  }
  return tables;
}

void ConfigureMapManager(MapManager& map) {
  RegisterLevelContent();
  map.edgeMaterial = Resources::Load<Material>("Materials/EdgeMaterial");
  auto* list = Resources::Load<EnvironmentList>("Environments/EnvironmentList");
  // Without the list the map keeps its present environment settings; only the edge material has
  // been set by then.
  if (!list) return;
  map.defaultEnvironment = list->DefaultEnvironment.Get();
  map.GreenEnvironment = list->GreenEnvironment.Get();
  map.changeEnvironmentPerLevel = list->ChangeEnvironmentPerLevel;
  // Cleared first, so configuring the same map again replaces the sets and doesn't add them twice.
  map.EnvironmentSets.clear();
  for (const auto& set : list->EnvironmentSets)
    if (EnvironmentSet* loaded = set.Get()) map.EnvironmentSets.push_back(loaded);
}

}  // namespace pruxa
