/*
 * Builds animator controllers from JSON text and from builders registered under an address, then
 * runs them to show that the data took effect. The behaviour type and the builders are registered
 * by global initializers, so their names are known before a test starts. Broken data comes back as
 * an error value from the text reader, while loading by address logs the problem and returns null.
 * The last test copies a whole object and checks what is shared and what is duplicated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;
using engine::test::Trace;
using engine::test::TraceBehaviour;

namespace {

class DataBehaviour : public TraceBehaviour {
 public:
  // Data names only a type, so the trace label is fixed here.
  DataBehaviour() : TraceBehaviour("Data") {}
};
// The constant exists so that its initializer runs the registration.
const bool kDataBehaviour = StateMachineBehaviour::RegisterType<DataBehaviour>("DataBehaviour");

// Walk overrides the first listed state as default. Event time and exitTime are fractions of the
// state, so 1 on the half-second Jump means 0.5 s.
const char* kController = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Height", "type": "Float", "default": 0.25}],
  "layers": [
    {"name": "Base", "default": "Walk",
     "states": [{"name": "Idle"}, {"name": "Walk", "behaviours": ["DataBehaviour"]},
                {"name": "Jump", "length": 0.5, "loop": false, "events": [{"time": 1, "function": "Land", "int": 2}]}],
     "transitions": [{"from": "AnyState", "to": "Jump", "conditions": [{"mode": "If", "parameter": "Jump"}]},
                     {"from": "Jump", "to": "Walk", "exitTime": 1}]},
    {"name": "Landing", "weight": 0, "states": [{"name": "Still"}]}
  ]
})";

TEST(AnimatorControllerData, BuildsFromJson) {
  HeadlessWorld hw;
  hw.SetFrameTime(0.25f);
  Trace().clear();
  auto c = AnimatorController::FromJsonText(kController, "character");
  ASSERT_TRUE(c) << c.error().message;
  auto* a = GameObject::Create("figure")->AddComponent<Animator>(*c);
  auto* sink = a->gameObject()->AddComponent<engine::test::EventSink>();
  EXPECT_FLOAT_EQ(a->GetFloat("Height"), 0.25f);
  EXPECT_EQ(a->GetLayerWeight(1), 0);
  hw.Step();
  EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Walk"));
  EXPECT_TRUE(a->GetCurrentStateInfo(1).IsName("Still"));
  a->SetTrigger("Jump");
  hw.Step(3);  // into Jump, then 0.5 s reaches its end
  EXPECT_EQ(sink->received, (std::vector<std::string>{"Land"}));
  hw.Step();
  EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("Walk"));
  // One entry as the default state and one on the way back from Jump.
  EXPECT_EQ(a->GetBehaviour<DataBehaviour>()->entries, 2);
}

TEST(AnimatorControllerData, RejectsBadData) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Each text is paired with a piece of the message it must produce; the last one has no layers
  // key at all.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {R"({"layers": [{"name": "B", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z"}]}]})",
       "No state \"Z\""},
      {R"({"layers": [{"name": "B", "states": [{"name": "A", "behaviours": ["Unknown"]}]}]})",
       "Unknown behaviour type"},
      {R"({"parameters": [{"name": "p", "type": "Vector"}], "layers": []})", "Unknown parameter type"},
      {R"({"parameters": []})", "is invalid"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    auto c = AnimatorController::FromJsonText(k.text, "bad");
    ASSERT_FALSE(c);
    EXPECT_NE(c.error().message.find(k.error), std::string::npos) << c.error().message;
  }
}

const bool kRegistered = AnimatorController::Register("anim/test_door", [](AnimatorController& c) {
  int l = c.AddLayer("Base");
  c.AddState(l, "Closed");
  c.AddState(l, "OpenGate");
});

const bool kFromData = AnimatorController::Register(
    "anim/test_character", [](AnimatorController& c) { c.ReadJson(nlohmann::json::parse(kController)); });
// Parses as JSON but has a negative length, so the failure comes while the controller is being
// filled.
const bool kBroken = AnimatorController::Register("anim/test_broken", [](AnimatorController& c) {
  c.ReadJson(nlohmann::json::parse(R"({"layers": [{"name": "B", "states": [{"name": "A", "length": -1}]}]})"));
});

TEST(AnimatorControllerData, RegisteredBuildersAreBuiltOnceAndShared) {
  HeadlessWorld hw;
  auto first = AnimatorController::Load("anim/test_door");
  ASSERT_TRUE(first);
  // The second load returns the same object, since the builder ran once and its result is kept.
  EXPECT_EQ(AnimatorController::Load("anim/test_door"), first);
  EXPECT_EQ(first->Name(), "anim/test_door");
  EXPECT_EQ(AnimatorController::Load("anim/none"), nullptr);
  hw.ExpectLog(LogLevel::Warning, "\"anim/none\"");
  EXPECT_EQ(AnimatorController::Load("anim/test_character")->Layers().size(), 2u);
  EXPECT_EQ(AnimatorController::Load("anim/test_broken"), nullptr);
  hw.ExpectLog(LogLevel::Error, "needs a length > 0");
  auto* a = GameObject::Create("gate")->AddComponent<Animator>(first);
  a->CrossFade("OpenGate", 0);
  hw.Step();
  EXPECT_TRUE(a->GetCurrentStateInfo(0).IsName("OpenGate"));
}

TEST(AnimatorControllerData, CopiesOfAnObjectGetTheirOwnBehavioursAndRigs) {
  HeadlessWorld hw;
  auto c = AnimatorController::FromJsonText(kController);
  ASSERT_TRUE(c);
  GameObject* figure = GameObject::Create("figure");
  auto* a = figure->AddComponent<Animator>(*c);
  // A speed other than the default, so the 0.5 found on the copy must come from the original.
  a->SetSpeed(0.5f);
  Rig* rig = GameObject::Create("Rig", figure->transform())->AddComponent<Rig>();
  figure->AddComponent<RigBuilder>()->AddLayer(rig);
  hw.Step();

  GameObject* copy = Instantiate(*figure);
  auto* b = copy->GetComponent<Animator>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Controller(), a->Controller());
  EXPECT_EQ(b->Speed(), 0.5f);
  EXPECT_NE(b->GetBehaviour<DataBehaviour>(), a->GetBehaviour<DataBehaviour>());
  hw.Step();
  // The original entered Walk a frame earlier; the copy counts only its own entry.
  EXPECT_EQ(b->GetBehaviour<DataBehaviour>()->entries, 1);
  auto* builder = copy->GetComponent<RigBuilder>();
  ASSERT_EQ(builder->Layers().size(), 1u);
  // The copied builder refers to the Rig under the copy, not to the original's.
  EXPECT_EQ(builder->Layers()[0].rig.Get(), copy->transform()->Find("Rig")->gameObject()->GetComponent<Rig>());
}

}  // namespace
