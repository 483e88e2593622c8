/*
 * Fills one list page from its record and rescales it as the list moves. SetData stores the data,
 * sets texts, photo, icon and gradient, and hands challenges not yet played to SetDifficulty.
 * RefreshCellView works apart from that: it reads the background's position and changes nothing
 * but its scale.
 */
#include "game/modes/challenge/ChallengePage.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/text/Culture.h"
#include "game/core/GameManager.h"
#include "game/modes/ChallengeManager.h"
#include "game/modes/challenge/ChallengeSprites.h"
#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

namespace {

int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 1; }

void SetGradientSize(engine::Image* gradient, float height) {
  if (gradient) static_cast<engine::RectTransform*>(gradient->transform())->SetSizeDelta({732, height});
}

}  // namespace

void ChallengePage::SetData(const ChallengePageData& data) {
  data_ = data;
  const CustomEventProgress* record = data.ChallengeConfig.get();
  if (!record) return;
  if (Title) LocalizationHelper::SetTerm(*Title, engine::Culture::ToUpperInvariant(record->Name));
  if (Photo) {
    // An empty photo path clears the sprite, so a reused page doesn't keep the photo of its last
    // record.
    Photo->SetSprite(record->Photo.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(record->Photo));
    Photo->SetPreserveAspect(true);
  }
  if (LevelText) LocalizationHelper::SetTextWithParams(*LevelText, "LEVEL", std::to_string(record->UnlockLevel + 1), "i");
  if (Icon) {
    Icon->SetData(record->State);
    // A reused page may have had its icon hidden by an open challenge.
    Icon->gameObject()->SetActive(true);
  }
  // Full height first; SetDifficulty shrinks it to 197 for challenges not yet played.
  SetGradientSize(Gradient.Get(), 637);
  const std::string difficulty(engine::EnumName(record->_Difficulty));
  switch (record->State) {
    case CustomEventState::NotStarted:
      // The counterpart of the action button's lock test: UnlockLevel 5 loses its lock at index 5
      // (5 < 6) and keeps it at index 4.
      if (record->UnlockLevel < LevelPlusOne() && Icon) Icon->gameObject()->SetActive(false);  // open to play
      SetDifficulty(*record);
      break;
    case CustomEventState::Failed:
      if (Gradient) ChallengeSprites::Apply(*Gradient, "Red", {0.88f, 0.22f, 0.25f, 0.85f});
      if (DifficultyText) DifficultyText->SetText(difficulty);
      break;
    case CustomEventState::Completed:
      if (Gradient) ChallengeSprites::Apply(*Gradient, "Green", {0.22f, 0.75f, 0.42f, 0.85f});
      if (DifficultyText) DifficultyText->SetText(difficulty);
      break;
  }
}

void ChallengePage::SetDifficulty(const CustomEventProgress& record) {
  SetGradientSize(Gradient.Get(), 197);
  if (Gradient) {
    switch (record._Difficulty) {
      case Difficulty::Easy: ChallengeSprites::Apply(*Gradient, "EasySprite", {0.3f, 0.7f, 0.95f, 0.85f}); break;
      case Difficulty::Moderate: ChallengeSprites::Apply(*Gradient, "ModerateSprite", {0.98f, 0.6f, 0.2f, 0.85f}); break;
      case Difficulty::Expert: ChallengeSprites::Apply(*Gradient, "ExpertSprite", {0.62f, 0.2f, 0.75f, 0.85f}); break;
      case Difficulty::Bonus: break;  // keeps the sprite it had
    }
  }
  if (DifficultyText) {
    DifficultyText->SetText(std::string(engine::EnumName(record._Difficulty)));
    DifficultyText->gameObject()->SetActive(ChallengeManager::IsDifficultySystemActive());
  }
}

// `a` is 0 when the page just touches the screen's left edge from outside, 1 in the middle and 2
// at the right edge, taking x as the page's middle. On a screen 1000 wide with w 600 and scales
// 0.8 to 1, x 500 gives a = 1 and scale 1; x 900 gives a = 1.5 and scale 0.9, as does x 100 with a
// = 0.5.
float ChallengePage::ScaleAt(float x, float w, float screenWidth, float minScale, float maxScale) {
  const float a = (x + 0.5f * w) / (0.5f * (w + screenWidth));
  return a > 1 ? engine::Mathf::Lerp(maxScale, minScale, a - 1) : engine::Mathf::Lerp(minScale, maxScale, a);
}

void ChallengePage::RefreshCellView() {
  engine::RectTransform* background = Background.Get();
  if (!background) return;
  // The size delta doesn't include the local scale, so the scale set last time doesn't feed into
  // the next one.
  const float s = ScaleAt(background->Position().x, background->SizeDelta().x, static_cast<float>(engine::Screen::Width()),
                          MinScale, MaxScale);
  background->SetLocalScale({s, s, 1});
}

}  // namespace pruxa
