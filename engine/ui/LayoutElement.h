#pragma once
#include "engine/core/Component.h"

namespace engine {

// Overrides the layout sizes of its object (a negative value leaves that one to the content), or takes it out
// of its parent's layout.
class LayoutElement : public Component {
  ENGINE_TYPE(LayoutElement)
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
  float MinWidth() const { return minWidth_; }
  void SetMinWidth(float v) { minWidth_ = v; }
  float MinHeight() const { return minHeight_; }
  void SetMinHeight(float v) { minHeight_ = v; }
  float PreferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float v) { preferredWidth_ = v; }
  float PreferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float v) { preferredHeight_ = v; }
  float FlexibleWidth() const { return flexibleWidth_; }
  void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
  float FlexibleHeight() const { return flexibleHeight_; }
  void SetFlexibleHeight(float v) { flexibleHeight_ = v; }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1, flexibleWidth_ = -1,
        flexibleHeight_ = -1;
};

}  // namespace engine
