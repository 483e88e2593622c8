/*
 * Plays the photo shot that reveals a city's cover. OnPicture fills both pictures and the title,
 * stages the showroom and saves the resting pose of the taken picture; a second later PlayPhoto
 * flashes, then shrinks and turns that picture away, and Restore hides it and puts the pose back.
 * An unfinished run has to end before the pose is saved again, or a half-shrunk picture would
 * become the resting one.
 */
#include "game/modes/fashionweek/MagazineCoverManager.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweens.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/modes/fashionweek/FashionWeekShowroom.h"
#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

std::string MagazineCoverManager::Title(const std::string& cityName) {
  if (DSFashionWeekController::IsDirectSalesBonusLevel(cityName)) return cityName + kYear;
  const std::optional<std::string> term = LocalizationHelper::GetTerm(cityName);
  // A city without a term is looked up by its own name, and a missing or empty translation falls
  // back to that name: an untranslated Paris becomes "Paris, 2021".
  std::optional<std::string> translated = engine::Localization::GetTranslation(term.value_or(cityName));
  return (translated && !translated->empty() ? *translated : cityName) + kYear;
}

void MagazineCoverManager::OnPicture(engine::Sprite* backgroundSprite, const std::string& cityName) {
  // A cover still running from the last city ends at its restored pose, and its pending photo is dropped.
  if (photo_.IsActive()) photo_.Kill(true);
  // The delayed call and the sequence both target this component. The sequence has to be completed
  // above first, because its Restore is what brings the pose back.
  engine::Tweens::Kill(*this);
  if (MagazineCover) MagazineCover->SetActive(true);
  // The previous run left the taken picture and the flash inactive, so both are switched on again.
  if (PictureTakeParent) PictureTakeParent->gameObject()->SetActive(true);
  if (FlashCanvasGroup) FlashCanvasGroup->gameObject()->SetActive(true);
  if (PlaceNameText) PlaceNameText->SetText(Title(cityName));
  for (engine::Image* image : {TakePictureImage.Get(), CoverPictureImage.Get()})
    if (image) {
      image->SetSprite(backgroundSprite);
      image->SetPreserveAspect(true);
    }
  if (TakePictureCanvasGroup) TakePictureCanvasGroup->SetAlpha(1);
  FashionWeekShowroom::Enter(FashionWeekStage::MagazineCover,
                            DSFashionWeekController::IsDirectSalesBonusLevel(cityName));
  if (engine::RectTransform* take = PictureTakeParent.Get()) {
    takeScale_ = take->LocalScale();
    takeSize_ = take->SizeDelta();
    takeAngles_ = take->LocalEulerAngles();
  }
  const engine::Ref<MagazineCoverManager> self = this;
  engine::Tweens::DelayedCall(1, [self] { if (self) self->PlayPhoto(); }, true).SetTarget(*this);
}

void MagazineCoverManager::PlayPhoto() {
  engine::CanvasGroup* flash = FlashCanvasGroup.Get();
  engine::RectTransform* take = PictureTakeParent.Get();
  // Without the flash or the taken picture no sequence is built, and the cover stays as OnPicture
  // set it up.
  if (!flash || !take) return;
  const engine::Ref<MagazineCoverManager> self = this;
  const engine::Vector3 coverAngles = CoverPictureParent ? CoverPictureParent->LocalEulerAngles() : engine::Vector3();
  photo_ = engine::Tweens::NewSequence();
  photo_.Append(engine::Tweens::Fade(*flash, 1, 0.2f));
  photo_.Append(engine::Tweens::Fade(*flash, 0, 0.2f).OnComplete([self] {
    if (self && self->FlashCanvasGroup) self->FlashCanvasGroup->gameObject()->SetActive(false);
  }));
  // The two flash fades take 0.4 seconds one after the other; the shrink, fade and turn then run
  // together for 0.3, making 0.7 in all.
  photo_.Append(engine::Tweens::Scale(*take, 0.0f, 0.3f));
  if (TakePictureCanvasGroup) photo_.Join(engine::Tweens::Fade(*TakePictureCanvasGroup, 0, 0.2f));
  photo_.Join(engine::Tweens::LocalRotate(*take, coverAngles, 0.3f).OnComplete([self] {
    if (self) self->Restore();
  }));
  photo_.SetTarget(*this);
}

void MagazineCoverManager::Restore() {
  engine::RectTransform* take = PictureTakeParent.Get();
  if (!take) return;
  // Hidden first, since the lines below bring the picture back to full alpha and size.
  take->gameObject()->SetActive(false);
  if (TakePictureCanvasGroup) TakePictureCanvasGroup->SetAlpha(1);
  take->SetLocalScale(takeScale_);
  take->SetSizeDelta(takeSize_);
  take->SetLocalEulerAngles(takeAngles_);
}

}  // namespace pruxa
