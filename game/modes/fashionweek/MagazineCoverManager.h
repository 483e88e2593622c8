#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace pruxa {

// The win screen's magazine cover after a fashion-week city: a photo flash turns the showroom shot into a
// cover titled with the city, ready to run again for the next city.
class MagazineCoverManager : public engine::Component {
  ENGINE_TYPE(MagazineCoverManager)
 public:
  static constexpr const char* kYear = ", 2021";

  engine::Ref<engine::GameObject> MagazineCover;
  engine::Ref<engine::RectTransform> CoverPictureParent, PictureTakeParent;
  engine::Ref<engine::Image> TakePictureImage, CoverPictureImage;
  engine::Ref<engine::CanvasGroup> FlashCanvasGroup, TakePictureCanvasGroup;
  engine::Ref<engine::Text> PlaceNameText;

  void OnPicture(engine::Sprite* backgroundSprite, const std::string& cityName);
  // The title for a city: the campaign's bonus city as it is named, any other city translated.
  static std::string Title(const std::string& cityName);

 private:
  void PlayPhoto();
  void Restore();

  engine::Vector3 takeScale_{1, 1, 1}, takeAngles_;
  engine::Vector2 takeSize_;
  engine::Sequence photo_;
};

}  // namespace pruxa
