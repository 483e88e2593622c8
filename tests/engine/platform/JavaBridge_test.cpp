/*
 * Plays both sides of the Java bridge without a virtual machine. Calls from the game are answered
 * by registered handlers or made to fail, and are recorded for inspection. Messages in the other
 * direction may be sent from any thread; they wait until the world steps and then reach their
 * handler on the main thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine::test {
namespace {

using JavaBridgeTest = PlatformTest;

TEST_F(JavaBridgeTest, CallsAreRecordedAnsweredOrFailed) {
  JavaBridge::Handle("sdk.Native", "getBuildNumber", [](const std::vector<JavaValue>&) { return JavaValue(std::string("42")); });
  JavaBridge::Handle("sdk.Controller", "sum", [](const std::vector<JavaValue>& a) {
    return JavaValue(std::get<int>(a.at(0)) + std::get<int>(a.at(1)));
  });
  JavaBridge::Fail("sdk.Missing", "anything", "ClassNotFoundException: sdk.Missing");

  EXPECT_EQ(std::get<std::string>(JavaBridge::CallStatic("sdk.Native", "getBuildNumber")), "42");
  // A method without a handler is no error: it yields an empty value, std::monostate, and is still
  // recorded.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(JavaBridge::CallStatic("sdk.Native", "unknown", {true})));
  JavaObject controller = JavaBridge::NewObject("sdk.Controller", {std::string("activity")});
  EXPECT_EQ(std::get<int>(JavaBridge::Call(controller, "sum", {2, 3})), 5);
  EXPECT_THROW(JavaBridge::CallStatic("sdk.Missing", "anything"), BridgeError);
  // A default object refers to nothing, so the call throws. It is also left out of the record,
  // which is why five calls are expected below and not six.
  EXPECT_THROW(JavaBridge::Call(JavaObject{}, "sum"), BridgeError);

  const auto& calls = JavaBridge::Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].method, "getBuildNumber");
  EXPECT_EQ(calls[1].args, std::vector<JavaValue>{true});
  // Constructing an object is recorded as a call to "<init>", and the id it returns links the
  // later call on that object to it.
  EXPECT_EQ(calls[2].method, "<init>");
  EXPECT_EQ(calls[3].object, controller.id);
  EXPECT_EQ(calls[4].cls, "sdk.Missing");  // a failed call is still recorded
}

TEST_F(JavaBridgeTest, MessagesFromAnyThreadArriveInOrderOnTheMainThread) {
  std::vector<std::string> got;
  std::vector<std::thread::id> on;
  JavaBridge::OnMessage("FailedRequest", [&](const std::string& p) {
    got.push_back(p);
    on.push_back(std::this_thread::get_id());
  });
  // Joining here means that the 50 messages have been sent before the checks, so an empty list
  // proves that they wait for a step.
  std::thread([] {
    for (int i = 0; i < 50; ++i) JavaBridge::SendToGame("FailedRequest", std::to_string(i));
  }).join();
  JavaBridge::SendToGame("Nobody", "x");
  EXPECT_TRUE(got.empty());
  hw->Step();
  ASSERT_EQ(got.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(got[i], std::to_string(i));
  for (auto id : on) EXPECT_EQ(id, std::this_thread::get_id());
  // A message without a receiver is dropped with a warning and does not disturb the others.
  hw->ExpectLog(LogLevel::Warning, "nothing receives \"Nobody\"");
}

}  // namespace
}  // namespace engine::test
