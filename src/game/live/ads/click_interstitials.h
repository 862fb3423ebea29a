#pragma once

#include "game/live/fwd.h"

namespace Veltrane {

/// Asks for an interstitial of the default kind whenever `OnClick` is called.
class CheckClickEventTrigger : public Component {
public:
    void OnClick();
};

/// The same at each click of the button beside it.
class CheckClickButton : public CheckClickEventTrigger {
private:
    void OnStart() override;
};

}  // namespace Veltrane
