/*
 * Builds the consent popup, a dimmed screen with one panel for the terms and one for ad tracking,
 * and opens it while a step is unanswered. RegisterConsentContent has to run before
 * OpenConsentPopup, which loads the template by the same path. The builder wires the panels and
 * buttons into an AppTransparencyManager; opening reads the stored answers and passes the steps
 * still due to its Show.
 */
#include "game/content/ConsentContent.h"

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenParts.h"
#include "game/services/device/AppTransparencyManager.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using namespace screen_parts;

namespace {

const Color kLink(0.35f, 0.45f, 0.85f, 1.0f);

// One step of the popup: a title, a body and its buttons on a panel of its own.
GameObject* Panel(const char* name, engine::Transform* parent, const char* title, const char* body) {
  // Offsets count from the panel's centre. The title covers y 320 to 440 and the body -20 to 300,
  // so a step's buttons belong below -20.
  GameObject* panel = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {920, 1000});
  Fill(*panel, kPanel);
  TextNode("Title", panel->transform(), {0, 380}, {860, 120}, 70, kPink, title);
  TextNode("Body", panel->transform(), {0, 140}, {820, 320}, 44, kInk, body);
  return panel;
}

void BuildConsent(GameObject& root) {
  ScreenRoot(root);
  GameObject* dim = GameObject::CreateUi("Dim", root.transform());
  auto* rt = static_cast<engine::RectTransform*>(dim->transform());
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  Fill(*dim, kDim);
  auto* manager = root.AddComponent<AppTransparencyManager>();
  // Fetched, not added, so ScreenRoot has to run on this root first.
  manager->CanvasGroup = root.GetComponent<engine::CanvasGroup>();

  GameObject* terms = Panel("Terms", root.transform(), "TERMS OF SERVICE", "CONSENT TERMS BODY");
  manager->Terms = terms;
  manager->TermsPolicyButton = ButtonNode("TermsPolicyButton", terms->transform(), {-200, -110}, {360, 100}, kLink,
                                          "TERMS OF USE");
  manager->PrivacyPolicyButton = ButtonNode("PrivacyPolicyButton", terms->transform(), {200, -110}, {360, 100}, kLink,
                                            "PRIVACY POLICY");
  manager->AcceptTermsButton =
      ButtonNode("AcceptTermsButton", terms->transform(), {0, -330}, {600, 160}, kGreen, "ACCEPT");

  GameObject* tracking =
      Panel("AppTransparency", root.transform(), "PERSONALISED ADS", "CONSENT TRACKING BODY");
  manager->AppTransparency = tracking;
  manager->AcceptTransparencyButton =
      ButtonNode("AcceptTransparencyButton", tracking->transform(), {0, -200}, {600, 160}, kGreen, "ALLOW");
  manager->RejectTransparencyButton =
      ButtonNode("RejectTransparencyButton", tracking->transform(), {0, -380}, {420, 110}, kGrey, "NOT NOW");
  // Both panels sit on the same centre, so neither starts visible.
  terms->SetActive(false);
  tracking->SetActive(false);
}

}  // namespace

void RegisterConsentContent() { RegisterScreen(ConsentPaths::kConsentPopup, BuildConsent); }

AppTransparencyManager* OpenConsentPopup() {
  // A missing key reads as 0, and only a stored 1 counts as answered. With terms at 1 and no
  // tracking key, the call below becomes Show(false, true).
  const bool terms = engine::PlayerPrefs::GetInt(AppTransparencyManager::ShowTermsKey, 0) != 1;
  const bool tracking = engine::PlayerPrefs::GetInt(AppTransparencyManager::ShowTransparencyKey, 0) != 1;
  if (!terms && !tracking) return nullptr;
  auto* tpl = engine::Resources::Load<engine::Template>(ConsentPaths::kConsentPopup);
  UiLocator* locator = UiLocator::Instance.Get();
  // Without a locator the popup is created with no parent. A missing template or manager also ends
  // in null, so null alone doesn't prove that both steps were answered.
  GameObject* go = tpl ? engine::Instantiate(*tpl, locator ? locator->transform() : nullptr, false) : nullptr;
  AppTransparencyManager* popup = go ? go->GetComponent<AppTransparencyManager>() : nullptr;
  if (popup) popup->Show(terms, tracking);
  return popup;
}

}  // namespace pruxa
