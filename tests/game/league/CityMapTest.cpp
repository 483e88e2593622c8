// The league's city map: slot states by league progress, cities loaded and released by address (also when the
// map closes first), the drag with its elastic ends, glide and snap, and the map opened and closed on the
// assembled game scene, with screenshots in both languages.
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AddressLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/DebugConsole.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/JsonUtility.h"
#include "engine/text/Localization.h"
#include "game/content/CityMapContent.h"
#include "game/content/GameScene.h"
#include "game/core/AssetAddressUtility.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStarter.h"
#include "game/modes/fashionweek/FashionLeagueMapItem.h"
#include "game/modes/fashionweek/FashionWeekMapManager.h"
#include "game/modes/fashionweek/FashionWeekScroll.h"
#include "game/modes/league/FashionLeagueAssetList.h"
#include "game/services/RegisterConsoleActions.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/menu/TopBarUiController.h"
#include "tests/engine/window/ScreenCapture.h"
#include "tests/game/league/LeagueFixture.h"

namespace pruxa::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Two leagues fewer than the map has slots, so the last two slots stay without a city.
const std::vector<std::string> kSixLeagues = {"paris", "milan", "london", "tokyo", "newyork", "berlin"};

// Whether every renderer of the slot's city draws the locked material, none does, or some do.
enum class Look { Own, Locked, Mixed, NoCity };
// Compares materials by identity with the slot's LockedMaterial and counts them over the city's
// renderers. Five locked and none of its own gives Locked; three and two give Mixed, which catches
// a city that was switched over in part.
Look LookOf(const FashionLeagueMapItem& item) {
  engine::Transform* city = item.City();
  if (!city) return Look::NoCity;
  int locked = 0, own = 0;
  for (auto* renderer : city->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
    for (auto& material : renderer->SharedMaterials()) (material.Get() == item.LockedMaterial.Get() ? locked : own)++;
  // A city without a single material leaves both counts at 0 and ends as Mixed, so an empty city
  // cannot pass for Own or Locked.
  return own == 0 && locked > 0 ? Look::Locked : locked == 0 && own > 0 ? Look::Own : Look::Mixed;
}

// The assembled game at level 30 with the league on; the map screen comes from the screen table.
class CityMapSceneTest : public LeagueTest {
 protected:
  // The league definitions and the level are stored before the world is built, so the game comes
  // up with them. The saved level counts from zero: 29 is level 30.
  void Boot(const std::vector<std::string>& ids = kSixLeagues) {
    StoreRemote({{Versioned("fashion_league_data"), Definitions(4000, 600, ids)}});
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
    BuildGameWorld(hw.world());
    hw.Step();
    map = UiLocator::GetUi<FashionWeekMapManager>();
    ASSERT_NE(map, nullptr) << "the screen table makes the map";
    ASSERT_EQ(map->FashionLeagueMapItems.size(), static_cast<size_t>(CityMapPaths::kSlotCount));
  }
  const std::vector<FashionLeagueData>& Leagues() const { return FashionLeagueManager::Instance->Store()->GetList(); }
  FashionLeagueMapItem& Slot(size_t i) const { return *map->FashionLeagueMapItems[i].Get(); }
  // The number of holds on a city's address; it has to be back at 0 once the map is closed.
  static int Count(const char* city) { return engine::AddressLoader::RefCount(city); }

  // Found by Boot and null before it; the scene owns the map, so the fixture does not delete it.
  FashionWeekMapManager* map = nullptr;
};

TEST_F(CityMapSceneTest, SlotStatesFollowTheCurrentLeague) {
  Boot();
  engine::Localization::SetCurrentLanguage("English");
  // 2 is the index of the current league: slots 0 and 1 lie behind it, 3 to 5 are ahead and
  // locked, 6 and 7 have no league.
  map->ShowMap(Leagues(), 2);
  hw.Step(3);  // the loads come back a frame later; the labels fit one frame after that
  const struct {
    Look look;
    bool mark;
  } expected[] = {{Look::Own, false},    {Look::Own, false},    {Look::Own, true},      {Look::Locked, false},
                  {Look::Locked, false}, {Look::Locked, false}, {Look::NoCity, false}, {Look::NoCity, false}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    EXPECT_EQ(LookOf(Slot(i)), expected[i].look);
    EXPECT_EQ(Slot(i).LocationMark->ActiveSelf(), expected[i].mark);
    EXPECT_EQ(Slot(i).StandardLabel->ActiveSelf(), expected[i].look != Look::NoCity);
    // A slot's canvas has the map's camera while its city stands there, and none otherwise.
    EXPECT_EQ(Slot(i).Canvas->WorldCamera(), expected[i].look != Look::NoCity ? map->FashionWeekCamera.Get() : nullptr);
  }
  EXPECT_EQ(Slot(2).CityName->text(), "LONDON LEAGUE");
  auto* plate = dynamic_cast<engine::RectTransform*>(Slot(2).CityName->transform()->Parent());
  ASSERT_NE(plate, nullptr);
  // The plate is the label's parent and is sized from the text, 60 wider than its preferred width,
  // so the width is right only after the label has been laid out.
  EXPECT_NEAR(plate->SizeDelta().x, Slot(2).CityName->PreferredWidth() + 60, 0.5f) << "the plate fits the name";
  EXPECT_EQ(Slot(2).City()->Parent(), Slot(2).transform()) << "the city stands in its slot";
  EXPECT_EQ(Count("Cities/Paris"), 1);

  map->HideMap();
  hw.Step();
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(Slot(i).City(), nullptr);
    EXPECT_FALSE(Slot(i).StandardLabel->ActiveSelf());
    EXPECT_FALSE(Slot(i).LocationMark->ActiveSelf());
  }
  // Goes through the full list of cities, so a hold on a city outside the six leagues would show
  // as well.
  for (const char* city : CityMapPaths::kCities) EXPECT_EQ(Count(city), 0) << city << " released on close";
}

TEST_F(CityMapSceneTest, ACityLoadedAfterTheMapClosedIsReleasedNotPlaced) {
  Boot({"paris", "milan", "london"});
  engine::AddressLoader::SetLatency(-1);  // the loads end when the test says
  map->ShowMap(Leagues(), 0);
  map->HideMap();
  // The closed map's loads can still be completed, so their late results do arrive and the map has
  // to give them back itself.
  for (const char* city : {"Cities/Paris", "Cities/Milan", "Cities/London"}) EXPECT_TRUE(engine::AddressLoader::Complete(city));
  hw.Step(2);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Slot(i).City(), nullptr) << "slot " << i;
    EXPECT_FALSE(Slot(i).StandardLabel->ActiveSelf());
  }
  EXPECT_EQ(Count("Cities/Paris"), 0);
  // The address helper must have dropped its entry too, not just the loader its count.
  EXPECT_EQ(AssetAddressUtility::IsItemInList(Leagues()[0].CityTemplate), nullptr);

  // Opened, closed and opened again before the loads end: one city per slot, one count each.
  map->ShowMap(Leagues(), 0);
  map->HideMap();
  map->ShowMap(Leagues(), 0);
  // Whatever the first opening left pending must not place a second city next to the one from the
  // reopened map.
  for (const char* city : {"Cities/Paris", "Cities/Milan", "Cities/London"}) engine::AddressLoader::Complete(city);
  hw.Step(2);
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_NE(Slot(i).City(), nullptr) << "slot " << i;
    int cities = 0;  // the slot holds its mark, its label and its cities
    for (auto* child : Slot(i).transform()->Children())
      cities += child->gameObject()->Name() != "LocationMark" && child->gameObject()->Name() != "LabelCanvas";
    // City() returns one pointer and would not reveal a duplicate, so the slot's children are
    // counted, leaving out the mark and the label by name.
    EXPECT_EQ(cities, 1) << "slot " << i;
  }
  EXPECT_EQ(Count("Cities/Paris"), 1);
  map->HideMap();
  hw.Step();
  EXPECT_EQ(Count("Cities/Paris"), 0);
}

TEST_F(CityMapSceneTest, AFailedLoadIsLoggedAndLeavesTheOtherSlots) {
  Boot({"paris", "milan", "london"});
  engine::AddressLoader::SetLatency(-1);
  // The current league is the one whose load fails, which shows that the mark depends on the city
  // being there and not on the index alone.
  map->ShowMap(Leagues(), 1);
  engine::AddressLoader::Complete("Cities/Paris");
  engine::AddressLoader::Fail("Cities/Milan", "broken file");
  engine::AddressLoader::Complete("Cities/London");
  hw.Step(2);
  hw.ExpectLog(engine::LogLevel::Error, "[Initialize FashionWeek] City could not be loaded: Cities/Milan");
  EXPECT_EQ(LookOf(Slot(0)), Look::Own);
  EXPECT_EQ(LookOf(Slot(1)), Look::NoCity);
  EXPECT_FALSE(Slot(1).LocationMark->ActiveSelf()) << "no city, no mark";
  EXPECT_EQ(LookOf(Slot(2)), Look::Locked);
}

TEST_F(CityMapSceneTest, TheConsoleOpensTheMapAndItsExitButtonClosesIt) {
  Boot();
  RegisterConsoleActions::Instance->Init();
  // Checked before the map opens, so that the false found later is known to come from the opening.
  ASSERT_TRUE(LevelStarter::IsCheckingInput()) << "the level waits for its tap";
  TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>();
  // Set on purpose before opening: the map must turn the fog off and, on closing, restore what it
  // found.
  engine::RenderSettings::SetFog(true);  // as a runway environment leaves it
  ASSERT_TRUE(engine::DebugConsole::Invoke("Open City Map"));
  hw.Step(3);
  EXPECT_TRUE(map->IsMapOpen());
  EXPECT_TRUE(map->IsShown());
  EXPECT_TRUE(map->FashionWeekCamera->gameObject()->ActiveInHierarchy());
  EXPECT_TRUE(map->Environment->ActiveInHierarchy());
  EXPECT_FALSE(IntroManager::Instance->IsShown());
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FALSE(LevelStarter::IsCheckingInput()) << "taps on the map do not start the level";
  EXPECT_NE(Slot(0).City(), nullptr) << "the current league's city, from the league's own list";
  EXPECT_TRUE(Slot(0).LocationMark->ActiveSelf());
  EXPECT_FALSE(map->ExitButtonBackground->ActiveSelf()) << "the exit waits a second";
  EXPECT_FALSE(engine::RenderSettings::Fog()) << "no runway haze over the map";

  // A drag down the map carries the camera forward, to the later cities.
  engine::Transform* carrier = map->FashionWeekScroll->TargetObject.Get();
  // Taken before the drag, since the check is on how far the carrier moves and not on where it
  // stands. Screen y grows upwards, so going from 1400 to 700 is a downward drag.
  const float before = carrier->Position().z;
  hw.Drag({540, 1400}, {540, 700}, 10);
  EXPECT_GT(carrier->Position().z, before + 5);
  EXPECT_FALSE(GameManager::Instance->IsLevelStarted()) << "the drag did not start the level";

  // Takes the time since opening past the second for which the exit stays hidden.
  hw.StepSeconds(1.0f);
  ASSERT_TRUE(map->ExitButtonBackground->ActiveSelf());
  map->ExitButton->onClick.Raise();
  hw.StepSeconds(0.5f);
  EXPECT_FALSE(map->IsMapOpen());
  EXPECT_FALSE(map->IsShown());
  EXPECT_FALSE(map->FashionWeekCamera->gameObject()->ActiveInHierarchy());
  EXPECT_FALSE(map->Environment->ActiveInHierarchy());
  EXPECT_FALSE(map->ExitButtonBackground->ActiveSelf());
  EXPECT_TRUE(IntroManager::Instance->IsShown());
  EXPECT_TRUE(bar->IsShown());
  EXPECT_TRUE(LevelStarter::IsCheckingInput());
  EXPECT_TRUE(engine::RenderSettings::Fog()) << "the runway's fog is back";
  EXPECT_EQ(Slot(0).City(), nullptr);
  EXPECT_EQ(Count("Cities/Paris"), 0);
  // A listener left behind would still be there at the next opening, and one press would then run
  // more than one.
  EXPECT_EQ(map->ExitButton->onClick.Count(), 0u) << "the exit's listener goes with the map";
}

// The map scene as it ships: what the scroll and the slots divide by and draw with.
TEST(CityMapContent, TheMapSceneAndEveryLeaguesCityAreThere) {
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step();
  auto* map = UiLocator::GetUi<FashionWeekMapManager>();
  ASSERT_NE(map, nullptr);
  FashionWeekScroll* scroll = map->FashionWeekScroll.Get();
  ASSERT_NE(scroll, nullptr);
  // A zero here would break the division in the scroll, and the range between the two ends must be
  // positive for the same reason.
  EXPECT_GT(scroll->ScrollSensitivity, 0);
  EXPECT_GT(scroll->TopPoint->Position().z, scroll->BottomPoint->Position().z);
  // The spacing the scroll works with must match the one the slots are laid out by, or its ends
  // would not line up with the cities.
  EXPECT_FLOAT_EQ(scroll->CameraDistance(), CityMapPaths::kSlotSpacing);
  EXPECT_EQ(scroll->TargetObject->Position().x, scroll->TopPoint->Position().x) << "the ends lie on the carrier's line";
  for (auto& ref : map->FashionLeagueMapItems) {
    FashionLeagueMapItem* item = ref.Get();
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->LockedMaterial.Get(), nullptr);
    EXPECT_TRUE(item->LocationMark && item->StandardLabel && item->Canvas && item->CityName);
  }
  const auto* assets = engine::Resources::Load<FashionLeagueAssetList>("FashionLeague/FashionLeagueAssetList");
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(assets->List.size(), static_cast<size_t>(CityMapPaths::kSlotCount));
  for (const auto& asset : assets->List) {
    // An address has to pass two checks: it is one of the cities the code knows, and a template
    // can really be loaded from it.
    const std::string address = asset.Get()->CityTemplate.Address();
    bool known = false;
    for (const char* city : CityMapPaths::kCities) known = known || address == city;
    EXPECT_TRUE(known) << address;
    EXPECT_NE(engine::Resources::Load<engine::Template>(address), nullptr) << address;
    EXPECT_NE(asset.Get()->Photo.Get(), nullptr) << asset.Get()->Id;
  }
  EXPECT_EQ(engine::AddressLoader::CheckCatalogue(), 0);
}

// A bare scroll over `items` slots 30 apart, with the pointer driven through the input.
class ScrollTest : public ::testing::Test {
 protected:
  FashionWeekScroll* Make(int items = 8) {
    hw.world().BeginBuild();
    engine::GameObject* root = engine::GameObject::Create("Map");
    scroll = root->AddComponent<FashionWeekScroll>();
    for (int i = 0; i < items; ++i) engine::GameObject::Create("Slot", root->transform())->AddComponent<FashionLeagueMapItem>();
    engine::GameObject* top = engine::GameObject::Create("Top", root->transform());
    // Eight slots have seven gaps, which puts the top at 210; the first slot is at 0.
    top->transform()->SetPosition({0, 0, 30.0f * static_cast<float>(items - 1)});
    scroll->TopPoint = top->transform();
    scroll->BottomPoint = engine::GameObject::Create("Bottom", root->transform())->transform();
    scroll->TargetObject = engine::GameObject::Create("Carrier", root->transform())->transform();
    // 48 / 1920 = 0.025, so a drag of 120 px is worth 3 units. The drag tests below count on this
    // factor.
    scroll->ScrollSensitivity = 48;  // one pixel of a 1920 screen moves 0.025
    hw.world().EndBuild();
    return scroll;
  }
  float Z() const { return scroll->TargetObject->Position().z; }
  float Bottom() const { return scroll->BottomPoint->Position().z; }
  float Top() const { return scroll->TopPoint->Position().z; }
  // count is the number of cities that can be reached, and value is a share of the range: 0 at the
  // bottom end, 1 at the top. The steps take the scroll to its live state before a test sends a
  // pointer.
  void Start(int count, float value) {
    scroll->StartScroll(count, value);
    hw.Step(4);  // live after 0.05 s
    ASSERT_TRUE(scroll->IsStarted);
  }

  engine::test::HeadlessWorld hw;
  FashionWeekScroll* scroll = nullptr;
};

TEST(FashionWeekScrollElastic, OvershootIsKeptToOneThenGrowsAsTwoThirdsPower) {
  // An overshoot up to 1 is kept as it is, and a larger one is raised to the power 2/3. So -8 is
  // drawn at -4, and 18, which is 8 beyond the end, at 10 + 4 = 14. Both rules give 1 at an
  // overshoot of 1, so the position does not jump there.
  const struct {
    float value, expected;
  } cases[] = {
      {5, 5},  {0, 0}, {10, 10},                                        // inside and on the ends
      {-0.5f, -0.5f}, {-1, -1}, {-2, -std::pow(2.0f, 2.0f / 3)}, {-8, -4},  // below 0
      {10.5f, 10.5f}, {11, 11}, {12, 10 + std::pow(2.0f, 2.0f / 3)}, {18, 14},  // above 10
  };
  for (const auto& c : cases)
    EXPECT_NEAR(FashionWeekScroll::GetElasticValues(c.value, 0, 10), c.expected, 1e-4f) << c.value;
  // Continuous where the overshoot passes 1.
  EXPECT_NEAR(FashionWeekScroll::GetElasticValues(-1.001f, 0, 10), -1.0f, 1e-2f);
  // With the last argument true the ends are hard and each axis is clamped by itself: 3 stays, -2
  // becomes 0 and 14 becomes 10.
  const Vector3 hard = FashionWeekScroll::VectorClamp({3, -2, 14}, {0, 0, 0}, {10, 10, 10}, true);
  EXPECT_EQ(hard, Vector3(3, 0, 10));
}

TEST_F(ScrollTest, EndsArePulledInOnceByTheScreensOffset) {
  // 1080 / 1920 = 0.5625 gives an offset of 1.75, and 1536 / 2048 = 0.75 gives 3. Four cities
  // reach 3 * 30 = 90, so the top is 88.25 or 87. One city reaches 0, and pulling that in would
  // put the top below the bottom, so it is held 0.001 above it.
  const struct {
    int width, height, count;
    float bottom, top;
  } cases[] = {
      {1080, 1920, 4, 1.75f, 88.25f},  // a phone
      {1536, 2048, 4, 3, 87},          // wider than 0.6: a tablet
      {1080, 1920, 1, 1.75f, 1.751f},  // one city: the range stays upward
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " count " + std::to_string(c.count));
    engine::Screen::SetSize(c.width, c.height);
    // A new scroll for each case, because the ends are adjusted at the first opening and then
    // kept.
    Make();
    scroll->StartScroll(c.count, 0);
    EXPECT_NEAR(Bottom(), c.bottom, 1e-4f);
    EXPECT_NEAR(Top(), c.top, 1e-4f);
    EXPECT_NEAR(Z(), c.bottom, 1e-4f) << "placed at the start value";
    // Eight cities are asked for, yet the top stays where the first opening put it. Pulling the
    // ends in again would shrink the range with each opening.
    scroll->StartScroll(8, 0);
    EXPECT_NEAR(Top(), c.top, 1e-4f) << "a later opening reuses the ends";
  }
}

TEST_F(ScrollTest, ADragPastTheEndStretchesThenSnapsBackInAQuarterSecond) {
  Make();
  Start(8, 0);
  // 120 px upwards from the bottom end: 3 beyond it, drawn 3^(2/3) beyond.
  engine::Input::InjectPointer(engine::PointerType::Down, {540, 900});
  // Down and Move get a frame of their own, so the move is measured from a press that was already
  // handled.
  hw.Step();
  engine::Input::InjectPointer(engine::PointerType::Move, {540, 1020});
  hw.Step();
  // 120 px are 3 units below the bottom end; being more than 1, they are drawn as 3^(2/3), about
  // 2.08.
  EXPECT_NEAR(Z(), Bottom() - std::pow(3.0f, 2.0f / 3), 1e-3f);
  engine::Input::InjectPointer(engine::PointerType::Up, {540, 1020});
  hw.Step();
  EXPECT_EQ(scroll->ActiveSpeed(), 0) << "no glide after a snap";
  EXPECT_LT(Z(), Bottom());
  hw.StepSeconds(0.1f);
  // After 0.1 s of the 0.25 s an OutCubic ease has covered 1 - 0.6^3 = 0.784 of the way, about 1.6
  // of the 2.08 units.
  EXPECT_GT(Z(), Bottom() - std::pow(3.0f, 2.0f / 3) + 0.5f) << "OutCubic: most of the way early";
  EXPECT_LT(Z(), Bottom());
  // Brings the time since release to more than 0.25 s, so the snap must have ended exactly on the
  // bottom end.
  hw.StepSeconds(0.2f);
  EXPECT_NEAR(Z(), Bottom(), 1e-4f);
}

TEST_F(ScrollTest, AFlingGlidesSlowingBy091AndSettles) {
  Make();
  // Starting at a fifth of the range leaves room ahead, so the glide ends by slowing down and not
  // at the top.
  Start(8, 0.2f);
  hw.Drag({540, 1200}, {540, 900}, 10);  // 30 px a frame down: forward
  std::vector<float> speeds{scroll->ActiveSpeed()};
  ASSERT_GT(speeds[0], 0.001f);
  // The limit of 200 frames keeps a glide that does not stop from hanging the test.
  while (scroll->ActiveSpeed() != 0 && speeds.size() < 200) {
    hw.Step();
    speeds.push_back(scroll->ActiveSpeed());
  }
  ASSERT_GE(speeds.size(), 3u);
  // The last entry is the 0 that ended the loop, so it is left out of the ratios.
  for (size_t i = 1; i + 1 < speeds.size(); ++i) EXPECT_NEAR(speeds[i] / speeds[i - 1], 0.91f, 1e-4f) << i;
  // The glide stops once its speed falls below 0.001. The last speed above zero can therefore be
  // at most 0.001 / 0.91, about 0.0011, as one more slowdown has to take it under the limit.
  EXPECT_LT(speeds[speeds.size() - 2], 0.001f / 0.91f + 1e-6f);
  // Turns the share where the glide stopped into a z position, so the carrier can be compared with
  // it after the wait.
  const float rest = Bottom() + (Top() - Bottom()) * scroll->ActiveValue();
  hw.StepSeconds(0.3f);
  EXPECT_NEAR(Z(), rest, 1e-3f) << "settled where the glide stopped";
}

TEST_F(ScrollTest, AFlingPastTheTopSlowsFasterAndComesBack) {
  Make();
  // 0.95 leaves about 10 units to the top. The drag of 200 px uses up about 5 of them, so the
  // carrier passes the end by gliding and not under the finger.
  Start(8, 0.95f);
  hw.Drag({540, 1400}, {540, 1200}, 5);  // 40 px a frame, let go short of the end
  std::vector<std::pair<float, float>> frames;  // value and speed
  while (scroll->ActiveSpeed() != 0 && frames.size() < 300) {
    frames.emplace_back(scroll->ActiveValue(), scroll->ActiveSpeed());
    hw.Step();
  }
  int outside = 0;
  for (size_t i = 1; i < frames.size(); ++i) {
    // Both frames must lie beyond the end, because the step that crosses it does not yet follow
    // the outside rules.
    if (frames[i - 1].first <= 1 || frames[i].first <= 1) continue;
    ++outside;
    // Outside the range a second factor of 0.85 joins the usual 0.91, so the speed drops to about
    // 0.77 of itself with each frame.
    EXPECT_NEAR(frames[i].second / frames[i - 1].second, 0.91f * 0.85f, 1e-4f);
    // The value advances by a quarter of the speed held before the step.
    EXPECT_NEAR(frames[i].first - frames[i - 1].first, frames[i - 1].second * 0.25f, 1e-5f);
  }
  // Without this the loop above could pass having compared nothing.
  EXPECT_GT(outside, 2) << "the glide went past the end";
  // The glide stops while still beyond the end; the way back starts from there and is done after
  // the wait below.
  EXPECT_GT(Z(), Top());
  hw.StepSeconds(0.3f);
  EXPECT_NEAR(Z(), Top(), 1e-3f) << "settled on the end";
}

// The fixture's remote helpers, for a window test.
struct LeagueRemote : LeagueTest {
  using LeagueTest::Definitions;
  using LeagueTest::StoreRemote;
  using LeagueTest::Versioned;
};

class CityMapScreenshot : public engine::test::XvfbWindowTest {
 protected:
  // RemoteConfig is a shared singleton, and this fixture does not derive from LeagueTest, so it
  // clears the stored league data itself.
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
};

TEST_F(CityMapScreenshot, TheMapInEnglishAndChinese) {
  // Stored before the world is built, as in Boot, so the league is already on when the game
  // starts.
  LeagueRemote::StoreRemote({{LeagueRemote::Versioned("fashion_league_data"), LeagueRemote::Definitions(4000, 600, kSixLeagues)}});
  VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 29);
  BuildGameWorld(hw.world());
  hw.Step();
  auto* map = UiLocator::GetUi<FashionWeekMapManager>();
  ASSERT_NE(map, nullptr);
  for (const char* language : {"English", "Chinese"}) {
    // Set before ShowMap, so the city names are filled in and their plates sized in this language.
    engine::Localization::SetCurrentLanguage(language);
    map->ShowMap(FashionLeagueManager::Instance->Store()->GetList(), 2);
    hw.StepSeconds(1.2f);
    // On to the current league: two slow drags down the screen, then the glide settles.
    for (int i = 0; i < 2; ++i) hw.Drag({540, 1700}, {540, 500}, 60);
    hw.StepSeconds(1.5f);
    engine::test::Capture shot =
        engine::test::CaptureView(*window, hw.world(), std::string("city-map-") + (language[0] == 'E' ? "en" : "zh"));
    // Stops at an empty capture, whose pixel counts would say nothing about the map.
    ASSERT_GT(shot.w, 0);
    // Pixels are sorted by how their channels differ, which leaves room for shading. (90, 150, 80)
    // counts as ground, (140, 130, 160) as a locked city and (230, 60, 140) as pin or plate.
    int ground = 0, locked = 0, pin = 0;
    for (const engine::Color32& c : shot.pixels) {
      ground += c.g > c.r + 20 && c.g > c.b + 30;                                   // the map's green land
      locked += c.b > c.r + 8 && c.b > c.g + 8 && c.r > 90 && c.r < 215 && c.g < c.r;  // grey-lilac cities ahead
      pin += c.r > 200 && c.g < 130 && c.b > 100;                                    // the pin and the name plates
    }
    // The limits are shares of the picture, so they hold for any window size: a fifth for the
    // ground, 2 percent for the locked cities and half a percent for the pin and plates.
    const int all = shot.w * shot.h;
    EXPECT_GT(ground, all / 5) << language << ": the map's view covers the game";
    EXPECT_GT(locked, all / 50) << language << ": the leagues ahead are drawn locked";
    EXPECT_GT(pin, all / 200) << language;
    // Closed before the next language, so the second picture comes from a fresh opening and not
    // from a map already on screen.
    map->HideMap();
    hw.StepSeconds(0.5f);
  }
}

}  // namespace
}  // namespace pruxa::test
