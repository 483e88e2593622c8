#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PublisherAccount.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/PublisherFeatures.h"
#include "game/services/Features.h"
#include "game/services/ads/App.h"
#include "game/services/ads/Login.h"
#include "game/services/ads/Security.h"
#include "game/services/ads/TarvikSdkManager.h"
#include "tests/game/ads/AdHarness.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::PublisherAccount;
using engine::PublisherFeatures;
using engine::PublisherLoginState;
using tarvik::App;
using tarvik::Login;
using TextValidation = Features::TextValidation;
using Strings = std::vector<std::string>;

// Every game-side callback of the bridge, writing what reached it.
struct Recorder final : Login::ILoginStateListener, App::IExitCallback, TextValidation::ITextValidationCallback {
  // One list for all three callbacks, so the order of arrival is checked too and a callback of the
  // wrong kind shows up as an extra entry.
  Strings got;
  void OnLoginStateChanged(Login::LoginState s) override { got.push_back("login:" + engine::EnumName(s)); }
  void OnExitResult(App::ExitResult r) override { got.push_back("exit:" + engine::EnumName(r)); }
  void OnTextValidation(const TextValidation::TextValidationResult& r) override {
    // The validated text is written with its code, which proves that the answer belongs to the
    // string that was sent in.
    got.push_back("text:" + r.Text + " " + engine::EnumName(r.ResultCode));
  }
};

// Flattens a login into one comparable string. Empty fields stay visible: a login without data
// reads "info: [,,] LOGGED_OUT".
std::string Describe(const Login::LoginInfo& info) {
  return "info:" + info.PlayerID + " [" + info.Verification.KID + "," + info.Verification.Payload + "," +
         info.Verification.Signature + "] " + engine::EnumName(info.LoginState);
}

// Joins the two call logs, account calls first. Order holds within each log but not between them,
// so a row that mixed both kinds could not check their relative order.
Strings SdkCalls() {
  Strings all = PublisherAccount::Calls();
  for (const std::string& c : PublisherFeatures::Calls()) all.push_back(c);
  return all;
}

// Each call goes through the stand-in; answers arrive at the next frame, on the main thread.
TEST(SdkBridge, EveryCallReachesTheStandInAndItsAnswerTheGame) {
  using Rec = std::shared_ptr<Recorder>;
  // One scenario. The world is stepped after act returns, so act may only add what it can read
  // back at once; answers come later.
  struct Row {
    const char* name;
    std::function<void(Rec)> act;  // calls the bridge
    Strings got;                    // what reached the game, answers and read-backs
    Strings calls;                  // SDK methods, in order
  };
  const Row rows[] = {
      {"login success",
       [](Rec r) {
         Login::RegisterLoginStateListener(r);
         // The login has to be scripted before DoLogin, which brings this record in.
         PublisherAccount::SetLoginOnDoLogin({"p-7", "kid-1", "payload", "sig", PublisherLoginState::LoggedIn});
         Login::DoLogin();
       },
       {"login:LOGGED_IN", "info:p-7 [kid-1,payload,sig] LOGGED_IN"},
       {"registerLoginStateListener", "doLogin", "getLoginInfo"}},
      {"login failure",
       [](Rec r) {
         Login::RegisterLoginStateListener(r);
         PublisherAccount::SetLoginOnDoLogin({"", "", "", "", PublisherLoginState::LoggedOut});
         Login::DoLogin();
       },
       {"login:LOGGED_OUT", "info: [,,] LOGGED_OUT"},
       {"registerLoginStateListener", "doLogin", "getLoginInfo"}},
      {"guest login, info read once per state report",
       [](Rec r) {
         Login::RegisterLoginStateListener(r);
         r->got.push_back(Describe(Login::GetLoginInfo()));  // before any login: logged out, asked
         r->got.push_back(Describe(Login::GetLoginInfo()));  // kept
         // The logged-out info is already kept at this point. The state report must discard it, or
         // the read after the step would still say LOGGED_OUT; the second getLoginInfo in the
         // expected calls shows the fresh read.
         PublisherAccount::SetLoginOnDoLogin({"g-1", "", "", "", PublisherLoginState::LoggedInAsGuest});
         Login::DoLogin();
       },
       {"info: [,,] LOGGED_OUT", "info: [,,] LOGGED_OUT", "login:LOGGED_IN_AS_GUEST",
        "info:g-1 [,,] LOGGED_IN_AS_GUEST"},
       {"registerLoginStateListener", "getLoginInfo", "doLogin", "getLoginInfo"}},
      {"exit needs the dialog",
       [](Rec r) {
         PublisherAccount::SetExitResult(engine::PublisherExitResult::NeedToShowDialog);
         App::Exit(r);
       },
       {"exit:NEED_TO_SHOW_DIALOG"}, {"exit"}},
      {"default exit dialog cancelled",
       [](Rec r) {
         PublisherAccount::SetExitResult(engine::PublisherExitResult::Cancelled);
         App::ShowDefaultExitDialog(r);
       },
       {"exit:CANCELLED"}, {"showDefaultExitDialog"}},
      {"quit", [](Rec) { App::QuitApp(); }, {}, {"exitApp"}},
      {"customer support allowed, asked once",
       [](Rec r) {
         PublisherFeatures::SetCustomerSupport(true, "help@desk");
         r->got.push_back(Features::CustomerSupport::IsCustomerSupportAllowed() ? "allowed" : "refused");
         r->got.push_back(Features::CustomerSupport::GetCustomerSupportText());
         // Relies on the permission already read above: the expected calls hold a single
         // isCustomerSupportAllowed although the dialog needs the answer too.
         Features::CustomerSupport::ShowCustomerSupporDialog();
       },
       {"allowed", "help@desk"},
       {"isCustomerSupportAllowed", "getCustomerSupportText", "showCustomerSupporDialog"}},
      {"customer support refused: no dialog",
       [](Rec) {
         PublisherFeatures::SetCustomerSupport(false, "");
         // The first call reads both permission and text, the second uses the kept answers, and
         // neither opens the dialog. A refusal must therefore be kept like a permission, not taken
         // for "not asked yet".
         Features::CustomerSupport::ShowCustomerSupporDialog();
         Features::CustomerSupport::ShowCustomerSupporDialog();
       },
       {}, {"isCustomerSupportAllowed", "getCustomerSupportText"}},
      {"game paused", [](Rec) { Features::GameEvents::OnGamePaused(); }, {}, {"onGamePaused"}},
      {"social share",
       [](Rec r) {
         // Text comes first and the picture path second, despite the order in the method's name;
         // swapped arguments would turn the read-back around.
         Features::Social::SharePictureAndText("my look", "/tmp/look.png");
         r->got.push_back(PublisherFeatures::LastShare());
       },
       {"my look|/tmp/look.png"}, {"shareTextAndPicture"}},
      {"text validation invalid",
       [](Rec r) {
         PublisherAccount::SetTextValidation(engine::TextValidationCode::Invalid);
         TextValidation::ValidateText("Bad Name", r);
       },
       {"text:Bad Name INVALID"}, {"validateText"}},
      {"text validation check failed",
       [](Rec r) {
         // A check that could not be made reaches the game as an ordinary result with its own
         // code, so the caller gets an answer in this case too.
         PublisherAccount::SetTextValidation(engine::TextValidationCode::CheckFailed);
         TextValidation::ValidateText("Ana", r);
       },
       {"text:Ana CHECK_FAILED"}, {"validateText"}},
      {"verification",
       [](Rec r) {
         // A plain conversion: it takes the key id, payload and signature, leaves out player and
         // login state, and calls no SDK method.
         auto v = tarvik::Security::VerificationFromJavaObj({"p", "k", "body", "s", PublisherLoginState::LoggedIn});
         r->got.push_back(v.KID + "," + v.Payload + "," + v.Signature);
       },
       {"k,body,s"}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new world for each row. The call lists are compared whole, and the kept login and support
    // answers of one row would hide calls in the next.
    engine::test::HeadlessWorld hw;
    auto rec = std::make_shared<Recorder>();
    row.act(rec);
    // Taken after act, so the entries act wrote itself are not mistaken for answers. The growth
    // test below also keeps back() from running on an empty list, as in the "quit" row.
    const size_t before = rec->got.size();
    hw.Step();
    // A login report is followed by reading the login again, as a caller would.
    if (rec->got.size() > before && rec->got.back().starts_with("login:")) rec->got.push_back(Describe(Login::GetLoginInfo()));
    EXPECT_EQ(rec->got, row.got);
    EXPECT_EQ(SdkCalls(), row.calls);
  }
}

// Each name goes through all three converters, so a row shows one match at most and the defaults
// elsewhere. "INVALID" gives login 2 (the default, logged out), exit 0 (the default, exiting) and
// code 1 (its own). "logged_in" gives 2, 0, 2, because names match by exact case.
TEST(SdkBridge, SdkEnumsConvertByMemberNameWithTheirDefaults) {
  struct Row {
    const char* name;
    int login, exit, code;
  };
  using LS = Login::LoginState;
  using ER = App::ExitResult;
  using RC = TextValidation::ResultCode;
  const Row rows[] = {
      {"LOGGED_IN", 0, 0, 2},           {"LOGGED_IN_AS_GUEST", 1, 0, 2}, {"LOGGED_OUT", 2, 0, 2},
      {"CANCELLED", 2, 1, 2},           {"NEED_TO_SHOW_DIALOG", 2, 2, 2}, {"EXITING", 2, 0, 2},
      {"VALID", 2, 0, 0},               {"INVALID", 2, 0, 1},            {"CHECK_FAILED", 2, 0, 2},
      {"logged_in", 2, 0, 2},           {"", 2, 0, 2},                   {"BANNED", 2, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Login::LoginStateFromJavaObj(row.name), static_cast<LS>(row.login));
    EXPECT_EQ(App::ExitResultFromJavaObj(row.name), static_cast<ER>(row.exit));
    EXPECT_EQ(TextValidation::ResultCodeFromJavaObj(row.name), static_cast<RC>(row.code));
  }
}

// The SDK package's own ad component keeps its ready ads and reports to analytics only, with the result names
// the analytics service has always received.
TEST(SdkBridge, TheSdkAdComponentShowsItsOwnAdsAndReportsResultsToAnalyticsOnly) {
  engine::test::HeadlessWorld hw;
  auto* root = engine::GameObject::Create("Sdk");
  // Quilm::Event drops events with a warning when there is no client core, so one is created
  // first.
  root->AddComponent<QuilmCore>();
  auto* sdk = root->AddComponent<TarvikSdkManager>();
  hw.Step(2);
  ASSERT_TRUE(TarvikSdkManager::RewardedAd);
  ASSERT_TRUE(TarvikSdkManager::InterAd);
  EXPECT_EQ(engine::PublisherSdk::StatusListenerRegistrations(engine::AdKind::Rewarded), 1);

  sdk->DisplayRewarded(RewardType::SkipLevel, Params::New().Set("screen", "fail"));
  // The event name does not follow the result's name: Finished sends rw_ad_skipped, Skipped sends
  // rw_ad_finished_SkipLevel and Failed sends rw_ad_finished. Renaming any of them changes what
  // the service receives.
  sdk->RewardedAdResultCallback(AdUtility::AdResult::Finished);
  // The result clears the pending reward type, so each request has to name its own.
  EXPECT_EQ(TarvikSdkManager::CurrentRequestRewardedType, RewardType::None);
  sdk->DisplayRewarded(RewardType::SkipLevel, Params::New());
  sdk->RewardedAdResultCallback(AdUtility::AdResult::Skipped);
  sdk->DisplayRewarded(RewardType::PetOffer, Params::New());
  sdk->RewardedAdResultCallback(AdUtility::AdResult::Failed);
  sdk->DisplayInter();
  hw.Step();
  const Strings events = AdHarness::Events();
  // The caller's parameters come before rewardedType, and the interstitial adds no event: three
  // rewarded requests make six lines.
  EXPECT_EQ(events, (Strings{"rw_ad_impression L1 screen=fail rewardedType=SkipLevel",
                             "rw_ad_skipped L1 rewarded_type=SkipLevel",
                             "rw_ad_impression L1 rewardedType=SkipLevel",
                             "rw_ad_finished_SkipLevel L1", "rw_ad_impression L1 rewardedType=PetOffer",
                             "rw_ad_finished L1 rewarded_type=PetOffer"}));

  const Strings& calls = engine::PublisherSdk::Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "show"), 4) << "three rewarded and one interstitial";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "setRewardedVideoAdListener"), 0) << "shown without a listener";

  // A missing interstitial must end in a log entry, not in a null access.
  TarvikSdkManager::InterAd.reset();
  sdk->DisplayInter();
  hw.ExpectLog(engine::LogLevel::Error, "Inter is null");
}

}  // namespace
}  // namespace pruxa::test
