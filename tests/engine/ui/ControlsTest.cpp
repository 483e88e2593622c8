/*
 * Drives UI controls on a canvas with simulated taps, drags, typed text and frame steps, then
 * checks their values, events and geometry. Injected input takes effect when a frame is stepped,
 * so expectations come after a step. Text sizes can be worked out by hand because measuring uses
 * fixed multiples of the font size. The scroll tests share a fixture whose content overflows its
 * view; the other tests build their own controls.
 */
#include "engine/core/Input.h"
#include "engine/text/LanguageSource.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizationParams.h"
#include "engine/text/Localize.h"
#include "engine/text/TextSprites.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

TEST_F(UiTest, ToggleFlipsOnClick) {
  Image* box = Panel("Toggle", canvas->transform(), 0, 0, 100, 100);
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  Image* check = Panel("Check", box->transform(), 10, 10, 80, 80);
  // The check covers the tap point, so it is taken out of raycasts and the press lands on the
  // toggle's own box.
  check->SetRaycastTarget(false);
  toggle->SetCheckGraphic(check);
  std::vector<bool> seen;
  toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
  hw.Tap({50, 50});
  hw.Tap({50, 50});
  // The toggle starts on, so the first tap reports false and the second true.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(check->Enabled());
  // Updates the graphic without raising the event; the final count of 2 covers both this call and
  // the tap on the disabled toggle.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check->Enabled());
  toggle->SetInteractable(false);
  hw.Tap({50, 50});
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UiTest, SliderFollowsPressAndDrag) {
  RectTransform* track = Box("Slider", canvas->transform(), 100, 100, 400, 40);
  track->gameObject()->AddComponent<Image>();
  auto* slider = track->gameObject()->AddComponent<Slider>();
  RectTransform* area = Box("FillArea", track, 0, 0, 0, 0);
  // Corner anchors with a zero size delta make the area match the track.
  area->SetAnchors({0, 0}, {1, 1});
  area->SetSizeDelta({0, 0});
  area->SetAnchoredPosition({0, 0});
  RectTransform* fill = Box("Fill", area, 0, 0, 0, 0);
  slider->SetFillRect(fill);
  slider->SetRange(0, 10);
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });
  // The track runs from x 100 to 500, so a press at 200 is (200 - 100) / 400 = 0.25 of the way, or
  // 2.5 in the range 0 to 10. The fill shows the same fraction as its right anchor.
  hw.Tap({200, 120});
  EXPECT_NEAR(slider->Value(), 2.5f, 1e-4f);
  EXPECT_NEAR(fill->AnchorMax().x, 0.25f, 1e-5f);
  hw.Drag({200, 120}, {400, 120}, 4);
  EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
  hw.Drag({400, 120}, {2000, 120}, 2);
  EXPECT_EQ(slider->Value(), 10.0f);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_EQ(slider->Value(), 3.0f);
  // NaN is refused, so the 3 rounded from 3.4 stays.
  slider->SetValue(NAN);
  EXPECT_EQ(slider->Value(), 3.0f);
  // With both ends equal the fraction would be 0 / 0; it has to read as 0.
  slider->SetRange(5, 5);
  EXPECT_EQ(slider->NormalizedValue(), 0.0f);
  EXPECT_FALSE(values.empty());
}

TEST_F(UiTest, InputFieldTakesTypedTextWhileFocused) {
  Image* box = Panel("Field", canvas->transform(), 0, 0, 400, 80);
  auto* field = box->gameObject()->AddComponent<InputField>();
  auto* label = Panel("Label", box->transform(), 0, 0, 400, 80)->gameObject();
  Destroy(*label->GetComponent<Image>());
  auto* text = label->AddComponent<Text>();
  text->SetRaycastTarget(false);
  auto* hint = Panel("Hint", box->transform(), 0, 0, 400, 80);
  hint->SetRaycastTarget(false);
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  field->SetCharacterLimit(5);
  std::vector<std::string> changes, ends;
  field->onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
  field->onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });

  // Text typed without focus is dropped, not queued: if it were kept, it would use up the
  // five-character limit after the tap.
  Input::InjectText("ignored");  // not focused yet
  hw.Step();
  EXPECT_EQ(field->text(), "");
  hw.Tap({50, 40});
  EXPECT_TRUE(field->IsFocused());
  // The accented letter takes two bytes, so the limit of five keeps six bytes; a limit counted in
  // bytes would cut the last letter.
  Input::InjectText("h\xC3\xA9llo world");
  hw.Step();
  EXPECT_EQ(field->text(), "h\xC3\xA9llo");  // five code points
  EXPECT_EQ(text->text(), field->text());
  EXPECT_FALSE(hint->Enabled());
  Input::InjectKey(KeyCode::Backspace, true);
  hw.Step();
  Input::InjectKey(KeyCode::Backspace, false);
  hw.Step();
  EXPECT_EQ(field->text(), "h\xC3\xA9ll");
  // Tapping elsewhere ends the edit.
  hw.Tap({900, 900});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9ll"}));
  EXPECT_EQ(changes.back(), "h\xC3\xA9ll");
  field->SetTextWithoutNotify("");
  EXPECT_TRUE(hint->Enabled());
  EXPECT_EQ(changes.back(), "h\xC3\xA9ll");
}

class ScrollRectTest : public UiTest {
 protected:
  // The content is 1200 x 1600 in a 400 x 400 view, which leaves 800 to scroll sideways and 1200
  // vertically. Anchors and pivot sit at the upper left, so position (0, 0) shows the top left
  // corner; scrolling right takes x down to -800 and scrolling down takes y up to 1200.
  ScrollRectTest() {
    RectTransform* view = Box("View", canvas->transform(), 0, 0, 400, 400);
    view->gameObject()->AddComponent<Image>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = Box("Content", view, 0, 0, 0, 0);
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({1200, 1600});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->onValueChanged.Add([this](Vector2) { ++changes; });
  }
  ScrollRect* scroll;
  RectTransform* content;
  int changes = 0;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsLeftToRightAndBottomToTop) {
  EXPECT_NEAR(scroll->NormalizedPosition().x, 0, 1e-5f);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-5f);
  scroll->SetNormalizedPosition({1, 0});
  EXPECT_NEAR(content->AnchoredPosition().x, -800, 1e-3f);
  EXPECT_NEAR(content->AnchoredPosition().y, 1200, 1e-3f);
  // Both axes moved in one call, which raises one event.
  EXPECT_EQ(changes, 1);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3f);
  // One NaN axis rejects the whole call: the valid 0 for y would otherwise have moved the content
  // to 1200.
  scroll->SetNormalizedPosition({NAN, 0});
  EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgesElasticSpringsBack) {
  scroll->SetMovement(MovementType::Clamped);
  scroll->SetInertia(false);
  hw.Drag({200, 200}, {200, 100}, 5);  // pulling the top edge down past the view
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);

  scroll->SetMovement(MovementType::Elastic);
  // The pointer is injected by hand, not with hw.Drag, because the stretch has to be read while
  // the finger is still down.
  Input::InjectPointer(PointerType::Down, {200, 200});
  hw.Step();
  for (int i = 1; i <= 5; ++i) {
    Input::InjectPointer(PointerType::Move, {200, 200.0f - 20 * i});
    hw.Step();
  }
  float stretched = content->AnchoredPosition().y;
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -100);  // resisted: less than the finger's 100 px
  Input::InjectPointer(PointerType::Up, {200, 100});
  hw.Step();
  hw.StepSeconds(1);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCarriesAndDecays) {
  hw.Drag({200, 100}, {200, 300}, 5);
  float released = content->AnchoredPosition().y;
  EXPECT_GT(scroll->Velocity().y, 0);
  hw.Step(10);
  float later = content->AnchoredPosition().y;
  EXPECT_GT(later, released);
  // The velocity is compared with exactly 0, so the decay must end in a full stop and not just
  // shrink. The position may not pass the 1200 px scroll limit by more than half a pixel.
  hw.StepSeconds(5);
  EXPECT_EQ(scroll->Velocity().y, 0);
  EXPECT_LE(content->AnchoredPosition().y, 1200 + 0.5f);
}

TEST_F(UiTest, TextWidthsComeFromFixedMetrics) {
  Text* a = GameObject::CreateUi("A", canvas->transform())->AddComponent<Text>();
  Text* b = GameObject::CreateUi("B", canvas->transform())->AddComponent<Text>();
  a->SetFontSize(40);
  b->SetFontSize(40);
  a->SetText("LEVEL 9");
  b->SetText("LEVEL 10");
  // Each plain character is 0.6 of the font size wide, so the one extra digit adds 24 px at size
  // 40. A line is 1.2 font sizes high, and the sprite below is 2 wide, or 80 px.
  EXPECT_NEAR(b->PreferredWidth() - a->PreferredWidth(), 0.6f * 40, 1e-4f);
  EXPECT_NEAR(a->PreferredHeight(), 1.2f * 40, 1e-4f);
  TextSprites::Register("wide", {TextSprite{"", 0, "wide", 2.0f, ""}});
  a->SetText("<sprite=\"wide\" index=0>");
  EXPECT_NEAR(a->PreferredWidth(), 2 * 40, 1e-4f);
  // Rich text off measures the tag as written.
  a->SetRichText(false);
  a->SetText("<b>");
  EXPECT_NEAR(a->PreferredWidth(), 3 * 0.6f * 40, 1e-4f);
}

TEST_F(UiTest, TextRunsFollowColourAndReadingDirection) {
  Text* t = GameObject::CreateUi("T", canvas->transform())->AddComponent<Text>();
  t->SetText("ab<color=#FF0000>cd</color>");
  ASSERT_EQ(t->Runs().size(), 2u);
  t->SetColor(Color(0, 1, 0, 0.5f));
  EXPECT_EQ(t->Runs()[0].style.color.a, 0.5f);  // a fade reaches the runs
  // Right-to-left text is reversed line by line, so "abc" still comes before "de". The break sits
  // between them, which puts the second line at index 2.
  static_cast<LocalizeTarget*>(t)->SetLocalizedText("abc<br>de", true);
  ASSERT_EQ(t->Runs().size(), 3u);
  EXPECT_EQ(t->Runs()[0].text, "cba");
  EXPECT_EQ(t->Runs()[2].text, "ed");
  EXPECT_TRUE(t->RightToLeft());
}

TEST_F(UiTest, ClonedControlsKeepSettingsNotListeners) {
  Image* box = Panel("Button", canvas->transform(), 0, 0, 100, 100);
  auto* button = box->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  button->SetInteractable(false);
  GameObject* copy = Instantiate(*box->gameObject(), canvas->transform());
  auto* copied = copy->GetComponent<Button>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->Interactable());
  // Copied listeners would still capture this test's locals, so a clone starts with none.
  EXPECT_EQ(copied->onClick.Count(), 0u);
  ASSERT_NE(copy->GetComponent<Image>(), nullptr);
}


// A localized label in a row: the language change rewrites the text and the row re-lays out to its new width.
TEST_F(UiTest, LocalizedTextsResizeTheirLayout) {
  // Localization is given a pointer to this local, so the last statement clears it before the
  // source goes out of scope. An ASSERT that returned earlier would skip that step.
  LanguageSource source;
  source.AddLanguage({"English", "en"});
  source.AddLanguage({"Chinese", "zh-CN"});
  source.SetTerm("LEVEL", {"LEVEL {[i]}", "第{[i]}关"});
  Localization::SetSource(&source);
  Localization::SetCurrentLanguage("English");
  RectTransform* row = Box("Row", canvas->transform(), 0, 0, 1000, 100);
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // Without this the label could grow into the 1000 px row, and its width would no longer show the
  // text's own size.
  group->SetChildForceExpandWidth(false);
  RectTransform* label = Box("Label", row, 0, 0, 10, 10);
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(10);
  label->gameObject()->AddComponent<LocalizationParams>()->SetParameterValue("i", "12", false);
  label->gameObject()->AddComponent<Localize>()->SetTerm("LEVEL");
  hw.Step();
  EXPECT_EQ(text->text(), "LEVEL 12");
  EXPECT_NEAR(label->GetRect().width, 8 * 6.0f, 1e-3f);
  Localization::SetCurrentLanguage("Chinese");
  hw.Step();
  EXPECT_EQ(text->text(), "第12关");
  // The two Chinese characters are a full font size wide and the digits 0.6 of it: 20 + 12 = 32
  // px, down from 48.
  EXPECT_NEAR(label->GetRect().width, 2 * 10.0f + 2 * 6.0f, 1e-3f);
  Localization::SetSource(nullptr);
}

}  // namespace
}  // namespace engine::test
