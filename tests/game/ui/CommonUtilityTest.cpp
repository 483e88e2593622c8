/*
 * Checks the shared helpers the game code leans on: offer levels, JSON lists, list picking,
 * timestamps, the singleton lookup, the address loader and a service switch. The loader tests run
 * against a temporary resource folder and step the world, because a load completes on a later
 * frame. They follow two things through that load: the shared counter per address, and the order
 * in which subscribers hear of the result. The remaining tests call a helper and compare its
 * answer directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AddressLoader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/AssetAddressLoader.h"
#include "game/core/DateTimeHelper.h"
#include "game/core/JsonHelper.h"
#include "game/core/ListUtility.h"
#include "game/core/OfferLevelController.h"
#include "game/core/Singleton.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace pruxa::test {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

struct Pair {
  int a = 0;
  std::string b;
};
// Gives Pair its JSON form with the keys a and b, in that order, which the exact string comparison
// below relies on.
ENGINE_JSON(Pair, a, b)

TEST(OfferLevelControllerTest, CustomLevelsThenEveryLoop) {
  // Levels in the list take their position as index; after them come 47 and every tenth level on.
  // So 57 = 47 + 10 has index 5, right after 47 with index 4.
  OfferLevelController offers({7, 17, 27, 37}, 47, 10);
  const int levels[] = {7, 17, 27, 37, 47, 57, 67};
  for (int i = 0; i < 7; ++i) {
    int index = -1;
    EXPECT_TRUE(offers.IsOfferLevel(levels[i], index)) << levels[i];
    EXPECT_EQ(index, i) << levels[i];
  }
  EXPECT_FALSE(offers.IsOfferLevel(48));
  EXPECT_FALSE(offers.IsOfferLevel(8));
  // A step of 0 means no repetition: 10 still counts, with index 1 after the single listed level,
  // but 20 does not.
  OfferLevelController noLoop({3}, 10, 0);
  int index = -1;
  EXPECT_TRUE(noLoop.IsOfferLevel(10, index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(noLoop.IsOfferLevel(20));
}

TEST(JsonHelperTest, ItemsWrapperBothWays) {
  EXPECT_TRUE(JsonHelper::FromJson<Pair>(JsonHelper::EmptyJson).empty());
  std::vector<Pair> pairs = {{1, "x"}, {2, "y"}};
  std::string json = JsonHelper::ToJson(pairs);
  EXPECT_EQ(json, R"({"Items":[{"a":1,"b":"x"},{"a":2,"b":"y"}]})");
  auto back = JsonHelper::FromJson<Pair>(json);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].b, "y");
  // A bare array without the Items wrapper is read as well.
  EXPECT_EQ(JsonHelper::FromJson<Pair>(R"([{"a":3}])").at(0).a, 3);
}

TEST(ListUtilityTest, ShortListsAndSizes) {
  engine::test::HeadlessWorld hw;
  std::vector<int> empty, one = {5};
  ListUtility::Shuffle(empty);
  ListUtility::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{5});
  EXPECT_FALSE(ListUtility::GetRandom(empty, true).has_value());
  std::vector<int> list = {1, 2, 3};
  // Asking for more than the list holds gives the whole list's size, and the source list keeps its
  // contents either way.
  EXPECT_EQ(ListUtility::GetRandomListWithSize(list, 10).size(), 3u);
  EXPECT_EQ(ListUtility::GetRandomListWithSize(list, 2).size(), 2u);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  // With true the picked element is also taken out of the list, so three become two.
  auto picked = ListUtility::GetRandom(list, true);
  ASSERT_TRUE(picked.has_value());
  EXPECT_EQ(list.size(), 2u);
}

TEST(DateTimeHelperTest, RoundTrip) {
  EXPECT_EQ(DateTimeHelper::ToTimestamp(DateTimeHelper::ToDateTime(1700000000)), 1700000000);
  // Part seconds are dropped, not rounded: 1999 ms gives 1.
  EXPECT_EQ(DateTimeHelper::ToTimestamp(DateTimeHelper::ToDateTime(0) + std::chrono::milliseconds(1999)), 1);
}

TEST(SingletonTest, LogsEveryAccessUntilThereIsOne) {
  engine::test::HeadlessWorld hw;
  EXPECT_EQ(Singleton<UiLocator>::Instance(), nullptr);
  EXPECT_EQ(Singleton<UiLocator>::Instance(), nullptr);
  EXPECT_EQ(hw.log().Count(LogLevel::Error, "An instance of UiLocator is needed in the scene, but there is none."), 2);
  auto* locator = engine::GameObject::Create("L")->AddComponent<UiLocator>();
  EXPECT_EQ(Singleton<UiLocator>::Instance(), locator);
}

class AssetLoaderTest : public ::testing::Test {
 protected:
  // The resource root is global state, so the old one is kept for TearDown. The address "gone" is
  // listed but has no file behind it, which lets a load get past the lookup and then fail.
  void SetUp() override {
    oldRoot_ = engine::Resources::Root();
    fs::create_directories(root_ / "Text");
    std::ofstream(root_ / "addresses.json")
        << R"({"sign": {"path": "Text/Sign", "type": "TextAsset"}, "gone": {"path": "Text/Gone", "type": "TextAsset"}})";
    std::ofstream(root_ / "Text/Sign.txt") << "open";
    engine::Resources::SetRoot(root_.string());
  }
  void TearDown() override { engine::Resources::SetRoot(oldRoot_); }
  engine::test::HeadlessWorld hw;
  // Must stay above root_, whose initialiser reads this folder's path; members are initialised in
  // declaration order.
  engine::test::TempFolder folder_{"pruxa-ui-address"};
  fs::path root_ = folder_.Path();
  std::string oldRoot_;
};

TEST_F(AssetLoaderTest, SharedCountLateSubscribersAndOneLoad) {
  engine::AssetRef<engine::TextAsset> sign("sign");
  auto a = AssetAddressLoader<engine::TextAsset>::Create();
  std::vector<std::string> seen;
  a->AddressAtRef(sign).Subscribe([&](engine::TextAsset* t) { seen.push_back(t ? "a1" : "null"); });
  // The second Load() must not take another share, or the counts below would be one too high.
  a->Load().Load();
  hw.Step(3);
  ASSERT_TRUE(a->IsCompleted());
  // No frame is stepped after this, so a subscriber to a completed loader has to be served within
  // the call.
  a->Subscribe([&](engine::TextAsset* t) { seen.push_back(t ? "late" : "null"); });
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "late"}));
  EXPECT_EQ(engine::AddressLoader::RefCount("sign"), 1) << "one load";

  auto b = AssetAddressLoader<engine::TextAsset>::Create();
  // The second loader joins the same entry, raising its counter to 2 without waiting for a frame.
  b->AddressAtRef(sign).Load();
  ASSERT_NE(AssetAddressUtility::IsItemInList(sign), nullptr);
  EXPECT_EQ(AssetAddressUtility::IsItemInList(sign)->Counter, 2);
  a->Release();
  a->Release();
  EXPECT_EQ(AssetAddressUtility::IsItemInList(sign)->Counter, 1) << "a loader gives back only what it took";
  // The last share given back removes the entry itself, so the lookup answers null instead of a
  // counter of 0.
  b->Release();
  EXPECT_EQ(AssetAddressUtility::IsItemInList(sign), nullptr);
}

TEST_F(AssetLoaderTest, FailedLoadGivesNullAndAFailedLoaderReleasesNothing) {
  engine::AssetRef<engine::TextAsset> gone("gone");
  auto failed = AssetAddressLoader<engine::TextAsset>::Create();
  int nulls = 0;
  // A failed load still calls its subscriber, with null, so waiting code is not left hanging.
  failed->AddressAtRef(gone).Subscribe([&](engine::TextAsset* t) { nulls += t == nullptr; }).Load();
  hw.Step(3);
  EXPECT_EQ(nulls, 1);
  EXPECT_TRUE(failed->IsCompleted());
  EXPECT_EQ(failed->LoadedAsset(), nullptr);
  EXPECT_EQ(AssetAddressUtility::IsItemInList(gone), nullptr);
  failed->Release();
}

// Subscribers added after the load began run after the loader has marked itself complete; one of them
// subscribing another must not have that one served at once and then again by the same walk.
TEST_F(AssetLoaderTest, EachCallbackRunsOnceWhenTheListChangesDuringItsCompletion) {
  engine::AssetRef<engine::TextAsset> sign("sign");
  auto loader = AssetAddressLoader<engine::TextAsset>::Create();
  std::vector<std::string> seen;
  // Filled in through the pointer passed to Subscribe; the callback captures it by reference and
  // so sees the final value when it runs.
  size_t self = 0;
  loader->AddressAtRef(sign).Load();
  loader->Subscribe(
      [&](engine::TextAsset*) {
        seen.push_back("leaves");
        loader->Unsubscribe(self);
      },
      &self);
  loader->Subscribe([&](engine::TextAsset*) {
    seen.push_back("late");
    // The loader is already complete here, so the nested subscriber runs inside this call. That is
    // why "inner" comes before "last".
    loader->Subscribe([&](engine::TextAsset* inner) { seen.push_back(inner ? "inner" : "null"); });
  });
  loader->Subscribe([&](engine::TextAsset*) { seen.push_back("last"); });
  hw.Step(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"leaves", "late", "inner", "last"}));
}

// These subscribers are added before Load(), unlike in the test above, so one added from inside a
// callback waits behind those already listed: first, second, added.
TEST_F(AssetLoaderTest, SubscribersMayChangeTheListAndOneThrowingDoesNotStopTheRest) {
  engine::AssetRef<engine::TextAsset> sign("sign");
  auto loader = AssetAddressLoader<engine::TextAsset>::Create();
  std::vector<std::string> seen, errors;
  loader->AddressAtRef(sign).OnError([&](const std::string& e) { errors.push_back(e); });
  loader->Subscribe([&](engine::TextAsset*) {
    seen.push_back("first");
    loader->Subscribe([&](engine::TextAsset*) { seen.push_back("added"); });
    // The exception's text reaches the OnError handler, while the walk goes on to the second
    // subscriber and the loader still completes.
    throw std::runtime_error("boom");
  });
  loader->Subscribe([&](engine::TextAsset*) { seen.push_back("second"); });
  loader->Load();
  hw.Step(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "added"}));
  EXPECT_EQ(errors, std::vector<std::string>{"boom"});
  EXPECT_TRUE(loader->IsCompleted());
  hw.log().Clear();
  // An empty reference is refused within the call: the error handler has the message before any
  // frame is stepped, and the same text is logged.
  AssetAddressUtility::LoadAsset<engine::TextAsset>(engine::AssetRef<engine::TextAsset>(), nullptr,
                                                    [&](const std::string& e) { errors.push_back(e); });
  EXPECT_EQ(errors.back(), "Asset Reference Address is null");
  hw.ExpectLog(LogLevel::Error, "Asset Reference Address is null");
}

}  // namespace
}  // namespace pruxa::test

#include "game/core/Extensions.h"
#include "game/core/VurnServiceLocator.h"

namespace pruxa::test {
namespace {

class Service : public engine::Component {
  ENGINE_TYPE(Service)
};

// Choosing a side also switches the two objects, so exactly one of A and B is active after each
// call. A chosen side without the service is still activated, and the service on the null object
// is handed out in its place.
TEST(VurnServiceLocatorTest, RemoteSwitchPicksOneSideAndTheNullObjectFillsIn) {
  engine::test::HeadlessWorld hw;
  VurnServiceLocator<Service> locator;
  locator.AComponent = engine::GameObject::Create("A");
  locator.BComponent = engine::GameObject::Create("B");
  locator.NullComponent = engine::GameObject::Create("Null");
  Service* a = locator.AComponent->AddComponent<Service>();
  Service* null = locator.NullComponent->AddComponent<Service>();
  EXPECT_EQ(locator.GetService(RemoteKey{}, false), a);
  EXPECT_FALSE(locator.BComponent->ActiveSelf());
  EXPECT_EQ(locator.GetService(RemoteKey{}, true), null) << "B has no service";
  EXPECT_FALSE(locator.AComponent->ActiveSelf());
  EXPECT_TRUE(locator.BComponent->ActiveSelf());
  // Called without arguments it goes back to A, even though B was chosen just before.
  EXPECT_EQ(locator.GetService(), a);
  EXPECT_TRUE(locator.AComponent->ActiveSelf());
  // With duplicates the first position is given: 5 is found at 1, not 2. A value that is absent
  // gives -1.
  EXPECT_EQ(ArrayExtensions::IndexOf(std::vector<int>{4, 5, 5}, 5), 1);
  EXPECT_EQ(ArrayExtensions::IndexOf(std::vector<int>{}, 5), -1);
  EXPECT_EQ(ColorExtensions::WithAlpha(engine::Color(1, 0, 0, 1), 0.5f).a, 0.5f);
}

}  // namespace
}  // namespace pruxa::test
