#pragma once

#include "content/screens/builders.h"

namespace Content {

/// The red dot of the free spin, on a button's corner.
void AddSpinDot(SceneObject& button);
/// The three follow-us buttons and their caption.
void AddFollowUs(SceneObject& parent, const Ui::Spot& spot);
/// The strip that slides in at the top now and then.
void AddPromotionStrip(SceneObject& canvas);
void AddNativeAdBox(SceneObject& parent, const Ui::Spot& spot);

}  // namespace Content
