/*
 * Checks asset loading by address: reference counts, completion timing, failures and releases.
 * LoadAsync counts a reference at once and returns a pending operation; results and callbacks
 * arrive later, when the world steps and finished loads are drained. Most loader tests run on a
 * fake whose latency is counted in frames or, when negative, waits for an explicit Complete or
 * Fail; the last one uses the real worker thread. Operations for one address share the loaded
 * object, and copies of an operation share its state, so releasing one copy invalidates the
 * others.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AddressLoader.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/storage/JsonUtility.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using engine::test::HeadlessWorld;
using engine::test::TempFolder;
namespace fs = std::filesystem;

namespace {

class CityPreset : public DataAsset {
  ENGINE_TYPE(CityPreset)
  int seed = 0;
  AssetRef<TextAsset> sign;
};
// Names the fields that are read and written; the reference is stored as its bare address.
ENGINE_JSON(CityPreset, seed, sign)

using TextOp = AsyncOp<TextAsset>;

// A fresh assets folder per test with an address list; the seam puts the loader on its fake.
class AddressLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(root_.string());
    Resources::RegisterDataType<CityPreset>();
    // This template is built by code, so its address leads to a builder and needs no file.
    Resources::RegisterTemplate("Rooms/Attic", [](GameObject& root) { root.SetName("attic"); });
    // Two entries cannot load: gone has no file behind it and odd names an unknown type.
    Write("addresses.json", R"({
      "sign": {"path": "Text/Sign", "type": "TextAsset"},
      "poster": {"path": "Text/Poster", "type": "TextAsset"},
      "gone": {"path": "Text/Gone", "type": "TextAsset"},
      "city": {"path": "Cities/Paris", "type": "CityPreset"},
      "attic": {"path": "Rooms/Attic", "type": "Template"},
      "odd": {"path": "Text/Sign", "type": "Hologram"}
    })");
    Write("Text/Sign.txt", "open");
    Write("Text/Poster.txt", "sale");
    Write("Cities/Paris.json", R"({"seed": 7, "sign": "sign"})");
  }
  void Write(const std::string& rel, const std::string& text) {
    fs::path p = root_ / rel;
    // Paths use subfolders, so the parent must exist before the stream opens. The temporary stream
    // closes at the end of its statement, so the file is complete before a load reads it.
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }

  HeadlessWorld hw;
  // Declared before root_, which takes its path from this folder; members are initialized in
  // declaration order.
  TempFolder folder_{"pruxa-address"};
  fs::path root_ = folder_.Path();
};

TEST_F(AddressLoaderTest, ConcurrentLoadsShareOneObjectAndTheLastReleaseUnloadsIt) {
  AssetRef<TextAsset> sign("sign");
  TextOp a = AddressLoader::LoadAsync(sign);
  TextOp b = AddressLoader::LoadAsync(sign);
  // References are counted at the request, before the load has completed.
  EXPECT_EQ(AddressLoader::RefCount("sign"), 2);
  EXPECT_EQ(a.Status(), AsyncStatus::Pending);
  hw.Step();
  ASSERT_TRUE(a.IsDone() && b.IsDone());
  ASSERT_NE(a.Result(), nullptr);
  EXPECT_EQ(a.Result(), b.Result());
  EXPECT_EQ(a.Result()->Text(), "open");
  EXPECT_EQ(a.Result()->Name(), "Sign");
  // Watches the object without keeping it loaded, so it turns false once the last reference is
  // released.
  Ref<TextAsset> held(a.Result());

  AddressLoader::Release(a);
  EXPECT_FALSE(a.IsValid());
  EXPECT_EQ(a.Result(), nullptr);
  EXPECT_EQ(AddressLoader::RefCount("sign"), 1);
  EXPECT_TRUE(held);
  TextOp copy = b;  // copies share the operation
  // Releasing through a copy ends b too, and as the last reference it unloads the text.
  AddressLoader::Release(copy);
  EXPECT_FALSE(b.IsValid());
  EXPECT_EQ(AddressLoader::RefCount("sign"), 0);
  EXPECT_FALSE(held);

  // A second release is refused with a warning, and the count stays at 0 instead of going below.
  AddressLoader::Release(b);
  hw.ExpectLog(LogLevel::Warning, "Release of an asset load that is not valid: sign");
  EXPECT_EQ(AddressLoader::RefCount("sign"), 0);
  TextOp none;
  AddressLoader::Release(none);  // a none operation is refused the same way
  EXPECT_EQ(none.Status(), AsyncStatus::None);

  Write("Text/Sign.txt", "closed");  // unloaded: the next load reads the file again
  TextOp again = AddressLoader::LoadAsync(sign);
  hw.Step();
  ASSERT_NE(again.Result(), nullptr);
  EXPECT_EQ(again.Result()->Text(), "closed");
}

TEST_F(AddressLoaderTest, NeverSynchronousEvenWhenLoadedOrRequestedInsideACompletion) {
  AssetRef<TextAsset> sign("sign");
  TextOp first = AddressLoader::LoadAsync(sign);
  TextOp inner;
  std::vector<std::string> order;
  first.OnCompleted([&](TextOp& op) {
    order.push_back("first " + op.Result()->Text());
    inner = AddressLoader::LoadAsync(sign);
    inner.OnCompleted([&](TextOp&) { order.push_back("inner"); });
  });
  hw.Step();
  EXPECT_EQ(order, std::vector<std::string>{"first open"});
  EXPECT_FALSE(inner.IsDone());  // asked for during a drain: the next drain

  // The text is already in memory, yet this load still completes only in the next drain.
  TextOp loaded = AddressLoader::LoadAsync(sign);
  bool called = false;
  loaded.OnCompleted([&](TextOp&) { called = true; });
  EXPECT_FALSE(loaded.IsDone());
  EXPECT_FALSE(called);
  // Held by first, inner and loaded.
  EXPECT_EQ(AddressLoader::RefCount("sign"), 3);
  hw.Step();
  EXPECT_TRUE(called);
  EXPECT_EQ(loaded.Result(), first.Result());
  EXPECT_EQ(order, (std::vector<std::string>{"first open", "inner"}));
}

TEST_F(AddressLoaderTest, FailuresHoldNoReferenceAndLateSubscribersHearAtOnce) {
  struct Case {
    const char* name;
    std::string address;
    bool fakeFail;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"injected", "poster", true, "disk on fire"},
      {"unknown address", "nope", false, "Invalid address: nope"},
      {"empty reference", "", false, "Invalid address: "},
      {"missing file", "gone", false, "Asset not found for address gone: Text/Gone"},
      {"unknown type", "odd", false, "Unknown asset type \"Hologram\" for address odd"},
  };
  // Nothing finishes by itself, so each case decides between a forced failure and a normal
  // completion.
  AddressLoader::SetLatency(-1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextOp op = AddressLoader::LoadAsync(c.address.empty() ? AssetRef<TextAsset>() : AssetRef<TextAsset>(c.address));
    std::vector<AsyncStatus> heard;
    op.OnCompleted([&](TextOp& o) { heard.push_back(o.Status()); });
    if (c.fakeFail)
      EXPECT_TRUE(AddressLoader::Fail(c.address, c.error));
    else
      AddressLoader::Complete(c.address);
    // Even a forced failure is only queued; it is reported in the next step.
    EXPECT_FALSE(op.IsDone());
    hw.Step();
    EXPECT_EQ(op.Status(), AsyncStatus::Failed);
    EXPECT_EQ(op.Result(), nullptr);
    EXPECT_EQ(op.Error(), c.error);
    EXPECT_EQ(AddressLoader::RefCount(c.address), 0);
    EXPECT_EQ(heard, std::vector<AsyncStatus>{AsyncStatus::Failed});
    // Subscribing after the end calls the handler at once, without a step, which gives the second
    // entry.
    op.OnCompleted([&](TextOp& o) { heard.push_back(o.Status()); });
    EXPECT_EQ(heard, (std::vector<AsyncStatus>{AsyncStatus::Failed, AsyncStatus::Failed}));
    AddressLoader::Release(op);  // invalidates, takes nothing from anyone
    EXPECT_FALSE(op.IsValid());
  }
  EXPECT_EQ(hw.log().Count(LogLevel::Warning, "Release of an asset load"), 0);
}

TEST_F(AddressLoaderTest, AFailedLoadsReleaseLeavesALaterLoadOfTheSameAddressLoaded) {
  AssetRef<TextAsset> gone("gone");
  TextOp failed = AddressLoader::LoadAsync(gone);
  hw.Step();
  ASSERT_EQ(failed.Status(), AsyncStatus::Failed);
  Write("Text/Gone.txt", "back");
  TextOp ok = AddressLoader::LoadAsync(gone);
  hw.Step();
  ASSERT_NE(ok.Result(), nullptr);
  // The failed load held no reference, so releasing it must not lower the count that ok holds. The
  // count stays at 1 and the text stays loaded.
  AddressLoader::Release(failed);
  EXPECT_EQ(AddressLoader::RefCount("gone"), 1);
  EXPECT_EQ(ok.Result()->Text(), "back");
}

TEST_F(AddressLoaderTest, OutOfOrderCompletionsRunInCompletionOrderWithTheirOwnResults) {
  AddressLoader::SetLatency(-1);
  TextOp sign = AddressLoader::LoadAsync(AssetRef<TextAsset>("sign"));
  TextOp poster = AddressLoader::LoadAsync(AssetRef<TextAsset>("poster"));
  std::vector<std::string> heard;
  sign.OnCompleted([&](TextOp& op) { heard.push_back("sign " + op.Result()->Text()); });
  poster.OnCompleted([&](TextOp& op) {
    heard.push_back("poster " + op.Result()->Text());
    // Thrown after the entry is recorded, so the list still shows that both handlers ran.
    throw std::runtime_error("poster handler broke");
  });
  hw.Step(3);
  EXPECT_TRUE(heard.empty());  // a negative latency waits for the test
  // Completed in the opposite order of the requests, and the handlers follow the completions.
  EXPECT_TRUE(AddressLoader::Complete("poster"));
  EXPECT_TRUE(AddressLoader::Complete("sign"));
  hw.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"poster sale", "sign open"}));
  hw.ExpectLog(LogLevel::Error, "poster handler broke");  // logged; the other completion still ran
  EXPECT_FALSE(AddressLoader::Complete("sign"));  // nothing pending any more
}

TEST_F(AddressLoaderTest, ReleaseWhilePendingSilencesThatLoadAndTheLastOneAbandonsTheRead) {
  AddressLoader::SetLatency(-1);
  AssetRef<TextAsset> sign("sign");
  TextOp kept = AddressLoader::LoadAsync(sign);
  TextOp dropped = AddressLoader::LoadAsync(sign);
  int keptCalls = 0, droppedCalls = 0;
  kept.OnCompleted([&](TextOp&) { ++keptCalls; });
  dropped.OnCompleted([&](TextOp&) { ++droppedCalls; });
  // The other load keeps the read alive. The dropped one keeps its last status, Pending, and its
  // handler is not called.
  AddressLoader::Release(dropped);
  EXPECT_EQ(AddressLoader::RefCount("sign"), 1);
  AddressLoader::Complete("sign");
  hw.Step();
  EXPECT_EQ(keptCalls, 1);
  EXPECT_EQ(droppedCalls, 0);
  EXPECT_EQ(dropped.Status(), AsyncStatus::Pending);
  EXPECT_EQ(dropped.Result(), nullptr);
  ASSERT_NE(kept.Result(), nullptr);
  AddressLoader::Release(kept);

  // Every holder gone before the read ends: the read is dropped, a new load starts afresh.
  TextOp early = AddressLoader::LoadAsync(AssetRef<TextAsset>("poster"));
  // The fake read has ended but is not yet drained. Releasing in this gap takes the count from 1
  // to 0, and the drain then finds no holder left to serve.
  ASSERT_TRUE(AddressLoader::Complete("poster"));
  AddressLoader::Release(early);
  EXPECT_EQ(AddressLoader::RefCount("poster"), 0);
  hw.Step();
  EXPECT_EQ(AddressLoader::RefCount("poster"), 0);
  EXPECT_FALSE(AddressLoader::Complete("poster"));
  // A leftover completion from the abandoned read would finish this one early.
  TextOp fresh = AddressLoader::LoadAsync(AssetRef<TextAsset>("poster"));
  hw.Step();
  EXPECT_EQ(fresh.Status(), AsyncStatus::Pending);  // still waiting for its own Complete
  AddressLoader::Complete("poster");
  hw.Step();
  EXPECT_EQ(fresh.Status(), AsyncStatus::Succeeded);
}

TEST_F(AddressLoaderTest, LatencyCountsFramesAndAnEarlyCompleteWins) {
  AddressLoader::SetLatency(3);
  TextOp op = AddressLoader::LoadAsync(AssetRef<TextAsset>("sign"));
  hw.Step(2);
  EXPECT_FALSE(op.IsDone());
  hw.Step();
  EXPECT_TRUE(op.IsDone());

  TextOp other = AddressLoader::LoadAsync(AssetRef<TextAsset>("poster"));
  AddressLoader::Complete("poster");
  int calls = 0;
  other.OnCompleted([&](TextOp&) { ++calls; });
  hw.Step();
  EXPECT_TRUE(other.IsDone());
  // Runs past the frame where the latency of 3 would have ended.
  hw.Step(3);
  EXPECT_EQ(calls, 1);  // the countdown's own completion finds nothing left to do
}

TEST_F(AddressLoaderTest, DataAssetsTemplatesAndTypeMismatches) {
  AsyncOp<CityPreset> city = AddressLoader::LoadAsync(AssetRef<CityPreset>("city"));
  AsyncOp<Template> attic = AddressLoader::LoadAsync(AssetRef<Template>("attic"));
  // The address exists but holds a text, so asking for it as a CityPreset fails.
  AsyncOp<CityPreset> wrong = AddressLoader::LoadAsync(AssetRef<CityPreset>("sign"));
  hw.Step();
  ASSERT_NE(city.Result(), nullptr);
  EXPECT_EQ(city.Result()->seed, 7);
  EXPECT_EQ(city.Result()->sign.Address(), "sign");
  ASSERT_NE(attic.Result(), nullptr);
  GameObject* room = Instantiate(*attic.Result());
  EXPECT_EQ(room->Name(), "attic(Clone)");  // the registered builder ran
  EXPECT_EQ(wrong.Status(), AsyncStatus::Failed);
  EXPECT_EQ(wrong.Error(), "Address sign holds a TextAsset");
  // Neither the failed load nor the reference inside the loaded city counts: reading a reference
  // does not load its target.
  EXPECT_EQ(AddressLoader::RefCount("sign"), 0);
  AddressLoader::Release(attic);
  EXPECT_EQ(AddressLoader::RefCount("attic"), 0);
}

TEST_F(AddressLoaderTest, AMalformedAddressListIsAnErrorAndEveryAddressInvalid) {
  // Written before the first load. A list that cannot be parsed leaves its addresses unknown, so
  // the load fails just like one for an unlisted name.
  Write("addresses.json", R"({"sign": {"path": "Text/Sign", "type": "TextAsset"},)");
  TextOp op = AddressLoader::LoadAsync(AssetRef<TextAsset>("sign"));
  hw.Step();
  EXPECT_EQ(op.Error(), "Invalid address: sign");
  hw.ExpectLog(LogLevel::Error, "Malformed address list");
}

TEST(AssetRefTest, EqualityIsByIdentityNotAddress) {
  AssetRef<TextAsset> one("sign");
  AssetRef<TextAsset> copy = one;
  AssetRef<TextAsset> other("sign");
  // A copy keeps the identity, while a separate reference built from the same address is a
  // different key. Copies must also hash alike, as unordered containers need.
  EXPECT_TRUE(one == copy);
  EXPECT_FALSE(one == other);
  EXPECT_EQ(std::hash<AssetRef<TextAsset>>()(one), std::hash<AssetRef<TextAsset>>()(copy));
  EXPECT_TRUE(one.RuntimeKeyIsValid());
  EXPECT_FALSE(AssetRef<TextAsset>().RuntimeKeyIsValid());

  // Two records read from one text hold different references to the same address.
  auto a = JsonUtility::FromJson<CityPreset>(R"({"sign": "sign"})");
  auto b = JsonUtility::FromJson<CityPreset>(R"({"sign": "sign"})");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->sign.Address(), b->sign.Address());
  EXPECT_FALSE(a->sign == b->sign);
  EXPECT_NE(JsonUtility::ToJson(*a).find(R"("sign":"sign")"), std::string::npos);
}

class Waiter : public Component {
  ENGINE_TYPE(Waiter)
  std::vector<std::string> log;
  // Taken by value, so the suspended routine keeps its own handle to the load; a reference could
  // dangle while it waits.
  Routine AwaitSign(TextOp op) {
    log.push_back("asked");
    co_await Wait::For(op);
    log.push_back("resumed " + std::to_string(Time::FrameCount()) + " " + op.Result()->Text());
  }
};

TEST_F(AddressLoaderTest, ARoutineWaitsForTheLoad) {
  AddressLoader::SetLatency(2);
  auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
  TextOp op = AddressLoader::LoadAsync(AssetRef<TextAsset>("sign"));
  hw.Step();
  // One of the two latency frames has passed, so the load ends on the next frame, requested + 1,
  // and the routine must resume in that same frame. A resume one step later would show up as a
  // wrong number in the log.
  const int64_t requested = Time::FrameCount();
  w->StartRoutine(w->AwaitSign(op));
  hw.Step(2);
  ASSERT_EQ(w->log.size(), 2u);
  EXPECT_EQ(w->log[1], "resumed " + std::to_string(requested + 1) + " open");
}

// The real worker thread: bounded in frames and seconds, since the read runs on its own clock.
TEST_F(AddressLoaderTest, TheWorkerReadsFilesAndTheMainThreadCompletes) {
  // Replaces the fake: reads now happen on another thread, while results are still handed over in
  // a step.
  AddressLoader::UseWorker();
  TextOp sign = AddressLoader::LoadAsync(AssetRef<TextAsset>("sign"));
  AsyncOp<CityPreset> city = AddressLoader::LoadAsync(AssetRef<CityPreset>("city"));
  TextOp gone = AddressLoader::LoadAsync(AssetRef<TextAsset>("gone"));
  // Gives the worker time to read; even a finished read stays pending until the world steps.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(sign.IsDone());  // nothing completes outside a drain
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Stepping drains finished reads and the short sleep lets the worker run. The deadline ends the
  // loop if a read does not finish, and the assertions below then fail instead of the test
  // hanging.
  while (!(sign.IsDone() && city.IsDone() && gone.IsDone()) && std::chrono::steady_clock::now() < deadline) {
    hw.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(sign.Result(), nullptr);
  EXPECT_EQ(sign.Result()->Text(), "open");
  ASSERT_NE(city.Result(), nullptr);
  EXPECT_EQ(city.Result()->seed, 7);
  EXPECT_EQ(gone.Status(), AsyncStatus::Failed);
  EXPECT_EQ(gone.Error(), "Asset not found for address gone: Text/Gone");
  AddressLoader::Release(sign);
  EXPECT_EQ(AddressLoader::RefCount("sign"), 0);
}

}  // namespace
