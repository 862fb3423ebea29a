#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "game/quests/fwd.h"

namespace Veltrane {

/// A line of an icon and a label.
class BonusInfoPrimitive : public Component {
public:
    Ref<UiImage> m_Icon;
    Ref<UiText> m_Label;

    void SetIcon(SpritePtr sprite);
    void SetLabel(std::string text);
};

}  // namespace Veltrane
