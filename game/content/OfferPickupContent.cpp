#include "game/content/OfferPickupContent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "game/content/MaterialPalette.h"
#include "game/content/PrimitivePart.h"
#include "game/economy/InventoryDataSo.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/gameplay/pickups/InGameReward.h"
#include "game/shop/ShopExtension.h"
#include "game/shop/ShopHeelExtension.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Resources;
using P = OfferPickupPaths;

namespace {

// Plain materials of these templates; their colours are in assets/Palettes/OfferPickup.json.
const char* const kMaterials[] = {
    "Materials/Offer/Pedestal", "Materials/Offer/Halo", "Materials/Offer/Gold",
};

// A bright colour at `hue` degrees on the colour circle.
Color Hue(float hue) {
  auto channel = [hue](float shift) {
    const float k = std::fmod(shift + hue / 60.0f, 6.0f);
    return 0.95f - 0.65f * std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
  };
  return {channel(5), channel(3), channel(1)};
}

// Each item's own colour, spread over the hue circle by its id, so neighbouring items look apart.
std::string ItemMaterial(ItemId id) {
  const int n = static_cast<int>(id);
  const std::string path = "Materials/Offer/Item/" + std::to_string(n);
  RegisterColorMaterial(path, "OfferItem " + std::to_string(n), Hue(static_cast<float>((n * 47) % 360)));
  return path;
}

const InventoryDataSo* Catalogue() {
  Resources::RegisterDataType<InventoryDataSo>();
  return Resources::Load<InventoryDataSo>(InventoryDataSo::kPath);
}

// The gold pedestal and soft halo the offer stands on, the trigger she runs through, and the pulsing holder.
GameObject* BuildStand(GameObject& root) {
  AddPart(root, "Pedestal", PrimitiveType::Cylinder, {0, 0.03f, 0}, {1.2f, 0.03f, 1.2f}, "Materials/Offer/Pedestal");
  AddPart(root, "Halo", PrimitiveType::Sphere, {0, 1.0f, 0}, {1.3f, 1.3f, 1.3f}, "Materials/Offer/Halo");
  AddBox(root, {0, 1, 0}, {1.4f, 2, 1.2f}, true);
  GameObject* pulse = GameObject::Create("ScaleParent", root.transform());
  pulse->transform()->SetLocalPosition({0, 1.0f, 0});
  return pulse;
}

// A pair of heeled shoes, turned to show their profile.
void BuildShoes(GameObject& parent, ItemId id) {
  GameObject* model = GameObject::Create("Heel_" + std::to_string(static_cast<int>(id)), parent.transform());
  model->AddComponent<ShopHeelExtension>()->ItemId = id;
  model->transform()->SetLocalEulerAngles({0, 60, 0});
  const std::string material = ItemMaterial(id);
  for (float side : {-1.0f, 1.0f}) {
    GameObject* shoe = GameObject::Create("Shoe", model->transform());
    shoe->transform()->SetLocalPosition({side * 0.18f, 0, 0});
    AddPart(*shoe, "Sole", PrimitiveType::Cube, {0, 0.12f, 0.08f}, {0.16f, 0.06f, 0.42f}, material);
    AddPart(*shoe, "Toe", PrimitiveType::Cube, {0, 0.17f, 0.2f}, {0.16f, 0.08f, 0.16f}, material);
    AddPart(*shoe, "Stiletto", PrimitiveType::Cube, {0, -0.08f, -0.1f}, {0.05f, 0.36f, 0.05f}, material);
  }
  model->SetActive(false);  // the pickup shows the offered one
}

// A jewel by its kind: a ring for bracelets, a brimmed crown for hats, a handbag, a pendant on its chain.
void BuildJewel(GameObject& parent, ItemId id, ItemType type) {
  GameObject* model = GameObject::Create("Jewel_" + std::to_string(static_cast<int>(id)), parent.transform());
  auto* extension = model->AddComponent<ShopExtension>();
  extension->TypeId = type;
  extension->ItemId = id;
  const std::string material = ItemMaterial(id);
  switch (type) {
    case ItemType::BRACELETS:
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f * engine::Mathf::Deg2Rad;
        AddPart(*model, "Link", PrimitiveType::Sphere, {0.28f * std::cos(a), 0.28f * std::sin(a), 0},
                {0.14f, 0.14f, 0.14f}, material);
      }
      break;
    case ItemType::HATS:
      AddPart(*model, "Brim", PrimitiveType::Cylinder, {0, -0.1f, 0}, {0.7f, 0.03f, 0.7f}, material);
      AddPart(*model, "Crown", PrimitiveType::Cylinder, {0, 0.1f, 0}, {0.4f, 0.2f, 0.4f}, material);
      break;
    case ItemType::BAGS:
      AddPart(*model, "Bag", PrimitiveType::Cube, {0, -0.05f, 0}, {0.55f, 0.4f, 0.2f}, material);
      AddPart(*model, "Handle", PrimitiveType::Cube, {0, 0.25f, 0}, {0.3f, 0.05f, 0.05f}, "Materials/Offer/Gold");
      break;
    default:  // necklaces and any other jewel
      AddPart(*model, "Chain", PrimitiveType::Cylinder, {0, 0.15f, 0}, {0.5f, 0.015f, 0.5f}, "Materials/Offer/Gold")
          ->transform()
          ->SetLocalEulerAngles({70, 0, 0});
      AddPart(*model, "Pendant", PrimitiveType::Sphere, {0, -0.15f, 0.05f}, {0.22f, 0.26f, 0.22f}, material);
      break;
  }
  model->SetActive(false);
}

bool IsJewel(ItemType type) {
  return type == ItemType::BRACELETS || type == ItemType::HATS || type == ItemType::BAGS ||
         type == ItemType::NECKLACE;
}

void BuildInGameReward(GameObject& root) {
  GameObject* pulse = BuildStand(root);
  if (const InventoryDataSo* items = Catalogue())
    for (const ItemSo& item : items->ItemSoList)
      if (item.itemType == ItemType::HEELS) BuildShoes(*pulse, item.itemId);
  root.AddComponent<InGameReward>()->ScaleParent = pulse->transform();
}

void BuildInGameJewel(GameObject& root) {
  GameObject* pulse = BuildStand(root);
  if (const InventoryDataSo* items = Catalogue())
    for (const ItemSo& item : items->ItemSoList)
      if (IsJewel(item.itemType)) BuildJewel(*pulse, item.itemId, item.itemType);
  root.AddComponent<InGameJewel>()->ScaleParent = pulse->transform();
}

}  // namespace

void RegisterOfferPickupContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  MaterialPalette::Register("Palettes/OfferPickup", kMaterials);
  Resources::RegisterTemplate(P::kInGameReward, BuildInGameReward);
  Resources::RegisterTemplate(P::kInGameJewel, BuildInGameJewel);
}

}  // namespace pruxa
