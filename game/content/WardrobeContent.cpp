/*
 * Registers mesh and hair template factories under the paths that the wardrobe's records use, then
 * builds the scene object that serves those records. Meshes come from a table of named shapes,
 * whose primitives Merge joins into one mesh when a factory runs. Hair goes another way: the hair
 * list leads to records, whose template paths yield a shape and a colour, and BuildHair assembles
 * these from fixed parts and chains of bones. RegisterWardrobeContent does its work once per run,
 * and BuildWardrobe calls it first, so the content is registered before the lookup service exists.
 */
#include "game/content/WardrobeContent.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "game/content/MaterialPalette.h"
#include "game/content/PrimitivePart.h"
#include "game/shop/wardrobe/BodyMeshData.h"
#include "game/shop/wardrobe/GravitySetter.h"
#include "game/shop/wardrobe/HairDataExtension.h"
#include "game/shop/wardrobe/MeshResourceDataStore.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"
#include "game/shop/wardrobe/VurnDampedTransform.h"
#include "game/shop/wardrobe/WardrobeRecords.h"
#include "game/tables/WardrobeJsonBuilder.h"

namespace pruxa {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Resources;
using engine::Vector3;

namespace {

// Sizes are full extents around center, not half extents. No component of size may be zero, since
// Merge divides the normals by the scale.
struct Piece {
  PrimitiveType type;
  Vector3 center, size;  // the piece's box; capsules and cylinders span size.y in height
};

// One mesh of several primitives, so an item reads by its outline though it is a single draw.
std::unique_ptr<Mesh> Merge(const std::string& name, const std::vector<Piece>& pieces) {
  // The pieces are appended one after another to shared arrays, each scaled into its box and moved
  // to its center. Overlapping pieces keep their hidden inner faces, as nothing is cut away.
  auto mesh = std::make_unique<Mesh>(name);
  std::vector<Vector3> vertices, normals;
  std::vector<engine::Vector2> uv;
  std::vector<uint32_t> indices;
  for (const Piece& p : pieces) {
    std::shared_ptr<Mesh> unit = Mesh::CreatePrimitive(p.type);
    const bool tall = p.type == PrimitiveType::Capsule || p.type == PrimitiveType::Cylinder;
    // A unit capsule or cylinder is 2 high, so its y scale is halved: the gown's skirt, 0.66 high,
    // gets k.y = 0.33, and 2 * 0.33 gives the 0.66 back.
    const Vector3 k{p.size.x, tall ? p.size.y / 2 : p.size.y, p.size.z};
    // Read before this piece's vertices are appended. A unit's indices count from 0, so if the
    // pieces so far hold 24 vertices, base is 24 and index 3 becomes 27; without it every piece
    // would draw the first one's vertices.
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (const Vector3& v : unit->Vertices()) vertices.push_back(Vector3{v.x * k.x, v.y * k.y, v.z * k.z} + p.center);
    // Normals take the inverse scale, which keeps them at right angles to the surface when a piece
    // is stretched unevenly. Scaling them as the vertices are would shade a flattened ball
    // wrongly. Normalized brings the length back to 1.
    for (const Vector3& n : unit->Normals()) normals.push_back(Vector3{n.x / k.x, n.y / k.y, n.z / k.z}.Normalized());
    for (const engine::Vector2& t : unit->Uv()) uv.push_back(t);
    for (uint32_t i : unit->Indices()) indices.push_back(base + i);
  }
  // Compared before the vectors are moved from, as their sizes cannot be relied on afterwards. If
  // a primitive lacks normals or UVs, the merged array comes out short, and the mesh goes without
  // it rather than pairing values with the wrong vertices.
  const bool withNormals = normals.size() == vertices.size(), withUv = uv.size() == vertices.size();
  mesh->SetVertices(std::move(vertices));
  if (withNormals) mesh->SetNormals(std::move(normals));
  if (withUv) mesh->SetUv(std::move(uv));
  mesh->SetIndices(std::move(indices));
  mesh->RecalculateBounds();
  return mesh;
}

constexpr PrimitiveType kBox = PrimitiveType::Cube, kBall = PrimitiveType::Sphere, kTube = PrimitiveType::Cylinder,
                        kPill = PrimitiveType::Capsule;

// The name serves twice, as the mesh's own name and as the end of its asset path after kMeshRoot.
// A null blendShape means that the factory adds none.
struct Shape {
  const char* name;
  std::vector<Piece> pieces;
  const char* blendShape = nullptr;
};

// Bodies are in the spine's space; every other mesh fills a unit box its holder scales.
std::vector<Shape> Shapes() {
  // The torso of every body but the suit. It spans y from -0.005 to 0.445, so it reaches just past
  // the top of the gown's skirt, which is centred at -0.33, is 0.66 high and so begins at 0.
  const Piece top{kBox, {0, 0.22f, 0}, {0.32f, 0.45f, 0.18f}};
  // Pieces are placed to meet without a gap. In Heel/stiletto the plate spans y from 0.34 to 0.5
  // and the pin from -0.5 to 0.34, which together fill the unit height.
  return {
      {"Body/gown", {top, {kTube, {0, -0.33f, 0}, {0.52f, 0.66f, 0.4f}}}},
      {"Body/mini", {top, {kTube, {0, -0.08f, 0}, {0.42f, 0.2f, 0.32f}}}},
      {"Body/column", {top, {kTube, {0, -0.38f, 0}, {0.34f, 0.76f, 0.24f}}}},
      {"Body/suit",
       {{kBox, {0, 0.2f, 0}, {0.38f, 0.5f, 0.22f}}, {kBox, {-0.09f, -0.5f, 0}, {0.14f, 0.82f, 0.14f}},
        {kBox, {0.09f, -0.5f, 0}, {0.14f, 0.82f, 0.14f}}}},
      {"Body/Halloween", {top, {kBall, {0, -0.18f, 0}, {0.66f, 0.5f, 0.52f}}, {kTube, {0, 0.08f, 0}, {0.08f, 0.08f, 0.08f}}}},
      {"Face", {{kBall, {0, 0, 0}, {1, 1, 1}}}},
      {"Foot", {{kBox, {0, 0.75f, -0.15f}, {0.7f, 0.5f, 0.5f}}}},
      {"Shoe/stiletto", {{kBox, {0, 0, 0.1f}, {1, 1, 0.8f}}, {kBox, {0, 0, -0.4f}, {0.4f, 1, 0.2f}}}},
      {"Shoe/block", {{kBox, {0, 0, 0}, {1, 1, 1}}}},
      {"Shoe/wedge", {{kBox, {0, -0.1f, 0}, {1, 1.2f, 1}}}},
      {"Shoe/platform", {{kBox, {0, -0.2f, 0}, {1.1f, 1.6f, 1.05f}}}},
      {"Shoe/flat", {{kBox, {0, -0.25f, 0}, {1, 0.5f, 1}}}},
      {"Shoe/kitten", {{kBox, {0, 0, 0.05f}, {1, 1, 0.9f}}}},
      {"Heel/stiletto", {{kBox, {0, 0.42f, 0}, {1, 0.16f, 1}}, {kBox, {0, -0.08f, -0.25f}, {0.22f, 0.84f, 0.22f}}}},
      {"Heel/block", {{kBox, {0, 0.42f, 0}, {1, 0.16f, 1}}, {kBox, {0, -0.08f, -0.15f}, {0.6f, 0.84f, 0.6f}}}},
      {"Heel/wedge", {{kBox, {0, 0, 0}, {0.9f, 1, 1}}}},
      {"Heel/platform", {{kBox, {0, 0, 0}, {1, 1, 1}}, {kBox, {0, -0.45f, 0}, {1.15f, 0.1f, 1.15f}}}},
      {"Heel/flat", {{kBox, {0, 0.4f, 0}, {1, 0.2f, 1}}}},
      {"Heel/kitten", {{kBox, {0, 0.42f, 0}, {1, 0.16f, 1}}, {kBox, {0, 0.1f, -0.25f}, {0.3f, 0.5f, 0.3f}}}},
      {"Bag/box", {{kBox, {0, 0, 0}, {1, 1, 1}}, {kBox, {0, 0.62f, 0}, {0.6f, 0.25f, 0.3f}}}},
      {"Bag/round", {{kBall, {0, 0, 0}, {1, 1, 1}}, {kTube, {0, 0.55f, 0}, {0.3f, 0.2f, 0.3f}}}},
      {"Bag/tote", {{kBox, {0, -0.1f, 0}, {1, 0.8f, 1}}, {kBox, {-0.3f, 0.5f, 0}, {0.1f, 0.5f, 0.2f}},
                    {kBox, {0.3f, 0.5f, 0}, {0.1f, 0.5f, 0.2f}}}},
      {"Bag/clutch", {{kBox, {0, 0, 0}, {1, 1, 1}}, {kBall, {0, 0.3f, 0.5f}, {0.2f, 0.2f, 0.2f}}}},
      {"Necklace/ring", {{kTube, {0, 0, 0}, {1, 0.3f, 1}}}},
      {"Necklace/pendant", {{kTube, {0, 0.3f, 0}, {1, 0.2f, 1}}, {kBall, {0, -0.25f, 0.4f}, {0.45f, 0.45f, 0.45f}}}},
      {"Necklace/choker", {{kTube, {0, 0, 0}, {1, 0.6f, 1}}}, "Tight"},
      {"Necklace/beads", {{kBall, {-0.4f, 0, 0}, {0.3f, 0.6f, 0.3f}}, {kBall, {0, -0.2f, 0.3f}, {0.35f, 0.7f, 0.35f}},
                          {kBall, {0.4f, 0, 0}, {0.3f, 0.6f, 0.3f}}}},
      {"Bracelet/bangle", {{kTube, {0, 0, 0}, {1, 1, 1}}}},
      {"Bracelet/chain", {{kBall, {-0.4f, 0, 0}, {0.35f, 1, 0.35f}}, {kBall, {0.4f, 0, 0}, {0.35f, 1, 0.35f}},
                          {kBall, {0, 0, 0.4f}, {0.35f, 1, 0.35f}}, {kBall, {0, 0, -0.4f}, {0.35f, 1, 0.35f}}}},
      {"Bracelet/cuff", {{kTube, {0, 0, 0}, {1.1f, 1, 1.1f}}}},
      {"Hat/top", {{kTube, {0, -0.45f, 0}, {1.3f, 0.1f, 1.3f}}, {kTube, {0, 0.05f, 0}, {0.8f, 0.9f, 0.8f}}}},
      {"Hat/cap", {{kBall, {0, -0.1f, 0}, {1, 0.8f, 1}}, {kBox, {0, -0.3f, 0.55f}, {0.8f, 0.1f, 0.6f}}}},
      {"Hat/crown", {{kTube, {0, 0, 0}, {0.85f, 0.6f, 0.85f}}, {kBall, {0, 0.45f, 0.4f}, {0.2f, 0.3f, 0.2f}},
                     {kBall, {0.4f, 0.45f, 0}, {0.2f, 0.3f, 0.2f}}, {kBall, {-0.4f, 0.45f, 0}, {0.2f, 0.3f, 0.2f}},
                     {kBall, {0, 0.45f, -0.4f}, {0.2f, 0.3f, 0.2f}}}},
      {"Hat/wide", {{kTube, {0, -0.3f, 0}, {1, 0.08f, 1}}, {kTube, {0, 0.05f, 0}, {0.55f, 0.6f, 0.55f}}}},
      {"Hat/beanie", {{kBall, {0, -0.05f, 0}, {1, 1.1f, 1}}, {kBall, {0, 0.6f, 0}, {0.3f, 0.3f, 0.3f}}}},
  };
}

// A chain of hair bones hanging from `parent`: the first keeps still in a level, the rest trail the one above.
void AddTail(engine::GameObject& parent, const std::string& id, int bones, Vector3 start, Vector3 step,
             PrimitiveType look, Vector3 size, const std::string& material) {
  engine::Transform* previous = nullptr;
  engine::GameObject* holder = &parent;
  for (int n = 1; n <= bones; ++n) {
    // Each bone is a child of the one before, so step is an offset from that bone and adds up down
    // the chain: the fourth bone of long hair rests at y = -0.05 - 3 * 0.09 = -0.32 from the root.
    // The number has three digits only while n is below 10.
    engine::GameObject* bone = engine::GameObject::Create("Bone.00" + std::to_string(n) + id, holder->transform());
    bone->transform()->SetLocalPosition(n == 1 ? start : step);
    if (n == 1) {
      bone->AddComponent<GravitySetter>();
    } else {
      auto* damped = bone->AddComponent<VurnDampedTransform>();
      // The target is the bone above, which is also this bone's parent. The first bone has none,
      // as previous is still null there.
      damped->TargetTransform = previous;
      damped->PositionPercentLimit = 0.2f;
    }
    // The visible strand is a child of the bone, so it follows the bone's motion. The hair data
    // goes on the strand, not on the bone.
    engine::GameObject* strand = AddPart(*bone, "Strand", look, {0, 0, 0}, size, material);
    strand->AddComponent<HairDataExtension>()->HairPart = HairParts::Tail;
    previous = bone->transform();
    holder = bone;
  }
}

// A hair style of one shape in its item's colour: a cap, a fringe and the parts that swing.
void BuildHair(engine::GameObject& root, const std::string& shape, const std::string& material) {
  const bool bob = shape == "bob";
  engine::GameObject* cap = AddPart(root, "Base", kBall, {0, 0.035f, -0.02f},
                                    bob ? Vector3{0.3f, 0.28f, 0.3f} : Vector3{0.27f, 0.25f, 0.27f}, material);
  cap->AddComponent<HairDataExtension>()->HairPart = HairParts::Base;
  engine::GameObject* bang = AddPart(root, "Bang", kBox, {0, 0.1f, 0.11f}, {0.2f, 0.06f, 0.05f}, material);
  bang->AddComponent<HairDataExtension>()->HairPart = HairParts::Bang;
  // Tails hang from root, not from the cap, so the cap's scale does not reach them. A shape with
  // no branch of its own ends as a braid, so an unknown name still gives hair. The bun has a
  // single bone, and its empty step is never applied.
  if (shape == "bun") {
    AddTail(root, "", 1, {0, 0.13f, -0.12f}, {}, kBall, {0.12f, 0.12f, 0.12f}, material);
  } else if (shape == "long") {
    AddTail(root, "", 4, {0, -0.05f, -0.1f}, {0, -0.09f, -0.005f}, kBox, {0.26f, 0.1f, 0.05f}, material);
  } else if (bob) {
    AddTail(root, "", 2, {0, -0.04f, -0.09f}, {0, -0.05f, 0}, kBox, {0.3f, 0.06f, 0.07f}, material);
  } else if (shape == "ponytail") {
    AddTail(root, "", 4, {0, 0.05f, -0.15f}, {0, -0.07f, -0.02f}, kPill, {0.07f, 0.06f, 0.07f}, material);
  } else if (shape == "pigtails") {
    // The two tails mirror each other in x. The ids keep their bone names apart under the shared
    // root, as in Bone.001L and Bone.001R.
    AddTail(root, "L", 3, {-0.14f, 0.02f, -0.05f}, {-0.01f, -0.07f, 0}, kPill, {0.06f, 0.05f, 0.06f}, material);
    AddTail(root, "R", 3, {0.14f, 0.02f, -0.05f}, {0.01f, -0.07f, 0}, kPill, {0.06f, 0.05f, 0.06f}, material);
  } else {  // braid
    AddTail(root, "", 5, {0, 0, -0.14f}, {0, -0.06f, -0.01f}, kBall, {0.06f, 0.07f, 0.06f}, material);
  }
}

}  // namespace

void RegisterWardrobeContent() {
  static bool registered = false;
  if (registered) return;
  // Set before the work begins, so a nested call returns at once instead of registering everything
  // twice.
  registered = true;
  // The data types come first because the record loads further down need them.
  Resources::RegisterDataType<BodyMeshData>();
  Resources::RegisterDataType<HeelGroupMeshData>();
  Resources::RegisterDataType<ItemGroupMeshData>();
  Resources::RegisterDataType<JewelryMeshData>();
  Resources::RegisterDataType<HairGroupMeshData>();
  Resources::RegisterDataType<MeshResourceList>();
  Resources::RegisterDataType<JewelOfferMeshDataList>();
  Resources::RegisterDataType<DirectSalesBodyMeshHolder>();

  for (const Shape& shape : Shapes()) {
    const std::string path = std::string(WardrobeJsonBuilder::kMeshRoot) + shape.name;
    // The shape is captured by copy, since the vector from Shapes() is gone after the loop and the
    // factory can run later. Its char pointers stay valid because they point to string literals.
    Resources::RegisterAsset<Mesh>(path, [shape] {
      std::unique_ptr<Mesh> mesh = Merge(shape.name, shape.pieces);
      if (shape.blendShape) mesh->AddBlendShape(shape.blendShape);
      return mesh;
    });
  }

  // Every material the records name is in the wardrobe's palette, which the table builder writes with them.
  MaterialPalette::Register(WardrobeJsonBuilder::kPalette, {});  // the palette's own data type, before it is read
  // The palette is registered twice: first with no materials, so that it can be loaded, then with
  // the paths read from it. If the load gives null, paths stays empty and the second call names no
  // material.
  std::vector<std::string> paths;
  if (const MaterialPalette* palette = Resources::Load<MaterialPalette>(WardrobeJsonBuilder::kPalette))
    for (const PaletteColor& c : palette->Materials) paths.push_back(c.Path);
  // Filled in a second pass because names borrows pointers into paths. Taking them while paths
  // still grew could leave them dangling when the vector moved its strings.
  std::vector<const char*> names;
  for (const std::string& p : paths) names.push_back(p.c_str());
  MaterialPalette::Register(WardrobeJsonBuilder::kPalette, names);

  // One template per hair record, in the shape and colour its path names.
  if (const MeshResourceList* hairs = Resources::Load<MeshResourceList>(WardrobePaths::kHairList)) {
    for (const MeshResourceSerializable& entry : hairs->MeshResourceSerializableList) {
      const HairGroupMeshData* record = Resources::Load<HairGroupMeshData>(entry.ResourcePath);
      if (!record) continue;
      const std::string tpl = record->HairTemplate;
      const size_t root = std::string(WardrobeJsonBuilder::kHairTemplateRoot).size();
      // The search starts past the root, so slashes inside the root do not count. If the rest
      // reads bob/red, shape is bob and the material is kMaterialRoot plus red. A path with no
      // slash there, or shorter than the root, is skipped.
      const size_t slash = tpl.find('/', root);
      if (slash == std::string::npos) continue;
      const std::string shape = tpl.substr(root, slash - root);
      const std::string material = std::string(WardrobeJsonBuilder::kMaterialRoot) + tpl.substr(slash + 1);
      // Keyed by the record's full template path. The two strings are copied into the builder
      // because they end with this pass of the loop.
      Resources::RegisterTemplate(tpl, [shape, material](engine::GameObject& go) { BuildHair(go, shape, material); });
    }
  }
}

ShopExtensionMeshManager* BuildWardrobe(engine::Transform* parent) {
  RegisterWardrobeContent();
  engine::GameObject* go = engine::GameObject::Create("ShopExtensionMeshManager", parent);
  // Store and manager share one game object, so the manager's pointer to the store refers to a
  // neighbour that goes when it goes. The caller gets a borrowed pointer.
  auto* store = go->AddComponent<MeshResourceDataStore>();
  store->BodyMeshList = WardrobePaths::kBodyList;
  store->HeelGroupMeshList = WardrobePaths::kHeelList;
  store->JewelMeshList = WardrobePaths::kJewelList;
  store->HairMeshList = WardrobePaths::kHairList;
  auto* manager = go->AddComponent<ShopExtensionMeshManager>();
  manager->MeshDataStore = store;
  manager->DirectSalesBodyMeshOverrideSo = WardrobePaths::kDirectSalesBodies;
  return manager;
}

}  // namespace pruxa
