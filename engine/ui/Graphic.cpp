/*
 * Fetches a graphic's rect from the UiParts of its game object.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return UiParts::Of(*gameObject()).rect; }

}  // namespace engine
