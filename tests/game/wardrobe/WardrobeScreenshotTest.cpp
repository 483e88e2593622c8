// The runway character in two outfits in a real window under a private X server: each item is drawn in its own
// colour where it sits on her.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/content/GameScene.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include <nlohmann/json.hpp>
#include "game/gameplay/runner/CharacterManager.h"
#include "game/shop/wardrobe/ShopExtensionController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/engine/window/Xvfb.h"

namespace pruxa::test {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;

constexpr float kScreenWidth = 1080, kScreenHeight = 1920;

// How far a pixel's hue is from a material's, whatever the light does to its brightness.
float ShadeDistance(Color32 p, Color c) {
  const float ps = std::max(1.0f, float(p.r) + p.g + p.b) / 255, cs = std::max(1e-3f, c.r + c.g + c.b);
  return std::max({std::fabs(p.r / 255.0f / ps - c.r / cs), std::fabs(p.g / 255.0f / ps - c.g / cs),
                   std::fabs(p.b / 255.0f / ps - c.b / cs)});
}

using WardrobeScreenshot = engine::test::XvfbWindowTest;

TEST_F(WardrobeScreenshot, TwoOutfitsShowEachItemInItsColourWhereItSits) {
  struct Item {
    ItemType type;
    int id;
    const char* where;  // the object of hers that shows it
    Vector3 offset;     // from that object's origin to a point the item covers, seen from behind
  };
  const std::vector<std::vector<Item>> outfits = {
      {{ItemType::SKIN, 1, "Spine/Body", {0, 0.2f, 0}},
       {ItemType::HATS, 20, "Spine/Holders/Hat", {}},
       {ItemType::BAGS, 21, "Spine/Holders/Bag", {}},
       {ItemType::BRACELETS, 27, "Spine/Holders/BraceletR", {}},
       {ItemType::HAIR, 4001, "Spine/HairRoot/HairHolder", {0, 0.02f, 0}}},
      {{ItemType::SKIN, 1, "Spine/Body", {0, 0.2f, 0}},
       {ItemType::HATS, 316, "Spine/Holders/Hat", {}},
       {ItemType::BAGS, 309, "Spine/Holders/Bag", {}},
       {ItemType::BRACELETS, 19, "Spine/Holders/BraceletL", {}},
       {ItemType::HAIR, 4002, "Spine/HairRoot/HairHolder", {0, 0.02f, 0}}},
  };
  // One slot per accessory type, so she wears them all at once.
  const nlohmann::json doc = {{"data",
                               {{"keys", {RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::IS_SEPERATED_ENABLE, true)}},
                                {"values", {"true"}}}}};
  ASSERT_TRUE(RemoteConfig::GetInstance().Init(doc.dump(), "test"));
  BuildGameWorld(hw.world());
  hw.Step();
  engine::GameObject* her = CharacterManager::Instance->Character();
  ASSERT_NE(her, nullptr);
  int n = 0;
  for (const auto& outfit : outfits) {
    for (const Item& item : outfit) her->GetComponent<ShopExtensionController>()->SetExtension(item.type, static_cast<ItemId>(item.id));
    hw.Step(2);
    const engine::test::Capture shot = engine::test::CaptureView(*window, hw.world(), "wardrobe-outfit-" + std::to_string(++n));
    ASSERT_GT(shot.w, 0);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    for (const Item& item : outfit) {
      SCOPED_TRACE(item.id);
      engine::Transform* at = her->transform()->Find(std::string("Model/") + item.where);
      ASSERT_NE(at, nullptr);
      const Color expected = engine::Resources::Load<engine::Material>("Wardrobe/Materials/" + std::to_string(item.id))->GetColor();
      const Vector3 s = camera->WorldToScreenPoint(at->Position() + item.offset);
      ASSERT_GT(s.z, 0);
      // The closest hue within a few pixels of the point, so an edge of the shape does not decide.
      const int cx = int(s.x * shot.w / kScreenWidth), cy = int(s.y * shot.h / kScreenHeight);
      float best = 9;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int px = std::clamp(cx + dx, 0, shot.w - 1), py = std::clamp(cy + dy, 0, shot.h - 1);
          best = std::min(best, ShadeDistance(shot.pixels[size_t(py) * shot.w + px], expected));
        }
      EXPECT_LT(best, 0.08f) << item.where << " shows another colour";
    }
  }
  RemoteConfig::GetInstance().Clear();
}

}  // namespace
}  // namespace pruxa::test
