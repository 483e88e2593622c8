/*
 * Writes small JSON assets into a test folder, loads them back through Resources and checks the
 * objects that come out. A file is written with its extension and loaded without it, and one asset
 * refers to another by that same path, whether the target is a file or an object registered in
 * code. The fixture holds the headless world and the folder and registers the data types before a
 * test body runs. The event test reads no file: it builds its asset directly and uses the world to
 * destroy a listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/core/AssetAddressListSo.h"
#include "game/core/CameraSettings.h"
#include "game/core/CountryCodeHelper.h"
#include "game/core/SharedVariables.h"
#include "tests/game/ui/AssetFolder.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;
using engine::Resources;

class SharedAssetsTest : public ::testing::Test {
 protected:
  // The files name their class in "$type", so the types have to be registered before the first
  // load. Members are built before this body runs, so the world and the folder already exist here.
  SharedAssetsTest() { RegisterCommonDataTypes(); }
  // A null result is recorded as a failure with its path and is still returned, so a test that
  // reads several fields asserts on the pointer again before it goes on.
  template <class T>
  T* Load(const char* path) {
    T* asset = Resources::Load<T>(path);
    EXPECT_NE(asset, nullptr) << path;
    return asset;
  }
  // Loads the path right after registering its factory, so the returned pointer is the one that
  // references to the same path are compared with later.
  template <class T>
  static T* Registered(const std::string& path, std::function<std::unique_ptr<T>()> make) {
    Resources::RegisterAsset<T>(path, std::move(make));
    return Resources::Load<T>(path);
  }

  engine::test::HeadlessWorld hw;
  AssetFolder folder{"shared_assets"};
};

TEST_F(SharedAssetsTest, EveryKindLoadsFromItsFile) {
  folder.Write("Vars/On.json", R"({"$type": "BoolVar", "Value": true})");
  folder.Write("Vars/Count.json", R"({"$type": "IntVar", "Value": 7})");
  folder.Write("Vars/Height.json", R"({"$type": "FloatVar", "Value": 2.5})");
  folder.Write("Vars/Tint.json", R"({"$type": "ColorVar", "Value": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 0.4}})");
  folder.Write("Vars/Offset.json", R"({"$type": "Vector3Var", "Value": {"x": 1, "y": 2, "z": -3}})");
  folder.Write("Vars/Ping.json", R"({"$type": "EventVar"})");
  // Two fields name the same file and shakeSpeed is left out; the checks below depend on both.
  folder.Write("Vars/Camera.json", R"({"$type": "CameraSettings", "height": "Vars/Height",
      "followSpeed": "Vars/Height", "offset": "Vars/Offset"})");
  // Both keys have tangent 1 and lie on the line value = time, so time 1 must give 1. Time 5 lies
  // past the last key and gives that key's value, 2.
  folder.Write("Vars/Ease.json", R"({"$type": "AnimationCurveAsset", "Curve": {"keys": [
      {"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
      {"time": 2, "value": 2, "inTangent": 1, "outTangent": 1}], "preWrapMode": 1, "postWrapMode": 1}})");
  folder.Write("Vars/Addresses.json", R"({"$type": "AssetAddressListSo", "Addresses": ["room_a", "room_a", ""]})");

  EXPECT_TRUE(Load<BoolVar>("Vars/On")->Value);
  EXPECT_EQ(Load<IntVar>("Vars/Count")->Value, 7);
  EXPECT_EQ(Load<ColorVar>("Vars/Tint")->Value, engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(Load<Vector3Var>("Vars/Offset")->Value, engine::Vector3(1, 2, -3));
  EXPECT_NE(Load<EventVar>("Vars/Ping"), nullptr);

  const CameraSettings* camera = Load<CameraSettings>("Vars/Camera");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->height.Get(), nullptr);
  // 2.5 has an exact binary form, so plain equality is enough for this float.
  EXPECT_EQ(camera->height->Value, 2.5f);
  EXPECT_EQ(camera->followSpeed.Get(), camera->height.Get()) << "one asset shared by both fields";
  EXPECT_EQ(camera->offset->Value.z, -3);
  // A reference that the file does not mention stays null and does not make the load fail.
  EXPECT_EQ(camera->shakeSpeed.Get(), nullptr);

  const AnimationCurveAsset* ease = Load<AnimationCurveAsset>("Vars/Ease");
  ASSERT_NE(ease, nullptr);
  EXPECT_FLOAT_EQ(ease->Curve.Evaluate(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(ease->Curve.Evaluate(5.0f), 2.0f) << "clamped after the last key";

  const AssetAddressListSo* list = Load<AssetAddressListSo>("Vars/Addresses");
  ASSERT_NE(list, nullptr);
  // Loading neither merges the repeated address nor drops the last entry, so the count stays at
  // three.
  ASSERT_EQ(list->Addresses.size(), 3u);
  EXPECT_EQ(list->Addresses[0].Address(), "room_a");
  EXPECT_FALSE(list->Addresses[0] == list->Addresses[1]) << "two entries are two references, one address";
  EXPECT_FALSE(list->Addresses[2].RuntimeKeyIsValid());
}

TEST_F(SharedAssetsTest, RendererAssetsAssignWhatTheyHold) {
  engine::Material* red = Registered<engine::Material>("TestMaterials/Red", [] {
    auto m = std::make_unique<engine::Material>("Red");
    m->SetColor(engine::Color::Red());
    return m;
  });
  engine::Mesh* cube = Registered<engine::Mesh>("TestMeshes/Cube", [] { return std::make_unique<engine::Mesh>("Cube"); });
  engine::Sprite* star = Registered<engine::Sprite>("TestSprites/Star", [] {
    // A sprite without a texture is enough, because only its pointer is compared.
    return std::make_unique<engine::Sprite>(nullptr, engine::Rect(0, 0, 4, 4));
  });
  folder.Write("Vars/Red.json", R"({"$type": "MaterialVar", "Value": "TestMaterials/Red"})");
  // "Mat" names a MaterialVar and not a material, so Init reaches the red material in two steps:
  // Vars/Cube to Vars/Red to TestMaterials/Red.
  folder.Write("Vars/Cube.json", R"({"$type": "MeshVar", "Value": "TestMeshes/Cube", "Mat": "Vars/Red"})");
  folder.Write("Vars/Bare.json", R"({"$type": "MeshVar", "Value": "TestMeshes/Cube"})");
  folder.Write("Vars/Star.json", R"({"$type": "SpriteVar", "Value": "TestSprites/Star"})");

  GameObject* go = GameObject::Create("Box");
  auto* filter = go->AddComponent<engine::MeshFilter>();
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  Load<MeshVar>("Vars/Cube")->Init(*filter, *renderer);
  EXPECT_EQ(filter->SharedMesh(), cube);
  EXPECT_EQ(renderer->SharedMaterial(), red);

  GameObject* plain = GameObject::Create("Plain");
  auto* plainFilter = plain->AddComponent<engine::MeshFilter>();
  auto* plainRenderer = plain->AddComponent<engine::MeshRenderer>();
  // The renderer is fresh and has been given no material, so null afterwards shows that Init
  // assigned the mesh alone.
  Load<MeshVar>("Vars/Bare")->Init(*plainFilter, *plainRenderer);
  EXPECT_EQ(plainFilter->SharedMesh(), cube);
  EXPECT_EQ(plainRenderer->SharedMaterial(), nullptr) << "no material asset: the renderer keeps its own";

  auto* sprite = GameObject::Create("Icon")->AddComponent<engine::SpriteRenderer>();
  Load<SpriteVar>("Vars/Star")->Init(*sprite);
  EXPECT_EQ(sprite->Sprite(), star);
}

// Counts the calls that reach a component's member function, which shows whether its subscription
// is still active.
class Listener : public engine::Component {
  ENGINE_TYPE(Listener)
 public:
  int heard = 0;
  void Hear() { ++heard; }
};

TEST_F(SharedAssetsTest, EventAssetOutlivesItsListeners) {
  EventVar ping;
  ping.Invoke();  // nobody listens yet

  int lambdaCalls = 0;
  // The lambda is removed through this handle, while a component's handler is identified by the
  // object and the method together.
  engine::Subscription sub = ping.AddListener([&] { ++lambdaCalls; });
  auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
  ping.AddListener(listener, &Listener::Hear);
  ping.Invoke();
  EXPECT_EQ(lambdaCalls, 1);
  EXPECT_EQ(listener->heard, 1);

  ping.RemoveListener(sub);
  engine::Destroy(*listener->gameObject());
  // The world advances a frame after Destroy and before the event is raised again. The listener
  // pointer must not be read from here on.
  hw.Step();
  ping.Invoke();  // the destroyed component's handler has dropped
  EXPECT_EQ(lambdaCalls, 1);
  // Zero covers both ways out: the lambda was removed by its handle, the component's handler went
  // with its object.
  EXPECT_EQ(ping.Value.Count(), 0u);

  auto* other = GameObject::Create("Other")->AddComponent<Listener>();
  ping.AddListener(other, &Listener::Hear);
  // The same pair added twice makes two registrations and one removal takes away one of them, so
  // the next Invoke counts 1, not 2 or 0.
  ping.AddListener(other, &Listener::Hear);
  ping.RemoveListener(other, &Listener::Hear);
  ping.Invoke();
  EXPECT_EQ(other->heard, 1) << "added twice, removed once";
  ping.Clear();
  ping.Invoke();
  EXPECT_EQ(other->heard, 1);
}

// The loop walks the whole enum, so a code added later is covered too. Each code must give the
// same name and the sprite of Flags/Usa, including the code of Flags/Tr, whose file names no
// sprite.
TEST_F(SharedAssetsTest, OneCountryWhateverTheCode) {
  engine::Sprite* flag = Registered<engine::Sprite>("TestSprites/Flag", [] {
    return std::make_unique<engine::Sprite>(nullptr, engine::Rect(0, 0, 4, 4));
  });
  folder.Write("Flags/Usa.json", R"({"$type": "FlagSo", "CountryCode": 4, "FlagSprite": "TestSprites/Flag"})");
  folder.Write("Flags/Tr.json", R"({"$type": "FlagSo", "CountryCode": 1})");
  folder.Write("Flags/Helper.json", R"({"$type": "CountryCodeHelper", "FlagList": ["Flags/Usa", "Flags/Tr"]})");
  folder.Write("Flags/Empty.json", R"({"$type": "CountryCodeHelper", "FlagList": []})");
  const CountryCodeHelper* helper = Load<CountryCodeHelper>("Flags/Helper");
  ASSERT_NE(helper, nullptr);
  for (CountryCode code : engine::EnumValues<CountryCode>()) {
    SCOPED_TRACE(engine::EnumName(code));
    EXPECT_EQ(helper->GetCountryName(code), "United States");
    EXPECT_EQ(helper->GetFlag(code), flag);
  }
  // With no flags to choose from, the lookup gives null.
  EXPECT_EQ(Load<CountryCodeHelper>("Flags/Empty")->GetFlag(CountryCode::TR), nullptr);
}

}  // namespace
}  // namespace pruxa::test
