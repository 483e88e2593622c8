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
#include "game/shop/wardrobe/JewelExtension.h"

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


// The gold pedestal and soft halo the offer stands on, the trigger she runs through, and the pulsing holder.
GameObject* BuildStand(GameObject& root) {
  AddPart(root, "Pedestal", PrimitiveType::Cylinder, {0, 0.03f, 0}, {1.2f, 0.03f, 1.2f}, "Materials/Offer/Pedestal");
  AddPart(root, "Halo", PrimitiveType::Sphere, {0, 1.0f, 0}, {1.3f, 1.3f, 1.3f}, "Materials/Offer/Halo");
  AddBox(root, {0, 1, 0}, {1.4f, 2, 1.2f}, true);
  GameObject* pulse = GameObject::Create("ScaleParent", root.transform());
  pulse->transform()->SetLocalPosition({0, 1.0f, 0});
  return pulse;
}

// The offered heel's shoe, turned to show its profile; the pickup dresses it in the offered heel.
void BuildShoes(GameObject& parent) {
  GameObject* model = AddPart(parent, "Heel", PrimitiveType::Cube, {0, 0, 0}, {0.3f, 0.3f, 0.6f}, "Materials/Offer/Gold");
  model->transform()->SetLocalEulerAngles({0, 60, 0});
  auto* wardrobe = model->AddComponent<ShopHeelExtension>();
  wardrobe->HeelDirection = Direction::Left;
  wardrobe->HeelPart = Part::Shoe;
}

// The offered jewel, posed by its offer record, with the mirrored side a pair of bracelets shows.
void BuildJewel(GameObject& parent) {
  GameObject* model = AddPart(parent, "Jewel", PrimitiveType::Sphere, {0, 0, 0}, {0.3f, 0.3f, 0.3f}, "Materials/Offer/Gold");
  GameObject* other = AddPart(*model, "OtherSide", PrimitiveType::Sphere, {0, 0, 0}, {1, 1, 1}, "Materials/Offer/Gold");
  other->SetActive(false);
  model->AddComponent<JewelExtension>()->OtherSide = other;
}


void BuildInGameReward(GameObject& root) {
  GameObject* pulse = BuildStand(root);
  BuildShoes(*pulse);
  root.AddComponent<InGameReward>()->ScaleParent = pulse->transform();
}

void BuildInGameJewel(GameObject& root) {
  GameObject* pulse = BuildStand(root);
  BuildJewel(*pulse);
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
