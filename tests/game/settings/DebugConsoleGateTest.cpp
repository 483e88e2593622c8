#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Device.h"
#include "game/core/DebugConsoleController.h"
#include "game/core/DebugConsoleUnlocker.h"
#include "game/core/QuilmCore.h"
#include "game/services/RegisterConsoleActions.h"
#include "tests/game/settings/SettingsFixture.h"

namespace pruxa::test {
namespace {

using DebugConsoleGateTest = SettingsWorld;

// The advertising id is the one the analytics core reads when it opens; without a core, the device's.
TEST_F(DebugConsoleGateTest, DeviceListMatchesTheAdvertisingIdExactly) {
  struct Case {
    const char* list;
    const char* id;
    bool enabled;
  } cases[] = {
      {"aa-11;bb-22", "bb-22", true},
      {"bb-22;", "bb-22", true},
      {"BB-22", "bb-22", false},   // letter case counts
      {" bb-22", "bb-22", false},  // blanks count
      {"", "bb-22", false},
      {"  ", "bb-22", false},
      {";", "", false},  // an empty piece never matches an unknown id
      {"a;;b", "", false},
      {"x;", "", false},
  };
  engine::Destroy(QuilmCore::Instance.Get());
  hw.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("list '") + c.list + "' id '" + c.id + "'");
    engine::Device::Override({.advertisingId = std::string(c.id)});
    Remote({{"debug_console_enabled", c.list}});
    engine::DebugConsole::SetEnabled(!c.enabled);  // the controller must set it either way
    DebugConsoleController::ConsoleEnabled = !c.enabled;
    auto* go = engine::GameObject::Create("DebugConsole");
    go->AddComponent<DebugConsoleController>();
    EXPECT_EQ(DebugConsoleController::ConsoleEnabled, c.enabled);
    EXPECT_EQ(engine::DebugConsole::IsEnabled(), c.enabled);
    engine::Destroy(*go);
    hw.Step();
  }
}

class UnlockerTest : public SettingsWorld {
 protected:
  UnlockerTest() { FreshConsole(); }
  // A closed console with a registry that has registered nothing yet.
  void FreshConsole() {
    if (RegisterConsoleActions* old = RegisterConsoleActions::Instance.Get()) engine::Destroy(*old->gameObject());
    hw.Step();
    engine::DebugConsole::Reset();
    DebugConsoleController::ConsoleEnabled = false;
    engine::GameObject::Create("Console")->AddComponent<RegisterConsoleActions>();
    hw.Step();
  }
  // Taps in order; whether the console is on afterwards.
  static bool Taps(DebugConsoleUnlocker& gate, const std::vector<int>& taps) {
    for (int t : taps) gate.Register(t);
    return DebugConsoleController::ConsoleEnabled;
  }
};

TEST_F(UnlockerTest, OnlyTheExactSequenceOpensTheConsoleWithItsActions) {
  struct Case {
    const char* sequence;
    std::vector<int> taps;
    bool enabled;
  } cases[] = {
      {"2;3;1", {2, 3, 1}, true},
      {"2;3;1", {1, 3, 2}, false},
      {"2;3;1", {2, 3}, false},
      {"2;3;1", {1, 2, 3, 1}, false},  // a wrong first tap spoils the sequence for good
      {" 2 ;3", {2, 3}, true},
      {"1;2;x", {1, 2}, true},  // the pieces before a bad one stay the sequence
      {"x;1", {1}, false},      // nothing parsed: no tap list ever equals it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence);
    FreshConsole();
    Remote({{"debug_combination_enabled", "true"}, {"debug_combination", c.sequence}});
    DebugConsoleUnlocker gate;
    EXPECT_EQ(Taps(gate, c.taps), c.enabled);
    EXPECT_EQ(engine::DebugConsole::IsEnabled(), c.enabled);
    EXPECT_EQ(!engine::DebugConsole::Labels().empty(), c.enabled) << "actions are registered on success";
    EXPECT_EQ(gate.Listening(), !c.enabled) << "a success stops listening";
  }
}

TEST_F(UnlockerTest, BadPieceIsReportedOnce) {
  Remote({{"debug_combination_enabled", "true"}, {"debug_combination", "1;2;x;y"}});
  DebugConsoleUnlocker gate;
  EXPECT_EQ(gate.CorrectCombination(), (std::vector<int>{1, 2}));
  EXPECT_EQ(hw.log().Count(engine::LogLevel::Error, "Can not parse the key!"), 1);
}

TEST_F(UnlockerTest, ResetGivesAWrongStartAnotherTry) {
  Remote({{"debug_combination_enabled", "true"}, {"debug_combination", "1;1;3"}});
  DebugConsoleUnlocker gate;
  EXPECT_FALSE(Taps(gate, {3, 1, 1, 3}));
  gate.Reset();
  EXPECT_TRUE(Taps(gate, {1, 1, 3}));
}

TEST_F(UnlockerTest, TapsAreIgnoredWithoutTheRemoteSwitchOrASequence) {
  for (const Settings& remote : {Settings{{"debug_combination", "1;2"}},
                                 Settings{{"debug_combination_enabled", "false"}, {"debug_combination", "1;2"}},
                                 Settings{{"debug_combination_enabled", "true"}, {"debug_combination", ""}}}) {
    SCOPED_TRACE(remote.front().first + " " + remote.back().second);
    Remote(remote);
    DebugConsoleUnlocker gate;
    EXPECT_FALSE(gate.Listening());
    EXPECT_FALSE(Taps(gate, {1, 2}));
  }
}

// The switch and the sequence are read once: a later remote change does not reach a made gate.
TEST_F(UnlockerTest, RemoteIsReadWhenTheGateIsMade) {
  Remote({{"debug_combination_enabled", "true"}, {"debug_combination", "3"}});
  DebugConsoleUnlocker gate;
  Remote({{"debug_combination_enabled", "false"}});
  EXPECT_TRUE(Taps(gate, {3}));
}

}  // namespace
}  // namespace pruxa::test
